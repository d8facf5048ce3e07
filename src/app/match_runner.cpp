// The headless match runner: it answers the menus as a player would (OK on the name panel, the unlock
// button, Play) unless the monkey's hand finds its own way through them, lets the autoplayer fly the player,
// watches for a match that stands still, and reports how each match ended.
#include "app/match_runner.h"

#include <filesystem>
#include <optional>
#include <string>

#include "app/booster_watch.h"
#include "app/game_systems.h"
#include "app/headless_frame.h"
#include "app/match_state_hash.h"
#include "app/replay_recorder.h"
#include "app/stuck_watch.h"
#include "autoplay/autoplayer.h"
#include "engine/analytics/analytics_system.h"
#include "engine/handle.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/settings_system.h"
#include "engine/ui/button_script.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "levels/game_config.h"
#include "vocabulary/settings_keys.h"

namespace app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A match lasts its 75 s and the time the last jumpers need to land, and a few more if the player pauses or
// starts again; one still going after ten minutes of frames has hung, and is reported rather than waited for.
constexpr int kFrameLimit = 10 * 60 * 60;
// After the result, time for the end-of-match motion and the result panel, as a player would see them.
constexpr int kFramesAfterResult = 120;
// The result of a match whose level file could not be read or fetched: it was never played.
constexpr const char* kLevelNotLoaded = "level not loaded";

struct MatchSummary {
  int level = 0;
  std::string result = "unfinished";
  int playerScore = 0;
  int aiScore = 0;
  int seconds = 0;
  std::string boosters = "no boosters";
  // The AI's points in the last third of the match time: a curve that leaves the AI nothing to do late
  // in a match shows here as 0.
  int aiLatePoints = 0;
  // A stuck match: what stood still, and where its replay went; a level not loaded: why.
  std::string report;
};

// The scores and the time of the match the director is playing.
void readScores(const game_flow::GameManager& director, const engine::World& world,
                const std::optional<int>& aiScoreAtLastThird, MatchSummary& summary) {
  const jumpers::PlayerManager* player = director.playerManager.get();
  const jumpers::AIManager* ai = director.aiManager.get();
  summary.playerScore = player ? player->playerHiddenScore : 0;
  summary.aiScore = ai ? ai->aiHiddenScore : 0;
  summary.seconds = static_cast<int>(world.time.time - director.startTime);
  if (aiScoreAtLastThird) summary.aiLatePoints = summary.aiScore - *aiScoreAtLastThird;
}

// The result as the director has just decided it.
void recordResult(const game_flow::GameManager& director, const engine::World& world,
                  const std::optional<int>& aiScoreAtLastThird, MatchSummary& summary) {
  readScores(director, world, aiScoreAtLastThird, summary);
  switch (director.result) {
    case game_flow::MatchResult::Won:
      summary.result = "won";
      break;
    case game_flow::MatchResult::WonByAiFailure:
      summary.result = "won (the AI failed)";
      break;
    case game_flow::MatchResult::Lost:
      summary.result = "lost";
      break;
    case game_flow::MatchResult::Failed:
      summary.result = "failed";
      break;
    case game_flow::MatchResult::Undecided:
      break;
  }
}

// Writes the recording of a stuck match into the folder; the line that says where it went, or why not.
std::string saveStuckReplay(const ReplayRecorder& recorder, const engine::World& world,
                            const std::filesystem::path& folder, int number, int level, std::uint32_t seed) {
  Replay replay = recorder.replay();
  replay.state = matchStateHash(world);
  const std::filesystem::path file = folder / ("match-" + std::to_string(number) + "-level-" + std::to_string(level) +
                                               "-seed-" + std::to_string(seed) + ".replay.json");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (const auto problem = writeReplayFile(file, replay))
    return "  no replay: " + file.string() + " " + *problem + "\n";
  return "  replay: " + file.string() + "\n";
}

MatchSummary playOneMatch(const Options& options, const engine::SceneBuilder& scene, std::uint32_t seed, int number) {
  MatchSummary summary;
  summary.level = keys::read(keys::LEVEL);
  engine::Random::seed(seed);
  engine::World world;
  const std::string mode = options.autoplay.value_or("careful");
  installHeadlessGame(world, autoplay::makeAutoplayer(mode, seed));
  ReplayRecorder* recorder = nullptr;
  if (options.stuckReplays) {
    Replay start;
    start.seed = seed;
    start.store = engine::settings().entries();
    recorder = &installReplayRecorder(world, std::move(start));
  }
  engine::installAnalyticsSystem(world);
  engine::installSettingsSystem(world);
  world.setSceneBuilder(scene);
  world.loadScene();

  // The monkey presses the menus' buttons itself, or not, as a person does; the others are let through.
  const bool answersMenus = mode != "monkey";
  int framesLeftAfterResult = kFramesAfterResult;
  BoosterWatch boosters;
  StuckWatch still;
  std::optional<int> aiScoreAtLastThird;
  // The director of the match under way: a reload before the result brings another, whose match this one
  // goes on with. Once one has decided the result, a reload ends this match.
  engine::Handle<game_flow::GameManager> playing;
  engine::Handle<game_flow::GameManager> decided;
  bool isDecided = false;
  for (int frame = 0; frame < kFrameLimit && framesLeftAfterResult > 0; ++frame) {
    runHeadlessFrame(world, kFrameSeconds);
    if (isDecided && !decided) break;
    // Without its level file there is no match to play; the line below the summary says why.
    if (const auto* config = game_flow::GameConfig::instance.get(); config != nullptr && !config->loadError.empty()) {
      summary.result = kLevelNotLoaded;
      summary.report = "  " + config->loadError + "\n";
      break;
    }
    game_flow::GameManager* director = game_flow::GameManager::instance.get();
    if (director != nullptr && director != playing.get()) {
      playing = director;
      boosters = BoosterWatch{};
      aiScoreAtLastThird.reset();
    }
    boosters.observe(world);
    still.observe(world);
    const StuckWatch::Verdict verdict = still.verdict(world);
    if (verdict == StuckWatch::Verdict::Stuck || verdict == StuckWatch::Verdict::LessonWaits) {
      if (director != nullptr) readScores(*director, world, aiScoreAtLastThird, summary);
      if (verdict == StuckWatch::Verdict::LessonWaits) {
        summary.result = "lesson unanswered";
        break;
      }
      summary.result = "stuck";
      summary.report = still.describe(world);
      if (recorder != nullptr) {
        summary.report += saveStuckReplay(*recorder, world, *options.stuckReplays, number, summary.level, seed);
      }
      break;
    }
    if (director == nullptr) continue;
    if (director->isGameEnd) {
      if (!isDecided) {
        recordResult(*director, world, aiScoreAtLastThird, summary);
        decided = director;
        isDecided = true;
      }
      --framesLeftAfterResult;
      continue;
    }
    const bool inLastThird = world.time.time - director->startTime >= director->matchTime * 2.0 / 3.0;
    if (director->isStarted && inLastThird && !aiScoreAtLastThird && director->aiManager) {
      aiScoreAtLastThird = director->aiManager->aiHiddenScore;
    }
    if (!director->isStarted && answersMenus) {
      // The menus, answered as a player would: an empty name is stored as "you".
      for (const char* button : {"OK Button", "Unlock Button", "Play Button"}) {
        if (engine::pressButton(world, button) && recorder != nullptr) recorder->notePress(button);
      }
    }
  }
  if (summary.result == "unfinished" && game_flow::GameManager::instance) {
    readScores(*game_flow::GameManager::instance, world, aiScoreAtLastThird, summary);
  }
  summary.boosters = boosters.describe();
  return summary;
}

}  // namespace

int runMatches(const Options& options, const engine::SceneBuilder& scene, std::FILE* out) {
  const std::uint32_t seed = options.seed.value_or(1);
  int status = 0;
  for (int match = 0; match < *options.matches; ++match) {
    const MatchSummary s = playOneMatch(options, scene, seed + static_cast<std::uint32_t>(match), match + 1);
    std::fprintf(out, "match %d: level %d, %s, player %d, AI %d, %d s, %s; AI's last third %+d\n", match + 1, s.level,
                 s.result.c_str(), s.playerScore, s.aiScore, s.seconds, s.boosters.c_str(), s.aiLatePoints);
    std::fputs(s.report.c_str(), out);
    std::fflush(out);
    // Matches that could not be played to a result fail the run, once every line has been printed.
    if (s.result == "stuck" || s.result == "unfinished" || s.result == kLevelNotLoaded) status = 1;
  }
  return status;
}

}  // namespace app
