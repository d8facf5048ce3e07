// The headless match runner: it answers the menus as a player would (OK on the name panel, the unlock
// button, Play), lets the autoplayer fly the player, and reports how each match ended.
#include "app/match_runner.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/booster_watch.h"
#include "app/game_systems.h"
#include "engine/analytics/analytics_system.h"
#include "engine/handle.h"
#include "engine/random.h"
#include "engine/ui/button_script.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "game_flow/settings_keys.h"
#include "jumpers/ai_manager.h"
#include "jumpers/autoplayer.h"
#include "jumpers/player_manager.h"
#include "scene/scene_builder.h"

namespace app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A match lasts its 75 s and the time the last jumpers need to land; one still going after ten minutes
// of game time has hung, and is reported as such rather than waited for.
constexpr int kFrameLimit = 10 * 60 * 60;
// After the result, time for the end-of-match motion and the result panel, as a player would see them.
constexpr int kFramesAfterResult = 120;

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
};

// The result as the director has just decided it: the level is raised at once by a win.
void recordResult(const game_flow::GameManager& director, const engine::World& world,
                  std::optional<int> aiScoreAtLastThird, MatchSummary& summary) {
  const jumpers::PlayerManager* player = director.playerManager.get();
  const jumpers::AIManager* ai = director.aiManager.get();
  summary.playerScore = player ? player->playerHiddenScore : 0;
  summary.aiScore = ai ? ai->aiHiddenScore : 0;
  summary.seconds = static_cast<int>(world.time.time - director.startTime);
  if (aiScoreAtLastThird) summary.aiLatePoints = summary.aiScore - *aiScoreAtLastThird;
  if (keys::read(keys::LEVEL) > summary.level) {
    summary.result = ai && ai->isFailed ? "won (the AI failed)" : "won";
  } else {
    summary.result = player && player->isFailed ? "failed" : "lost";
  }
}

MatchSummary playOneMatch(const Options& options, const std::shared_ptr<const engine::AnimatorController>& character,
                          std::uint32_t seed) {
  MatchSummary summary;
  summary.level = keys::read(keys::LEVEL);
  engine::Random::seed(seed);
  engine::World world;
  installHeadlessGame(world, jumpers::makeAutoplayer(options.autoplay.value_or("careful"), seed));
  engine::installAnalyticsSystem(world);
  world.setSceneBuilder([character](engine::World& w) { scene::buildScene(w, character); });
  world.loadScene();

  int framesLeftAfterResult = kFramesAfterResult;
  BoosterWatch boosters;
  std::optional<int> aiScoreAtLastThird;
  // The director of this match once its scene has opened it. A reload (a result or pause button) destroys
  // it and starts another match, which is not this one's to report.
  engine::Handle<game_flow::GameManager> played;
  bool opened = false;
  for (int frame = 0; frame < kFrameLimit && framesLeftAfterResult > 0; ++frame) {
    world.runFrame(kFrameSeconds);
    if (opened && !played) break;
    boosters.observe(world);
    game_flow::GameManager* director = game_flow::GameManager::instance.get();
    if (!director) continue;
    played = director;
    opened = true;
    if (director->isGameEnd) {
      if (framesLeftAfterResult == kFramesAfterResult) recordResult(*director, world, aiScoreAtLastThird, summary);
      --framesLeftAfterResult;
      continue;
    }
    const bool inLastThird = world.time.time - director->startTime >= director->matchTime * 2.0 / 3.0;
    if (director->isStarted && inLastThird && !aiScoreAtLastThird && director->aiManager) {
      aiScoreAtLastThird = director->aiManager->aiHiddenScore;
    }
    if (!director->isStarted) {
      // The menus, answered as a player would: an empty name is stored as "you".
      for (const char* button : {"OK Button", "Unlock Button", "Play Button"}) engine::pressButton(world, button);
    }
  }
  summary.boosters = boosters.describe();
  return summary;
}

}  // namespace

int runMatches(const Options& options, const std::shared_ptr<const engine::AnimatorController>& character) {
  const std::uint32_t seed = options.seed.value_or(1);
  for (int match = 0; match < *options.matches; ++match) {
    const MatchSummary s = playOneMatch(options, character, seed + static_cast<std::uint32_t>(match));
    std::printf("match %d: level %d, %s, player %d, AI %d, %d s, %s; AI's last third %+d\n", match + 1, s.level,
                s.result.c_str(), s.playerScore, s.aiScore, s.seconds, s.boosters.c_str(), s.aiLatePoints);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace app
