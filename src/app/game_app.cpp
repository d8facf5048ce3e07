// The game's start-up and its frame loop: in the window, or headless on fixed 1/60 s frames.
#include "app/game_app.h"

#include <filesystem>
#include <random>

#include "app/environment_demo.h"
#include "app/fun_demo.h"
#include "app/game_systems.h"
#include "app/match_runner.h"
#include "app/render_demo.h"
#include "app/window_loop.h"
#include "engine/analytics/analytics_system.h"
#include "engine/curl/analytics_http_setup.h"
#include "engine/curl/curl_web_client.h"
#include "engine/data_folder_lock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/render_scene.h"
#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "engine/ui/button_script.h"
#include "engine/ui/ui_system.h"
#include "engine/user_folders.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "game_flow/settings_keys.h"
#include "jumpers/autoplayer.h"
#include "scene/acrobat_character.h"
#include "scene/character_demo.h"
#include "scene/scene_builder.h"

namespace app {
namespace {

// Headless frames are 1/60 s of real time, so a run is the same on every machine.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// Without --frames a headless run shows ten seconds of the scene.
constexpr int kDefaultHeadlessFrames = 600;

std::string defaultAssets() {
  // Run from the build tree: the source folder's assets. Installed: next to the executable.
  if (std::filesystem::is_directory(SEESAW_SOURCE_ASSETS)) return SEESAW_SOURCE_ASSETS;
  return "assets";
}

// Ends the services that have threads or open files, in the reverse of their start. Undelivered analytics
// events wait in the outbox for the next start.
void shutDownServices() {
  engine::installAnalytics(nullptr);
  engine::installWebClient(nullptr);
  engine::installSettings(nullptr);
  engine::Log::closeFile();
}

// Who touches the screen without a mouse: the demo's script, the autoplayer, or nobody.
std::unique_ptr<engine::InputSource> headlessFinger(const Options& options) {
  if (options.demo == "character") return scene::characterDemoFinger();
  if (options.autoplay) return jumpers::makeAutoplayer(*options.autoplay, options.seed.value_or(1));
  return nullptr;
}

// The scene that --demo names, or the game's.
engine::SceneBuilder sceneFor(const Options& options,
                              const std::shared_ptr<const engine::AnimatorController>& character) {
  if (options.demo == "render") return buildRenderDemo;
  if (options.demo == "environment") return buildEnvironmentDemo;
  if (options.demo == "character") {
    return [character](engine::World& world) { scene::buildCharacterDemo(world, character); };
  }
  if (options.demo == "fun") {
    return [character](engine::World& world) { buildFunDemo(world, character); };
  }
  return [character](engine::World& world) { scene::buildScene(world, character); };
}

// Builds the scene and runs its frames in the window, or headless without one; the exit status.
int runWorld(const Options& options, WindowLoop* window,
             const std::shared_ptr<const engine::AnimatorController>& character) {
  engine::World world;
  // The render scene exists before any system runs, so nothing adds it while the world calls its systems.
  engine::RenderScene::of(world);
  if (window) {
    window->install(world, options.autoplay ? headlessFinger(options) : nullptr);
    installSimulation(world, false);
  } else {
    installHeadlessGame(world, headlessFinger(options));
  }
  if (!options.presses.empty()) {
    engine::ButtonScript& script = engine::installButtonScript(world);
    for (const auto& [button, frame] : options.presses) script.press(button, frame);
  }
  // Delivers the analytics outbox a little every frame, in the late work.
  engine::installAnalyticsSystem(world);
  world.setSceneBuilder(sceneFor(options, character));
  world.loadScene();
  int status = 0;
  if (window) {
    status = window->run(world);
  } else {
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    for (int frame = 0; frame < frames; ++frame) world.runFrame(kHeadlessFrameSeconds);
  }
  world.applicationQuit();
  return status;
}

}  // namespace

int runGame(const Options& options) {
  engine::Log::openFile((engine::logFolder(options.dataDir) / "seesaw.log").string());
  const auto data = engine::dataFolder(options.dataDir);
  // Held until the stores are closed, at the end of this function.
  const engine::DataFolderLock dataLock(data);
  if (dataLock.takenByAnotherCopy()) {
    engine::Log::debug("Seesaw Duel cannot start: " + dataLock.problem());
    engine::Log::closeFile();
    return 1;
  }
  if (!dataLock.held()) {
    engine::Log::debug("Seesaw Duel: " + dataLock.problem() +
                       "; a second copy started on this data folder would not be kept away");
  }
  engine::installSettings(engine::openSqliteSettings(data));
  engine::installWebClient(engine::makeCurlWebClient());
  engine::installAnalyticsReporter(engine::openSqliteAnalyticsOutbox(data), data, options.analyticsUrl);
  game_flow::GameManager::debugKeys = options.debugKeys;
  engine::setAssetsPath(options.assets.value_or(defaultAssets()));
  engine::setInstalledAssetsPath(defaultAssets());
  engine::Random::seed(options.seed.value_or(std::random_device{}()));
  if (options.level) keys::write(keys::LEVEL, *options.level);

  // Every acrobat plays this controller; without it there is no game to start.
  const auto character = scene::loadCharacterController(engine::localAssetsPath());
  if (!character) {
    engine::Log::debug("Seesaw Duel cannot start: " + character.error);
    shutDownServices();
    return 1;
  }

  // The window outlives the world: the world's renderer and UI draw through it to the end.
  std::unique_ptr<WindowLoop> window = options.headless ? nullptr : WindowLoop::open(options);
  int status = 1;
  if (options.screenshot && !window) {
    engine::Log::debug("No screenshot: OpenGL ES 3 cannot be started offscreen");
  } else if (options.matches) {
    status = runMatches(options, character.value);
  } else {
    status = runWorld(options, window.get(), character.value);
  }
  window.reset();

  shutDownServices();
  return status;
}

}  // namespace app
