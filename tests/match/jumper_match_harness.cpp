// Playing a whole match headless through the game's own scene builder.
#include "match/jumper_match_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/booster_watch.h"
#include "app/game_systems.h"
#include "autoplay/autoplayer.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/null/null_audio_backend.h"
#include "engine/random.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_decisions.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "vocabulary/settings_keys.h"

namespace match_testing {

// Runs frames until the game logs a result line, then copies the match's figures out of its
// managers. The settings are written at once, so a settings store must already be installed. If
// the time or frame bound ends the loop first, no result line exists and the outcome names none.
JumperMatchResult playJumperMatch(int level, const std::string& mode, std::uint32_t seed, const std::string& assets,
                                  double maxSeconds) {
  JumperMatchResult result;
  result.level = level;
  keys::write(keys::LEVEL, level);
  // A registered player, so the match starts from the start menu without the name panel.
  if (!engine::settings().hasKey(keys::NAME)) engine::settings().setString(keys::NAME, "Tester");
  engine::setAssetsPath(assets);
  // Seeded before the world is built, so draws made while the scene is set up follow the seed too.
  engine::Random::seed(seed);

  std::string outcomeLine;
  // The callback holds a reference to the local outcomeLine, so it has to be detached before this
  // function returns.
  engine::Log::setConsole([&outcomeLine](std::string_view line) {
    for (const char* outcome : {", Won", ", Lose", ", Failed"}) {
      if (line.find(outcome) != std::string_view::npos && line.find("Level: ") != std::string_view::npos)
        outcomeLine = std::string(line);
    }
  });

  // Loaded on the first call and kept for later matches; being static, it is usable in the scene
  // builder lambda without a capture.
  static const auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  EXPECT_TRUE(controller) << controller.error;
  {
    // The inner scope destroys the world while the console callback and its string are still
    // alive, so lines logged during teardown are harmless to it.
    engine::World world;
    engine::installNullAudio(world);
    app::installHeadlessGame(world, autoplay::makeAutoplayer(mode, seed));
    world.setSceneBuilder([](engine::World& w) { scene::buildScene(w, controller.value); });
    world.loadScene();
    int lastAIJump = 0;
    app::BoosterWatch boosters;
    double slowSince = -1.0;
    double offSince = -1.0;
    // Tracks the longest unbroken spell of a condition, with -1 meaning none is running. A spell
    // seen from 10.0 to 12.5 raises longest to 2.5; a later one of 1.0 leaves it there.
    const auto stretch = [&world](double& since, bool holds, double& longest) {
      if (!holds) {
        since = -1.0;
        return;
      }
      if (since < 0.0) since = world.time.time;
      longest = std::max(longest, world.time.time - since);
    };
    // Bounded by frames too: a match whose clock stands still (a lesson left waiting) ends the wait.
    const long frameBound = static_cast<long>(maxSeconds * 60.0) * 10;
    // With maxSeconds at 60 the frame bound is 36000, ten times the frames that 60 seconds take at
    // full speed.
    for (long frame = 0; outcomeLine.empty() && world.time.time < maxSeconds && frame < frameBound; ++frame) {
      world.runFrame(1.0f / 60.0f);
      boosters.observe(world);
      const auto* director = game_flow::GameManager::instance.get();
      const auto* jumper = director != nullptr ? director->playerManager.get() : nullptr;
      stretch(slowSince, world.time.timeScale < 1.0f, result.longestSlowSeconds);
      stretch(offSince, jumper != nullptr && !jumper->enabled(), result.longestPlayerOffSeconds);
      if (auto* director = game_flow::GameManager::instance.get()) {
        if (auto* ai = director->aiManager.get()) {
          // Sampled only while the AI has not failed, so the value from before the crash survives
          // it; a pointIndex of 4 is recorded as jump 5.
          if (!ai->isFailed) lastAIJump = ai->pointIndex + 1;
        }
      }
    }
    // One more frame lets the result panels come up.
    world.runFrame(1.0f / 60.0f);
    // Read before the wait for the cards, which would otherwise add to the match's length.
    result.seconds = world.time.time;
    const auto cardsOnceLanded = [&world]() {
      // Labels fly in real time and take well under a second; a badge pops for a little before it
      // releases its label.
      for (int frame = 0; frame < 2 * 60; ++frame) world.runFrame(1.0f / 60.0f);
    };
    result.boosters = boosters.describe();
    // The deciding scores are taken before the cards settle and the shown ones after, so a test
    // can compare the two.
    if (auto* director = game_flow::GameManager::instance.get()) {
      const auto* player = director->playerManager.get();
      const auto* ai = director->aiManager.get();
      if (player != nullptr) {
        result.playerHiddenScore = player->playerHiddenScore;
        result.playerJumps = player->pointIndex;
        result.playerFailed = player->isFailed;
      }
      if (ai != nullptr) {
        result.aiHiddenScore = ai->aiHiddenScore;
        result.aiJumps = ai->pointIndex;
        result.aiFailed = ai->isFailed;
        if (ai->isFailed) result.aiCrashJump = lastAIJump;
        // The cast gives null for any other kind of controller, and aiBoosterFail then keeps its
        // initial value.
        if (const auto* dice = dynamic_cast<const jumpers::AIDecisions*>(ai->aIBehaviourController.get())) {
          result.aiBoosterFail = dice->spoilsItsBooster();
        }
      }
      result.failPanelShown = director->failMenuPanel && director->failMenuPanel->activeInHierarchy();
      result.winPanelShown = director->winMenuPanel && director->winMenuPanel->activeInHierarchy();
    }
    cardsOnceLanded();
    // The managers are looked up again because 120 more frames have run since the last lookup.
    if (auto* director = game_flow::GameManager::instance.get()) {
      if (const auto* player = director->playerManager.get()) result.playerShownScore = player->playerScore;
      if (const auto* ai = director->aiManager.get()) result.aiShownScore = ai->aiScore;
    }
  }
  engine::Log::setConsole(nullptr);
  // An empty outcomeLine matches nothing here, which callers detect as a match that never ended.
  for (const char* outcome : {"Won", "Lose", "Failed"}) {
    if (outcomeLine.find(std::string(", ") + outcome) != std::string::npos) result.outcome = outcome;
  }
  return result;
}

}  // namespace match_testing
