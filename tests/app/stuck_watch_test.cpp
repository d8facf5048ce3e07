// The stuck watch on the game's own scene: a match played through is never judged still; a world that
// stands still with nothing on screen to free it is stuck after 30 s of frames, whatever the jumpers' poses
// do meanwhile; a menu's wait is the menu's and a lesson's wait the player's; and every change a player
// sees starts the count again, while what the eye cannot see does no
#include "app/stuck_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoplay/autoplayer.h"
#include "engine/animation/animator.h"
#include "engine/settings_store.h"
#include "engine/ui/button_script.h"
#include "game_flow/game_manager.h"
#include "game_scene_fixture.h"
#include "jumpers/player_manager.h"
#include "vocabulary/settings_keys.h"

namespace {

using app::StuckWatch;
using Verdict = StuckWatch::Verdict;

class StuckWatchTest : public app_testing::GameSceneTest {
 protected:
  // Runs frames and watches each, at most `frames`, until the condition holds; true when it did.
  bool watchUntil(const std::function<bool()>& condition, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (condition()) return true;
      runFrames(1);
      watch.observe(world);
    }
    return condition();
  }
  void watchFrames(int frames) {
    watchUntil([] { return false; }, frames);
  }
  // Watches until the count has reached one short of a verdict, then one frame more.
  void watchToTheVerdict() {
    ASSERT_TRUE(watchUntil([this] { return watch.stillFrames() == StuckWatch::kStillFrames - 1; },
                           3 * StuckWatch::kStillFrames))
        << "the count never came near a verdict";
    EXPECT_EQ(watch.verdict(world), Verdict::Moving) << "judged a frame early";
    watchFrames(1);
  }
  // The world held still with no hint and no menu: the in-game panel alone is up.
  void freeze() { world.time.timeScale = 0.0f; }

  jumpers::PlayerManager& player() const { return *director().playerManager; }

  StuckWatch watch;
};

class PlayedThroughTest : public StuckWatchTest, public testing::WithParamInterface<int> {};

TEST_P(PlayedThroughTest, AMatchPlayedThroughIsNeverJudgedStill) {
  startMatchAt(GetParam());
  finger->autoplayer = autoplay::makeAutoplayer("careful", 3);
  int judged = 0;
  const bool ended = watchUntil(
      [&] {
        judged += watch.verdict(world) != Verdict::Moving ? 1 : 0;
        return director().isGameEnd;
      },
      5 * 60 * kSecond);
  EXPECT_TRUE(ended) << "the match never ended";
  EXPECT_EQ(judged, 0);
}

// Level 1 has both lessons, which stop the world until the careful finger has answered them.
INSTANTIATE_TEST_SUITE_P(Levels, PlayedThroughTest, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST_F(StuckWatchTest, AWorldHeldStillWithNothingToFreeItIsStuckAfterThirtySecondsOfFrames) {
  startMatchAt(3);
  runFrames(2 * kSecond);
  freeze();
  watchToTheVerdict();
  EXPECT_EQ(watch.verdict(world), Verdict::Stuck);
  const std::string report = watch.describe(world);
  EXPECT_NE(report.find("time scale 0"), std::string::npos) << report;
  EXPECT_NE(report.find("In Game Panel"), std::string::npos) << report;
  EXPECT_NE(report.find("player at"), std::string::npos) << report;
}

TEST_F(StuckWatchTest, JumpersThatOnlyBreatheStandStill) {
  // A match that never got going: the in-game panel up, the jumpers standing, the clock not running, the
  // world at full pace. Their standing poses loop on all the while.
  loadAt(3);
  ASSERT_TRUE(runFramesUntil([this] { return engine::pressButton(world, "Unlock Button"); }, kSecond));
  director().startMenuPanel->setActive(false);
  director().inGamePanel->setActive(true);
  const float before = player().anim->normalizedTime();
  watchToTheVerdict();
  EXPECT_GT(player().anim->normalizedTime(), before + 1.0f) << "the standing pose was to loop meanwhile";
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_EQ(watch.verdict(world), Verdict::Stuck);
}

TEST_F(StuckWatchTest, AJumperReachingAgainAndAgainInAFrozenWorldMovesNothing) {
  startMatchAt(3);
  runFrames(2 * kSecond);
  freeze();
  player().anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  int frame = 0;
  ASSERT_TRUE(watchUntil(
      [&] {
        if (++frame % 20 == 0) player().anim->Play(frame % 40 == 0 ? "Catch" : "Idle");
        return watch.verdict(world) != Verdict::Moving;
      },
      3 * StuckWatch::kStillFrames));
  EXPECT_EQ(watch.verdict(world), Verdict::Stuck);
}

TEST_F(StuckWatchTest, AWaitOnTheStartMenuIsTheMenus) {
  loadAt(3);
  ASSERT_TRUE(runFramesUntil([this] { return engine::pressButton(world, "Unlock Button"); }, kSecond));
  watchToTheVerdict();
  EXPECT_EQ(watch.verdict(world), Verdict::MenuWaits);
}

TEST_F(StuckWatchTest, AWaitOnThePauseMenuIsTheMenus) {
  startMatchAt(3);
  runFrames(kSecond);
  ASSERT_TRUE(engine::pressButton(world, "Pause Button"));
  watchToTheVerdict();
  EXPECT_EQ(watch.verdict(world), Verdict::MenuWaits);
}

TEST_F(StuckWatchTest, ALessonHoldingTheWorldForItsAnswerWaitsForThePlayer) {
  // A fresh store at level 1: the first lesson stops the world on the way up and shows its hin
  startMatchAt(1);
  ASSERT_TRUE(runFramesUntil([this] { return world.time.timeScale == 0.0f; }, 30 * kSecond)) << "no lesson came";
  watchToTheVerdict();
  EXPECT_EQ(watch.verdict(world), Verdict::LessonWaits);
}

struct Change {
  const char* name;
  std::function<void(game_flow::GameManager&, engine::World&)> make;
  bool seen;
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

class ChangeTest : public StuckWatchTest, public testing::WithParamInterface<Change> {};

TEST_P(ChangeTest, WhatAPlayerSeesChangeStartsTheCountAgainAndWhatTheEyeCannotSeeDoesNot) {
  startMatchAt(3);
  runFrames(2 * kSecond);
  freeze();
  watchFrames(600);
  ASSERT_GE(watch.stillFrames(), 590) << "the frozen world was to stand still";
  GetParam().make(director(), world);
  watchFrames(1);
  if (GetParam().seen) {
    EXPECT_EQ(watch.stillFrames(), 0);
  } else {
    EXPECT_GT(watch.stillFrames(), 590);
  }
}

void movePlayer(game_flow::GameManager& director, float metres) {
  engine::Transform& player = director.playerManager->transform();
  engine::Vector3 at = player.position();
  at.x += metres;
  player.setPosition(at);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeTest,
    testing::Values(
        Change{"PlayerMoves2cm", [](game_flow::GameManager& d, engine::World&) { movePlayer(d, 0.02f); }, true},
        Change{"PlayerMoves1mm", [](game_flow::GameManager& d, engine::World&) { movePlayer(d, 0.001f); }, false},
        Change{"APanelComesUp", [](game_flow::GameManager& d, engine::World&) { d.loseMenuPanel->setActive(true); },
               true},
        Change{"TheWorldRunsSlowly", [](game_flow::GameManager&, engine::World& w) { w.time.timeScale = 0.3f; }, true},
        Change{"TheClockShowsHalfASecondLess", [](game_flow::GameManager& d, engine::World&) { d.currentTime -= 0.5f; },
               true},
        Change{"ThePlayersPoseChangesInTheFrozenWorld",
               [](game_flow::GameManager& d, engine::World&) { d.playerManager->anim->Play("Catch"); }, false}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
