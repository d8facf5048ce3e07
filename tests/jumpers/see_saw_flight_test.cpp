// The see-saw under the jumpers: a take-off while the plank tips still rises to its height point and no
// higher, the jumpers stay over their ends, and the autoplayer's careful finger flies a clean jump.
#include <gtest/gtest.h>

#include "autoplay/autoplayer.h"
#include "support/jumper_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

class SeeSawFlightTest : public jumper_testing::JumperTest {
 protected:
  SeeSawFlightTest() {
    showJumpers();
    runFrames(3);
    keys::write(keys::LEVEL, 2);
  }

  // The AI lands cleanly: the plank, still tipped down on the player's side from the player's own
  // landing, swings over and the player takes off at once from the rising end.
  void aiHandsOver() {
    parts.swing->transform().setRotation(player->targetRotation->transform().rotation());
    runFor(0.5f);
    ai->aiTurn = true;
    ai->anim->Play("Landing");
    touch(*ai, *parts.swing);
    ASSERT_EQ(ai->pointIndex, 1);
  }

  float peakOfThePlayersFlight() {
    float peak = player->transform().position().y;
    runUntil(
        [&] {
          peak = std::max(peak, player->transform().position().y);
          return player->rb->velocity().y < -1.0f;
        },
        4.0f);
    return peak;
  }
};

TEST_F(SeeSawFlightTest, ATakeOffWhileThePlankTipsRisesToTheHeightPoint) {
  for (int flight = 0; flight < 3; ++flight) {
    aiHandsOver();
    const float point = player->currentPoint.y;
    EXPECT_NEAR(peakOfThePlayersFlight(), point, 0.02f * point) << "flight " << flight + 1;
    ASSERT_TRUE(runUntil([&] { return player->isGrounded; }, 4.0f));
    ai->pointIndex = 0;
    player->playerTurn = false;
    runFor(2.5f);
  }
}

TEST_F(SeeSawFlightTest, TheJumpersStayOverTheirEndsOfThePlank) {
  for (int flight = 0; flight < 4; ++flight) {
    aiHandsOver();
    ASSERT_TRUE(runUntil([&] { return player->playerTurn; }, 1.0f));
    ASSERT_TRUE(runUntil([&] { return player->isGrounded; }, 4.0f));
    ai->pointIndex = 0;
    player->playerTurn = false;
    runFor(2.5f);
  }
  EXPECT_NEAR(player->transform().position().x, -3.5f, 0.01f);
  EXPECT_NEAR(player->transform().position().z, 0.0f, 0.01f);
  EXPECT_NEAR(ai->transform().position().x, 3.5f, 0.01f);
}

TEST_F(SeeSawFlightTest, ASidewaysPushIsTakenBackAtTheNextStep) {
  player->rb->setVelocity({4.0f, 6.0f, -2.0f});
  runFor(0.1f);
  EXPECT_EQ(player->rb->velocity().x, 0.0f);
  EXPECT_EQ(player->rb->velocity().z, 0.0f);
  EXPECT_NEAR(player->transform().position().x, -3.5f, 1e-4f);
}

TEST_F(SeeSawFlightTest, TheCarefulFingerScoresMovesAndLandsCleanly) {
  engine::Input::install(world, autoplay::makeAutoplayer("careful", 7));
  for (int flight = 0; flight < 3; ++flight) {
    const int before = player->playerHiddenScore;
    player->Jump(1000.0f);
    ASSERT_TRUE(runUntil([&] { return player->playerTurn; }, 1.0f));
    ASSERT_TRUE(runUntil([&] { return !player->playerTurn; }, 5.0f));
    EXPECT_FALSE(player->isFailed) << "flight " << flight + 1;
    // At least two moves (10 each before the lessons are done) fit even the short first flights.
    EXPECT_GE(player->playerHiddenScore - before, 20) << "flight " << flight + 1;
    ai->pointIndex = 0;
    runFor(0.5f);
  }
}

TEST(Autoplayer, KnowsItsFourModesOnly) {
  for (const char* mode : {"careful", "greedy", "random", "idle"}) EXPECT_NE(autoplay::makeAutoplayer(mode, 1), nullptr) << mode;
  for (const char* mode : {"", "Careful", "lazy"}) EXPECT_EQ(autoplay::makeAutoplayer(mode, 1), nullptr) << mode;
}

}  // namespace
