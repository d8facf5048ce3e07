// The player's turn and landings: the turn flag half a second after take-off, which landings hand the turn
// to the AI and which break the see-saw, and what a flying saw does.
#include <gtest/gtest.h>

#include "engine/mesh_shape.h"
#include "engine/physics/collider.h"
#include "jumpers/move_catalogue.h"
#include "support/jumper_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

class PlayerTurnTest : public jumper_testing::JumperTest {
 protected:
  PlayerTurnTest() {
    showJumpers();
    // Long enough for a physics step: both jumpers then stand on the see-saw.
    runFrames(3);
  }
};

TEST_F(PlayerTurnTest, TheTurnBeginsHalfASecondAfterTakeOffAndContactsBeforeItAreIgnored) {
  player->Jump(1000.0f);
  ASSERT_TRUE(runUntil([&] { return player->rb->velocity().y > 0.0f; }, 0.5f));
  const double takeOff = world.time.time;

  touch(*player, *parts.swing);
  EXPECT_EQ(player->impacts(), 0);
  EXPECT_EQ(player->pointIndex, 0);

  runFor(0.45f - static_cast<float>(world.time.time - takeOff));
  EXPECT_FALSE(player->playerTurn);
  runFor(0.1f);
  EXPECT_TRUE(player->playerTurn);

  touch(*player, *parts.swing);
  EXPECT_EQ(player->impacts(), 1);
}

// What a contact with the see-saw does, by the pose and the moment the player touches it in.
enum class Outcome { HandOver, Fail, Nothing };

struct LandingCase {
  const char* name;
  std::string_view state;
  bool opening = false;  // in the opening phase of the move
  bool closing = false;  // in its closing phase (the move has completed)
  int level = 2;
  int pointIndex = 0;
  bool matchRunning = true;
  bool playersTurn = true;
  Outcome outcome;
};

void PrintTo(const LandingCase& c, std::ostream* out) { *out << c.name; }

class PlayerLandingTest : public PlayerTurnTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(PlayerLandingTest, DecidesTheLandingByPoseAndMoment) {
  const LandingCase& c = GetParam();
  keys::write(keys::LEVEL, c.level);
  player->pointIndex = c.pointIndex;
  player->playerTurn = c.playersTurn;
  director->isStarted = c.matchRunning;
  player->anim->Play(c.state);
  if (c.opening) player->AcrobatStarting();
  if (c.closing) player->EndAnimation();

  touch(*player, *parts.swing);

  const bool handedOver = player->pointIndex == c.pointIndex + 1;
  EXPECT_EQ(handedOver, c.outcome == Outcome::HandOver);
  EXPECT_EQ(player->isFailed, c.outcome == Outcome::Fail);
  if (c.outcome == Outcome::HandOver) {
    EXPECT_FALSE(player->playerTurn);
    EXPECT_TRUE(player->rotating());
    EXPECT_EQ(ai->currentPoint, ai->firstPointPattern.front()->transform().position()) << "the AI is launched";
  }
  if (c.outcome == Outcome::Fail) {
    EXPECT_FALSE(player->enabled());
    EXPECT_TRUE(logged(", Failed")) << "the match director hears of it";
    EXPECT_TRUE(parts.brokenSeesaw->activeSelf());
    EXPECT_FALSE(parts.swing->getComponent<engine::MeshShape>()->visible);
    EXPECT_FALSE(parts.playerComboPanel->activeSelf());
    EXPECT_EQ(player->anim->currentStateName(), jumpers::states::kSeeSawFail);
  } else {
    EXPECT_FALSE(parts.brokenSeesaw->activeSelf());
    EXPECT_FALSE(logged(", Failed"));
  }
}

constexpr std::string_view kMoveBody = "Pike";

INSTANTIATE_TEST_SUITE_P(
    Landings, PlayerLandingTest,
    testing::Values(
        LandingCase{"InTheLandingPose", "Landing", false, false, 2, 3, true, true, Outcome::HandOver},
        LandingCase{"InIdle", "Idle", false, false, 2, 3, true, true, Outcome::HandOver},
        LandingCase{"InTheTakeOffPose", "Jump", false, false, 2, 3, true, true, Outcome::HandOver},
        LandingCase{"InAMovesOpening", kMoveBody, true, false, 2, 3, true, true, Outcome::HandOver},
        LandingCase{"InAMovesClosing", kMoveBody, false, true, 2, 3, true, true, Outcome::HandOver},
        LandingCase{"InAMovesBody", kMoveBody, false, false, 2, 0, true, true, Outcome::Fail},
        LandingCase{"InAMovesBodyFirstLandingOfLevelOne", kMoveBody, false, false, 1, 0, true, true, Outcome::HandOver},
        LandingCase{"InAMovesBodySecondLandingOfLevelOne", kMoveBody, false, false, 1, 1, true, true, Outcome::Fail},
        LandingCase{"InIdleBeforeTheMatch", "Idle", false, false, 2, 0, false, true, Outcome::Nothing},
        LandingCase{"InTheLandingPoseBeforeTheMatch", "Landing", false, false, 2, 0, false, true, Outcome::Nothing},
        LandingCase{"InAMovesBodyBeforeTheMatch", kMoveBody, false, false, 2, 0, false, true, Outcome::Nothing},
        LandingCase{"InAMovesBodyOffTurn", kMoveBody, false, false, 2, 0, true, false, Outcome::Nothing}),
    [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// A flying saw placed in the player's way; what a contact with it does depends on the move's phase.
struct SawCase {
  const char* name;
  std::string_view state;
  bool opening = false;
  bool closing = false;
  int level = 2;
  bool hit;
};

void PrintTo(const SawCase& c, std::ostream* out) { *out << c.name; }

class FlySawTest : public PlayerTurnTest, public testing::WithParamInterface<SawCase> {
 protected:
  FlySawTest() {
    engine::GameObject& saw = world.createObject("Fly Saw");
    saw.transform().localPosition = {-3.5f, 12.0f, 0.0f};
    saw.addComponent<engine::BoxCollider>().size = {2.0f, 0.2f, 1.0f};
    this->saw = saw;
    player->brokenFlySawPrefab = [](engine::World& w) -> engine::GameObject& { return w.createObject("Broken Saw"); };
    player->playerTurn = true;
  }
  engine::Handle<engine::GameObject> saw;
};

TEST_P(FlySawTest, PushesUpInASafePoseAndHitsInAMovesBody) {
  const SawCase& c = GetParam();
  keys::write(keys::LEVEL, c.level);
  world.time.timeScale = 0.3f;
  player->anim->Play(c.state);
  if (c.opening) player->AcrobatStarting();
  if (c.closing) player->EndAnimation();

  touch(*player, *saw);
  // At time scale 0.3 a physics step of 0.02 s needs four frames.
  runFrames(5);

  if (c.hit) {
    EXPECT_TRUE(player->isFailed);
    EXPECT_FALSE(saw) << "the saw breaks";
    EXPECT_NE(world.findByName("Broken Fly Saw"), nullptr);
    EXPECT_EQ(player->anim->currentStateName(), jumpers::states::kFlySawFail);
    EXPECT_EQ(world.time.timeScale, 1.0f);
    EXPECT_FALSE(logged(", Failed")) << "a saw hit alone does not end the match";
  } else {
    EXPECT_FALSE(player->isFailed);
    EXPECT_TRUE(saw);
    // 1000 N for one 0.02 s step on the 1 kg jumper: about 20 m/s upward.
    EXPECT_GT(player->rb->velocity().y, 15.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(SawContacts, FlySawTest,
                         testing::Values(SawCase{"InTheLandingPose", "Landing", false, false, 2, false},
                                         SawCase{"InAMovesOpening", kMoveBody, true, false, 2, false},
                                         SawCase{"InAMovesClosing", kMoveBody, false, true, 2, false},
                                         SawCase{"InAMovesBodyOnLevelFour", kMoveBody, false, false, 4, false},
                                         SawCase{"InAMovesBody", kMoveBody, false, false, 2, true},
                                         SawCase{"InIdle", "Idle", false, false, 2, true}),
                         [](const testing::TestParamInfo<SawCase>& info) { return std::string(info.param.name); });

// The whole road of a landing through the real physics and clips.
class PlayerFlightTest : public PlayerTurnTest {
 protected:
  // Takes off and, if asked, starts a move as the turn begins and lets go of it `holdSeconds` later.
  void fly(float holdSeconds) {
    player->Jump(1000.0f);
    ASSERT_TRUE(runUntil([&] { return player->playerTurn; }, 1.0f));
    if (holdSeconds > 0.0f) {
      finger->held = true;
      runFor(holdSeconds);
      finger->held = false;
    }
    runUntil([&] { return player->isGrounded || player->isFailed; }, 5.0f);
  }
};

TEST_F(PlayerFlightTest, AFlightWithoutAMoveLandsCleanlyAndLaunchesTheAI) {
  keys::write(keys::LEVEL, 2);
  fly(0.0f);
  EXPECT_FALSE(player->isFailed);
  EXPECT_EQ(player->pointIndex, 1);
  runFor(0.3f);
  EXPECT_GT(ai->rb->velocity().y, 5.0f) << "the AI took off";
}

TEST_F(PlayerFlightTest, AMoveLetGoInItsBodyBreaksTheSeeSawAtTheLanding) {
  keys::write(keys::LEVEL, 2);
  fly(0.4f);
  EXPECT_TRUE(player->isFailed);
  EXPECT_EQ(player->pointIndex, 0);
  EXPECT_TRUE(logged(", Failed"));
}

TEST_F(PlayerFlightTest, OnLevelOneTheFirstSuchLandingIsForgiven) {
  keys::write(keys::LEVEL, 1);
  fly(0.4f);
  EXPECT_FALSE(player->isFailed);
  EXPECT_EQ(player->pointIndex, 1);
}

}  // namespace
