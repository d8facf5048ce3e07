// The window's frame loop: pump events, size, run the frame (its render hook draws the canvases behind the
// scene, then the 3D pass), draw the UI over it, read the screenshot before the swap, swap, then sleep out
// the rest of the frame (or paint a picture into the cache with it).
#include "app/window_loop.h"

#include <chrono>
#include <thread>

#include "app/frame_overlay.h"
#include "app/frame_pacer.h"
#include "engine/gles/gl_texture.h"
#include "engine/gles/gles_renderer.h"
#include "engine/gles/gles_ui_painter.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_events.h"
#include "engine/sdl/sdl_picture.h"
#include "engine/sdl/sdl_text_rasterizer.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "game_flow/settings_keys.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Screenshots step the game by exactly this (and the first frame of a window lasts it), so the same
// command draws the same picture.
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

FrameRateChoice storedFrameRate() {
  const int stored = keys::read(keys::FRAME_RATE);
  if (stored == 30) return FrameRateChoice::Thirty;
  if (stored == 60) return FrameRateChoice::Sixty;
  return FrameRateChoice::Automatic;
}

double secondsSince(Clock::time_point origin, Clock::time_point when) {
  return std::chrono::duration<double>(when - origin).count();
}

}  // namespace

struct WindowLoop::Parts {
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<engine::sdl::SdlEvents> events;
  std::unique_ptr<engine::gles::GlesUiPainter> painter;
  std::unique_ptr<engine::sdl::SdlTextRasterizer> text;
};

std::unique_ptr<WindowLoop> WindowLoop::open(const Options& options) {
  engine::sdl::WindowOptions windowOptions;
  const WindowSize size = options.size.value_or(WindowSize{});
  windowOptions.width = size.width;
  windowOptions.height = size.height;
  windowOptions.offscreen = options.screenshot.has_value();
  auto parts = std::make_unique<Parts>();
  parts->window = engine::sdl::SdlWindow::open(windowOptions);
  if (!parts->window) return nullptr;
  parts->events = std::make_unique<engine::sdl::SdlEvents>(*parts->window);
  parts->painter = std::make_unique<engine::gles::GlesUiPainter>();
  parts->text = std::make_unique<engine::sdl::SdlTextRasterizer>();
  return std::unique_ptr<WindowLoop>(new WindowLoop(options, std::move(parts)));
}

WindowLoop::WindowLoop(const Options& options, std::unique_ptr<Parts> parts)
    : options_(options), parts_(std::move(parts)) {}

WindowLoop::~WindowLoop() {
  // GL objects go while their context is still there.
  parts_->painter.reset();
  parts_->text.reset();
  parts_->events.reset();
  parts_->window.reset();
}

void WindowLoop::install(engine::World& world, std::unique_ptr<engine::InputSource> finger) {
  engine::Input::install(world, finger ? std::move(finger) : parts_->events->makeInputSource());
  auto renderer = std::make_unique<engine::gles::GlesRenderer>(world);
  // The sky's canvases fill what the scene's shapes leave open, so every shape lies over them.
  renderer->drawBehindScene = [&world, painter = parts_->painter.get()](const engine::Color& background) {
    if (auto* ui = engine::UiSystem::of(world)) ui->renderBehindScene();
    painter->flushBackdrop(engine::Screen::width(), engine::Screen::height(), background);
  };
  world.addSystem(std::move(renderer));
  // A screenshot may be of any frame; a window shows settled ones only (see run).
  world.drawsSettlingFrames = options_.screenshot.has_value();
  const engine::sdl::SdlWindow& window = *parts_->window;
  engine::installUi(
      world, parts_->painter.get(), parts_->text.get(),
      engine::Vector2(static_cast<float>(window.drawableWidth()), static_cast<float>(window.drawableHeight())));
}

void WindowLoop::followWindow(engine::World& world) {
  engine::sdl::SdlWindow& window = *parts_->window;
  const int width = window.drawableWidth();
  const int height = window.drawableHeight();
  engine::Screen::setSize(width, height);
  if (auto* ui = engine::UiSystem::of(world)) {
    ui->setWindowSize(engine::Vector2(static_cast<float>(width), static_cast<float>(height)));
  }
  // Screenshots never wait for a display's refresh.
  const int sync = options_.screenshot ? 0 : world.time.vSyncCount;
  if (sync != verticalSync_) {
    window.setVerticalSync(sync > 0);
    verticalSync_ = sync;
  }
}

int WindowLoop::run(engine::World& world, const Replay* replay) {
  const bool screenshot = options_.screenshot.has_value();
  const int screenshotFrame = options_.atFrame.value_or(1);
  const std::optional<int> lastFrame = replay ? std::optional<int>(replay->frames()) : options_.frames;
  parts_->events->setFocusPauses(replay == nullptr);
  FramePacer pacer(storedFrameRate());
  std::unique_ptr<FrameOverlay> overlay;
  if (options_.debugKeys) overlay = std::make_unique<FrameOverlay>(*parts_->painter, *parts_->text);
  const Clock::time_point origin = Clock::now();
  Clock::time_point previous = origin;
  for (int frame = 1; !lastFrame || frame <= *lastFrame; ++frame) {
    const Clock::time_point start = Clock::now();
    if (!parts_->events->pump(world)) return 0;
    followWindow(world);
    float realSeconds = kFixedFrameSeconds;
    if (replay) {
      realSeconds = replay->frameSeconds[static_cast<size_t>(frame - 1)];
    } else if (!screenshot && frame > 1) {
      realSeconds = std::chrono::duration<float>(start - previous).count();
    }
    previous = start;

    world.runFrame(realSeconds);
    if (overlay) overlay->draw(engine::Screen::height());
    parts_->painter->flush(engine::Screen::width(), engine::Screen::height());

    if (screenshot && frame == screenshotFrame) {
      // Read before the swap: afterwards the back buffer's content is undefined.
      const engine::Picture picture = engine::gles::readFramebuffer(engine::Screen::width(), engine::Screen::height());
      if (!engine::sdl::savePng(picture, *options_.screenshot)) return 1;
      engine::Log::debug("Frame " + std::to_string(frame) + " written to " + *options_.screenshot);
      return 0;
    }
    // Until the scene has settled the window keeps its last picture: the first one seen has the menu on it.
    if (!screenshot && world.sceneSettling()) continue;
    parts_->window->swap();
    if (!screenshot) {
      const Clock::time_point end = Clock::now();
      pacer.setCeiling(world.time.targetFrameRate);
      const double next = pacer.frameDone(secondsSince(origin, start), secondsSince(origin, end));
      if (overlay) overlay->frameDone(secondsSince(origin, end), secondsSince(start, end), pacer.rate());
      // A replay keeps the pace it was recorded at; a run keeps the pacer's beat.
      const auto seconds = [](double value) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
      };
      const Clock::time_point due = replay ? start + seconds(realSeconds) : origin + seconds(next);
      // Time to spare goes to painting one picture not yet shown into the cache, so none is painted in the
      // frame that first shows it.
      if (Clock::now() < due) engine::Pictures::warmCache();
      std::this_thread::sleep_until(due);
    }
  }
  return 0;
}

}  // namespace app
