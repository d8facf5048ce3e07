// How long the game takes from exec to the first picture a player sees, and to the first picture with the
// whole menu on it. Runs on an X display (a fresh Xvfb per run, as scripts/bench starts it):
//
//   first_frame_probe [--interval MS] [--settle MS] [--timeout S] -- COMMAND [ARGS...]
//
// It grabs the root window before starting COMMAND (the empty display), then every `interval` ms. The first
// frame is the first grab that is not one uniform colour. The menu is complete once the screen has settled:
// the grab taken `settle` ms after the first frame is the menu as it stays, and the first grab that looks
// like it (few of its sampled pixels differ by more than a faint shade) is when the menu was complete. Then
// COMMAND's process group is ended. Prints one line: "first_frame_ms=… menu_complete_ms=… rc=0".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every fourth pixel of every fourth row: enough to see a label appear, small enough to keep seconds of grabs.
constexpr int kSampleStep = 4;
// A sample differs when a channel moves by more than this (of 255): animation of shades, not of shapes.
constexpr int kShadeTolerance = 24;
// A grab looks like the settled menu when at most this share of its samples differ from it: the menu's
// gently moving parts (drifting clouds, a pulsing button) stay below it, a missing panel or label does not.
constexpr double kDifferingShare = 0.01;

struct Grab {
  double ms = 0;  // since exec
  std::vector<std::uint8_t> samples;  // RGB of the sampled pixels
};

Grab grab(Display* display, Window root, int width, int height, Clock::time_point start) {
  Grab result;
  // The start of the grab that sees a picture, as the shared harness counts it.
  result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return result;
  for (int y = kSampleStep / 2; y < height; y += kSampleStep) {
    for (int x = kSampleStep / 2; x < width; x += kSampleStep) {
      const unsigned long pixel = XGetPixel(image, x, y);
      result.samples.push_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> 16));
      result.samples.push_back(static_cast<std::uint8_t>((pixel & image->green_mask) >> 8));
      result.samples.push_back(static_cast<std::uint8_t>(pixel & image->blue_mask));
    }
  }
  XDestroyImage(image);
  return result;
}

bool uniform(const Grab& g) {
  for (size_t i = 3; i < g.samples.size(); ++i) {
    if (g.samples[i] != g.samples[i % 3]) return false;
  }
  return true;
}

bool looksLike(const Grab& a, const Grab& b) {
  if (a.samples.size() != b.samples.size() || a.samples.empty()) return false;
  size_t differing = 0;
  for (size_t i = 0; i < a.samples.size(); i += 3) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(int{a.samples[i + c]} - int{b.samples[i + c]}) > kShadeTolerance) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) <= kDifferingShare * static_cast<double>(a.samples.size() / 3);
}

int usage() {
  std::fprintf(stderr, "usage: first_frame_probe [--interval MS] [--settle MS] [--timeout S] -- COMMAND [ARGS...]\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int interval = 10;
  int settle = 2000;
  int timeout = 60;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
    if (i + 1 >= argc) return usage();
    const int value = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--interval") == 0) {
      interval = value;
    } else if (std::strcmp(argv[i], "--settle") == 0) {
      settle = value;
    } else if (std::strcmp(argv[i], "--timeout") == 0) {
      timeout = value;
    } else {
      return usage();
    }
  }
  if (i + 1 >= argc) return usage();
  char** command = argv + i + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_frame_probe: no X display\n");
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    execvp(command[0], command);
    std::perror("first_frame_probe: exec");
    _exit(127);
  }
  setpgid(child, child);

  std::vector<Grab> grabs;
  int firstFrame = -1;
  int rc = 2;  // timed out
  for (;;) {
    const Clock::time_point due = Clock::now() + std::chrono::milliseconds(interval);
    grabs.push_back(grab(display, root, width, height, start));
    const Grab& latest = grabs.back();
    if (firstFrame < 0 && !latest.samples.empty() && !uniform(latest)) firstFrame = static_cast<int>(grabs.size()) - 1;
    if (firstFrame >= 0 && latest.ms - grabs[firstFrame].ms >= settle) {
      rc = 0;
      break;
    }
    if (latest.ms > timeout * 1000.0) break;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      rc = 3;  // the command ended before its picture settled
      break;
    }
    std::this_thread::sleep_until(due);
  }
  kill(-child, SIGTERM);
  for (int tries = 0; tries < 300 && waitpid(child, nullptr, WNOHANG) == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(-child, SIGKILL);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);

  if (rc != 0) {
    std::printf("rc=%d\n", rc);
    return rc;
  }
  const Grab& settled = grabs.back();
  size_t complete = firstFrame;
  while (!looksLike(grabs[complete], settled)) ++complete;
  std::printf("first_frame_ms=%.0f menu_complete_ms=%.0f rc=0\n", grabs[firstFrame].ms, grabs[complete].ms);
  return 0;
}
