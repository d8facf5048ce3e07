// The game's start-up and its frame loop: in the window, or headless on fixed 1/60 s frames; recording a
// run, or replaying one on the frames it was recorded with.
#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "app/environment_demo.h"
#include "app/fun_demo.h"
#include "app/game_systems.h"
#include "app/headless_frame.h"
#include "app/match_runner.h"
#include "app/match_state_hash.h"
#include "app/render_demo.h"
#include "app/replay_file.h"
#include "app/replay_recorder.h"
#include "app/replayed_finger.h"
#include "app/replayed_pauses.h"
#include "app/window_loop.h"
#include "engine/analytics/analytics_system.h"
#include "engine/data_folder_lock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/null/memory_settings_store.h"
#include "engine/random.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/settings_system.h"
#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "engine/ui/button_script.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_system.h"
#include "engine/user_folders.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "game_flow/settings_keys.h"
#include "jumpers/autoplayer.h"
#include "presentation/audio_manager.h"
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

// Names this build of the game, so pictures cached by another build are painted afresh: the executable's
// size and time of writing. The browser build has no executable of its own (under node, /proc/self/exe is
// node), so it names none and keeps no pictures.
std::string programStamp() {
#if defined(__EMSCRIPTEN__)
  return {};
#else
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const auto size = std::filesystem::file_size(program, error);
  const auto written = std::filesystem::last_write_time(program, error);
  if (error) return {};
  return std::to_string(size) + "-" + std::to_string(written.time_since_epoch().count());
#endif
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

// The finger of a run: a replay's, else the autoplayer's or the character demo's script; in a window the
// mouse plays when none of them does.
std::unique_ptr<engine::InputSource> fingerFor(const Options& options, const Replay* replay, bool windowed) {
  if (replay) return std::make_unique<ReplayedFinger>(*replay);
  if (windowed && !options.autoplay) return nullptr;
  return headlessFinger(options);
}

// Prints the state line at the end of a game run; writes the recording, or checks the replay against its
// recording. The exit status: 1 when the recording cannot be written or the replay ended elsewhere.
int finishGameRun(const Options& options, const engine::World& world, const ReplayRecorder* recorder,
                  const Replay* replay) {
  const std::uint64_t state = matchStateHash(world);
  std::printf("state %s\n", stateHashText(state).c_str());
  std::fflush(stdout);
  if (recorder) {
    Replay recorded = recorder->replay();
    recorded.state = state;
    if (const auto error = writeReplayFile(*options.record, recorded)) {
      std::fprintf(stderr, "seesaw: the replay %s %s\n", options.record->c_str(), error->c_str());
      return 1;
    }
  }
  if (replay) {
    if (world.time.frameCount < replay->frames()) {
      engine::Log::debug("The replay stopped at frame " + std::to_string(world.time.frameCount) + " of " +
                         std::to_string(replay->frames()));
    } else if (state != replay->state) {
      std::fprintf(stderr, "seesaw: the replay %s ended in state %s, but its recording ended in state %s\n",
                   options.replay->c_str(), stateHashText(state).c_str(), stateHashText(replay->state).c_str());
      return 1;
    }
  }
  return 0;
}

// Builds the scene and runs its frames in the window, or headless without one; the exit status.
int runWorld(const Options& options, WindowLoop* window,
             const std::shared_ptr<const engine::AnimatorController>& character, std::uint32_t seed,
             const Replay* replay) {
  engine::World world;
  // The render scene exists before any system runs, so nothing adds it while the world calls its systems.
  engine::RenderScene::of(world);
  if (window) {
    window->install(world, fingerFor(options, replay, true));
    installSimulation(world, false);
  } else {
    installHeadlessGame(world, fingerFor(options, replay, false));
    if (replay) {
      // The replay's screen, so its finger lands where it did on the buttons it pressed.
      engine::Screen::setSize(replay->screen.width, replay->screen.height);
      engine::UiSystem::of(world)->setWindowSize(
          engine::Vector2(static_cast<float>(replay->screen.width), static_cast<float>(replay->screen.height)));
    }
  }
  if (replay) installReplayedPauses(world, replay->pauses);
  std::vector<ButtonPress> presses;
  if (replay) {
    presses = replay->presses;
  } else {
    for (const auto& [button, frame] : options.presses) presses.push_back({frame, button});
  }
  if (!presses.empty()) {
    engine::ButtonScript& script = engine::installButtonScript(world);
    for (const ButtonPress& press : presses) script.press(press.button, press.frame);
  }
  const ReplayRecorder* recorder = nullptr;
  if (options.record) {
    recorder = &installReplayRecorder(world, recordingStart(options, seed));
  }
  // Delivers the analytics outbox a little every frame, in the late work, and commits the settings writes that
  // wait for their file.
  engine::installAnalyticsSystem(world);
  engine::installSettingsSystem(world);
  world.setSceneBuilder(sceneFor(options, character));
  world.loadScene();
  int status = 0;
  if (window) {
    status = window->run(world, replay);
  } else {
    const int frames = replay ? replay->frames() : options.frames.value_or(kDefaultHeadlessFrames);
    for (int frame = 0; frame < frames; ++frame) {
      runHeadlessFrame(world, replay ? replay->frameSeconds[static_cast<size_t>(frame)] : kHeadlessFrameSeconds);
    }
  }
  if (!options.demo) {
    const int finished = finishGameRun(options, world, recorder, replay);
    if (status == 0) status = finished;
  }
  world.applicationQuit();
  return status;
}

}  // namespace

int runGame(const Options& options) {
  // A replay is read before anything starts, so a damaged one stops the game in its one line.
  std::optional<Replay> replay;
  if (options.replay) {
    auto read = readReplayFile(*options.replay);
    if (const auto* complaint = std::get_if<std::string>(&read)) {
      std::fprintf(stderr, "seesaw: the replay %s %s\n", options.replay->c_str(), complaint->c_str());
      return 2;
    }
    replay = std::get<Replay>(std::move(read));
    if (options.atFrame.value_or(1) > replay->frames()) {
      std::fprintf(stderr, "seesaw: --at-frame is after the last frame (%d) of the replay %s\n", replay->frames(),
                   options.replay->c_str());
      return 2;
    }
  }
  Options run = options;
  if (replay) run.size = replay->screen;

  engine::Log::openFile((engine::logFolder(options.dataDir) / "seesaw.log").string());
  const auto data = engine::dataFolder(options.dataDir);
  // Held until the stores are closed, at the end of this function. A replay opens neither store.
  std::optional<engine::DataFolderLock> dataLock;
  if (!replay) {
    dataLock.emplace(data);
    if (dataLock->takenByAnotherCopy()) {
      engine::Log::debug("Seesaw Duel cannot start: " + dataLock->problem());
      engine::Log::closeFile();
      return 1;
    }
    if (!dataLock->held()) {
      engine::Log::debug("Seesaw Duel: " + dataLock->problem() +
                         "; a second copy started on this data folder would not be kept away");
    }
  }
  // Without a name for this build a cached picture could be another build's: then nothing is kept.
  const std::string stamp = programStamp();
  engine::Pictures::useCache(stamp.empty() ? std::filesystem::path{} : data / "pictures", stamp);
  engine::installWebClient(engine::makeWebClient());
  if (replay) {
    // A replay plays on a copy of the progress it was recorded with, so it leaves the player's own as it
    // was; and it reports nothing, as it is no match of the player's.
    auto store = std::make_unique<engine::MemorySettingsStore>();
    for (const engine::SettingsEntry& entry : replay->store) {
      if (const int* number = std::get_if<int>(&entry.value)) {
        store->setInt(entry.key, *number);
      } else {
        store->setString(entry.key, std::get<std::string>(entry.value));
      }
    }
    engine::installSettings(std::move(store));
  } else {
    engine::installSettings(engine::openSqliteSettings(data));
    engine::installAnalyticsReporter(engine::openSqliteAnalyticsOutbox(data), data, options.analyticsUrl);
  }
  game_flow::GameManager::debugKeys = replay ? replay->debugKeys : options.debugKeys;
  presentation::AudioManager::logPlays = std::getenv("SEESAW_SOUND_LOG") != nullptr;
  engine::setAssetsPath(options.assets.value_or(defaultAssets()));
  engine::setInstalledAssetsPath(defaultAssets());
  const std::uint32_t seed = replay ? replay->seed : options.seed.value_or(std::random_device{}());
  engine::Random::seed(seed);
  if (options.level) keys::write(keys::LEVEL, *options.level);
  if (options.frameRate) keys::write(keys::FRAME_RATE, *options.frameRate);
  // A recording that --replay could not play is refused before anything of the run is played.
  if (options.record) {
    if (const auto refusal = unrecordableStart(recordingStart(options, seed), options.frames)) {
      std::fprintf(stderr, "seesaw: the replay %s cannot be recorded: %s\n", options.record->c_str(), refusal->c_str());
      shutDownServices();
      return 2;
    }
  }

  // Every acrobat plays this controller; without it there is no game to start.
  const auto character = scene::loadCharacterController(engine::localAssetsPath());
  if (!character) {
    engine::Log::debug("Seesaw Duel cannot start: " + character.error);
    shutDownServices();
    return 1;
  }

  // The window outlives the world: the world's renderer and UI draw through it to the end.
  std::unique_ptr<WindowLoop> window = options.headless ? nullptr : WindowLoop::open(run);
  int status = 1;
  if (options.screenshot && !window) {
    engine::Log::debug("No screenshot: OpenGL ES 3 cannot be started offscreen");
  } else if (options.matches) {
    status = runMatches(options,
                        [controller = character.value](engine::World& world) { scene::buildScene(world, controller); });
  } else {
    status = runWorld(run, window.get(), character.value, seed, replay ? &*replay : nullptr);
  }
  window.reset();

  shutDownServices();
  return status;
}

}  // namespace app
