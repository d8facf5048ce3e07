// The game's start-up and its headless frame loop.
#include "app/game_app.h"

#include <filesystem>
#include <random>

#include "engine/curl/curl_web_client.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "engine/user_folders.h"
#include "engine/world.h"
#include "game_flow/settings_keys.h"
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

}  // namespace

int runGame(const Options& options) {
  engine::Log::openFile((engine::logFolder(options.dataDir) / "seesaw.log").string());
  engine::installSettings(engine::openSqliteSettings(engine::dataFolder(options.dataDir)));
  engine::installWebClient(engine::makeCurlWebClient());
  engine::setAssetsPath(options.assets.value_or(defaultAssets()));
  engine::Random::seed(options.seed.value_or(std::random_device{}()));
  if (options.level) keys::write(keys::LEVEL, *options.level);

  if (!options.headless) engine::Log::debug("This build has no window yet: running headless");

  {
    engine::World world;
    world.setSceneBuilder(scene::buildScene);
    world.loadScene();
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    for (int frame = 0; frame < frames; ++frame) world.runFrame(kHeadlessFrameSeconds);
    world.applicationQuit();
  }

  // The web client's worker threads end before the process does.
  engine::installWebClient(nullptr);
  engine::installSettings(nullptr);
  engine::Log::closeFile();
  return 0;
}

}  // namespace app
