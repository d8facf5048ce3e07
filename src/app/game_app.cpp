// The game's start-up and its frame loop: in the window, or headless on fixed 1/60 s frames; recording a
// run, or replaying one on the frames it was recorded with.
//
// A run's parts (the replay, the data folder's lock, the window, the world) live in one GameRun on the heap,
// and what follows the frames (the state line, the recording, closing the stores) is a continuation of the
// window's run: in the browser the page runs the frames after runGame has returned, and its last frame ends
// the run as the native loop's end does.
#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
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
#include "autoplay/autoplayer.h"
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
#include "presentation/audio_manager.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/jumpers/character_demo.h"
#include "scene/scene_builder.h"
#include "vocabulary/settings_keys.h"
#if defined(__EMSCRIPTEN__)
#include "engine/web/web_data_folder.h"
#include "engine/web/web_page.h"
#endif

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
  if (options.autoplay) return autoplay::makeAutoplayer(*options.autoplay, options.seed.value_or(1));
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

// What a run holds from its start to its end.
struct GameRun {
  Options options;
  Options run;  // the options with a replay's screen
  std::optional<Replay> replay;
  // Held until the stores are closed, at the run's end. A replay opens neither store.
  std::optional<engine::DataFolderLock> dataLock;
  std::shared_ptr<const engine::AnimatorController> character;
  std::uint32_t seed = 0;
  // The window outlives the world: the world's renderer and UI draw through it to the end.
  std::unique_ptr<WindowLoop> window;
  std::unique_ptr<engine::World> world;
  const ReplayRecorder* recorder = nullptr;
};

// Readies everything up to the world: the replay, the log, the data folder and its stores, the assets, the
// seed and the character. The exit status when the run cannot start.
std::optional<int> prepare(GameRun& run) {
  const Options& options = run.options;
  // A replay is read before anything starts, so a damaged one stops the game in its one line.
  if (options.replay) {
    auto read = readReplayFile(*options.replay);
    if (const auto* complaint = std::get_if<std::string>(&read)) {
      std::fprintf(stderr, "seesaw: the replay %s %s\n", options.replay->c_str(), complaint->c_str());
      return 2;
    }
    run.replay = std::get<Replay>(std::move(read));
    if (options.atFrame.value_or(1) > run.replay->frames()) {
      std::fprintf(stderr, "seesaw: --at-frame is after the last frame (%d) of the replay %s\n", run.replay->frames(),
                   options.replay->c_str());
      return 2;
    }
  }
  run.run = options;
  if (run.replay) run.run.size = run.replay->screen;

  engine::Log::openFile((engine::logFolder(options.dataDir) / "seesaw.log").string());
  const auto data = engine::dataFolder(options.dataDir);
  if (!run.replay) {
    run.dataLock.emplace(data);
    if (run.dataLock->takenByAnotherCopy()) {
      engine::Log::debug("Seesaw Duel cannot start: " + run.dataLock->problem());
      engine::Log::closeFile();
      return 1;
    }
    if (!run.dataLock->held()) {
      engine::Log::debug("Seesaw Duel: " + run.dataLock->problem() +
                         "; a second copy started on this data folder would not be kept away");
    }
  }
  // Without a name for this build a cached picture could be another build's: then nothing is kept.
  const std::string stamp = programStamp();
  engine::Pictures::useCache(stamp.empty() ? std::filesystem::path{} : data / "pictures", stamp);
  engine::installWebClient(engine::makeWebClient());
  if (run.replay) {
    // A replay plays on a copy of the progress it was recorded with, so it leaves the player's own as it
    // was; and it reports nothing, as it is no match of the player's.
    auto store = std::make_unique<engine::MemorySettingsStore>();
    for (const engine::SettingsEntry& entry : run.replay->store) {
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
  game_flow::GameManager::debugKeys = run.replay ? run.replay->debugKeys : options.debugKeys;
  presentation::AudioManager::logPlays = std::getenv("SEESAW_SOUND_LOG") != nullptr;
  engine::setAssetsPath(options.assets.value_or(defaultAssets()));
  engine::setInstalledAssetsPath(defaultAssets());
  run.seed = run.replay ? run.replay->seed : options.seed.value_or(std::random_device{}());
  engine::Random::seed(run.seed);
  if (options.level) keys::write(keys::LEVEL, *options.level);
  if (options.frameRate) keys::write(keys::FRAME_RATE, *options.frameRate);
  if (options.renderScale) keys::write(keys::RENDER_SCALE, *options.renderScale);
  // A recording that --replay could not play is refused before anything of the run is played.
  if (options.record) {
    if (const auto refusal = unrecordableStart(recordingStart(options, run.seed), options.frames)) {
      std::fprintf(stderr, "seesaw: the replay %s cannot be recorded: %s\n", options.record->c_str(), refusal->c_str());
      shutDownServices();
      return 2;
    }
  }

  // Every acrobat plays this controller; without it there is no game to start.
  auto character = scene::loadCharacterController(engine::localAssetsPath());
  if (!character) {
    engine::Log::debug("Seesaw Duel cannot start: " + character.error);
    shutDownServices();
    return 1;
  }
  run.character = std::move(character.value);
  return std::nullopt;
}

// Builds the world and its scene: in the window, or headless without one.
void buildWorld(GameRun& run) {
  const Options& options = run.run;
  const Replay* replay = run.replay ? &*run.replay : nullptr;
  run.world = std::make_unique<engine::World>();
  engine::World& world = *run.world;
  // The render scene exists before any system runs, so nothing adds it while the world calls its systems.
  engine::RenderScene::of(world);
  if (run.window) {
    run.window->install(world, fingerFor(options, replay, true));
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
  if (options.record) {
    run.recorder = &installReplayRecorder(world, recordingStart(options, run.seed));
  }
  // Delivers the analytics outbox a little every frame, in the late work, and commits the settings writes that
  // wait for their file.
  engine::installAnalyticsSystem(world);
  engine::installSettingsSystem(world);
  world.setSceneBuilder(sceneFor(options, run.character));
  world.loadScene();
}

// What follows the frames: the state line and the recording or the replay's check, the world's end, the
// window's and the services'. The exit status: the frames' own unless the end finds a fault of its own.
int finishRun(GameRun& run, int status) {
  if (run.world) {
    if (!run.options.demo) {
      const int finished = finishGameRun(run.run, *run.world, run.recorder, run.replay ? &*run.replay : nullptr);
      if (status == 0) status = finished;
    }
    run.world->applicationQuit();
    run.world.reset();
  }
  run.window.reset();
  shutDownServices();
  run.dataLock.reset();
  return status;
}

// The run after prepare: frames in the window or headless, matches, or the screenshot that cannot be taken;
// `ended` gets the exit status once the run is over.
void play(const std::shared_ptr<GameRun>& run, const std::function<void(int)>& ended) {
  const Options& options = run->options;
  run->window = options.headless ? nullptr : WindowLoop::open(run->run);
  if (options.screenshot && !run->window) {
    engine::Log::debug("No screenshot: OpenGL ES 3 cannot be started offscreen");
    ended(finishRun(*run, 1));
    return;
  }
  if (options.matches) {
    const int status = runMatches(
        options, [controller = run->character](engine::World& world) { scene::buildScene(world, controller); });
    ended(finishRun(*run, status));
    return;
  }
  buildWorld(*run);
  if (run->window) {
    run->window->run(*run->world, run->replay ? &*run->replay : nullptr,
                     [run, ended](int status) { ended(finishRun(*run, status)); });
    return;
  }
  const Replay* replay = run->replay ? &*run->replay : nullptr;
  const int frames = replay ? replay->frames() : options.frames.value_or(kDefaultHeadlessFrames);
  for (int frame = 0; frame < frames; ++frame) {
    runHeadlessFrame(*run->world, replay ? replay->frameSeconds[static_cast<size_t>(frame)] : kHeadlessFrameSeconds);
  }
  ended(finishRun(*run, 0));
}

void startGame(const Options& options, const std::function<void(int)>& ended) {
  auto run = std::make_shared<GameRun>();
  run->options = options;
  if (const auto status = prepare(*run)) {
    ended(*status);
    return;
  }
  play(run, ended);
}

}  // namespace

int runGame(const Options& options) {
#if defined(__EMSCRIPTEN__)
  if (engine::web::inPage()) {
    // The page reads the data folder in from IndexedDB before the stores open; the frames then run after
    // main has returned, and the run's end ends the program once the folder is saved.
    engine::web::loadDataFolder(engine::dataFolder(options.dataDir),
                                [options] { startGame(options, [](int status) { engine::web::endProgram(status); }); });
    return 0;
  }
#endif
  int status = 1;
  // Without a page every run, a window's too, ends inside this call.
  startGame(options, [&status](int ended) { status = ended; });
  return status;
}

}  // namespace app
