// The window's frame step: pump events, size, run the frame (its render hook draws the canvases behind the
// scene, then the 3D pass), draw the UI over it, read the screenshot before the swap, swap, then the pacing
// (a picture painted into the cache with the frame's spare time); natively a loop sleeps out the rest.
#include "app/window_loop.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/frame_overlay.h"
#include "app/render_scale.h"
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
#include "vocabulary/settings_keys.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web/web_main_loop.h"
#include "engine/web/web_page.h"
#include "engine/web/web_sound.h"
#endif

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
#if defined(__EMSCRIPTEN__)
  if (!engine::web::inPage()) {
    engine::Log::debug("No page to draw in (node.js): running headless");
    return nullptr;
  }
  engine::web::startSoundOnFirstTouch();
#endif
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
#if defined(__EMSCRIPTEN__)
  engine::web::setPageHiddenListener(nullptr);
#endif
  // GL objects go while their context is still there: the run's overlay draws through the painter.
  run_.reset();
  parts_->painter.reset();
  parts_->text.reset();
  parts_->events.reset();
  parts_->window.reset();
}

void WindowLoop::install(engine::World& world, std::unique_ptr<engine::InputSource> finger) {
  engine::Input::install(world, finger ? std::move(finger) : parts_->events->makeInputSource());
  auto renderer = std::make_unique<engine::gles::GlesRenderer>(world);
  renderer->renderScale = renderScale();
  renderer_ = renderer.get();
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

void WindowLoop::run(engine::World& world, const Replay* replay, std::function<void(int status)> ended) {
  start(world, replay);
#if defined(__EMSCRIPTEN__)
  // A hidden page gets no animation frames: its events are taken in at once, so the game pauses (and its
  // sounds stop) as the page goes, not when it comes back.
  engine::web::setPageHiddenListener([this] {
    if (run_) parts_->events->pumpBetweenFrames(*run_->world);
  });
  engine::web::runMainLoop([this] { return runFrame(); }, [this] { return nextFrameDue(); },
                           [this, ended = std::move(ended)] { ended(status_); });
#else
  while (runFrame()) std::this_thread::sleep_until(due_);
  ended(status_);
#endif
}

void WindowLoop::start(engine::World& world, const Replay* replay) {
  parts_->events->setFocusPauses(replay == nullptr);
  const Clock::time_point now = Clock::now();
  run_ = std::make_unique<Run>(Run{&world, replay, replay ? std::optional<int>(replay->frames()) : options_.frames, 0,
                                   FramePacer(storedFrameRate()), nullptr, now, now});
  if (options_.debugKeys) run_->overlay = std::make_unique<FrameOverlay>(*parts_->painter, *parts_->text);
  due_ = now;
  status_ = 0;
}

bool WindowLoop::runFrame() {
  Run& run = *run_;
  engine::World& world = *run.world;
  if (run.lastFrame && run.frame >= *run.lastFrame) return false;
  const int frame = ++run.frame;
  const bool screenshot = options_.screenshot.has_value();
  const Clock::time_point start = Clock::now();
  due_ = start;
  if (!parts_->events->pump(world)) return false;
  followWindow(world);
  float realSeconds = kFixedFrameSeconds;
  if (run.replay) {
    realSeconds = run.replay->frameSeconds[static_cast<size_t>(frame - 1)];
  } else if (!screenshot && frame > 1) {
    realSeconds = std::chrono::duration<float>(start - run.previous).count();
  }
  run.previous = start;

  world.runFrame(realSeconds);
  if (run.overlay) run.overlay->draw(engine::Screen::height());
  parts_->painter->flush(engine::Screen::width(), engine::Screen::height());

  if (screenshot && frame == options_.atFrame.value_or(1)) {
    // Read before the swap: afterwards the back buffer's content is undefined.
    const engine::Picture picture = engine::gles::readFramebuffer(engine::Screen::width(), engine::Screen::height());
    status_ = engine::sdl::savePng(picture, *options_.screenshot) ? 0 : 1;
    if (status_ == 0) engine::Log::debug("Frame " + std::to_string(frame) + " written to " + *options_.screenshot);
    return false;
  }
  // Until the scene has settled the window keeps its last picture: the first one seen has the menu on it.
  if (!screenshot && world.sceneSettling()) return true;
  parts_->window->swap();
  // Screenshots run as fast as they can.
  if (!screenshot) pace(start, realSeconds);
  return true;
}

void WindowLoop::pace(Clock::time_point start, float realSeconds) {
  Run& run = *run_;
  const Clock::time_point end = Clock::now();
  run.pacer.setCeiling(run.world->time.targetFrameRate);
  const bool atSixty = run.pacer.rate() == 60;
  const double next = run.pacer.frameDone(secondsSince(run.origin, start), secondsSince(run.origin, end));
  // 60 could not be held: the scene is drawn smaller from now on (and at later starts), and the pacer's
  // trial of 60 two seconds on tells whether that was enough. A replay or a recording leaves the store
  // as it is, so that its state line comes out alike when it is played again.
  if (atSixty && run.pacer.rate() == 30 && !run.replay && !options_.record && lowerAutomaticRenderScale()) {
    renderer_->renderScale = renderScale();
    engine::Log::debug("60 frames a second could not be held: the scene is drawn at " +
                       std::to_string(static_cast<int>(renderer_->renderScale * 100.0f)) + " % of the window");
  }
  if (run.overlay) run.overlay->frameDone(secondsSince(run.origin, end), secondsSince(start, end), run.pacer.rate());
  // A replay keeps the pace it was recorded at; a run keeps the pacer's beat.
  const auto seconds = [](double value) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
  };
  due_ = run.replay ? start + seconds(realSeconds) : run.origin + seconds(next);
  // Time to spare goes to painting one picture not yet shown into the cache, so none is painted in the
  // frame that first shows it.
  if (Clock::now() < due_) engine::Pictures::warmCache();
}

}  // namespace app
