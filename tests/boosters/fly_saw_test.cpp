// The fly saw as a jumper meets it: the world its approach slowed and the camera it widened
// (booster_approach_test.cpp) come back to normal at the contact, and a landing on the board throws the
// jumper back up and ends the saw a second later, while meeting it in the body of a move breaks it and the
// jump with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "boosters/fly_saw_controller.h"
#include "engine/animation/animation.h"
#include "jumpers/move_catalogue.h"
#include "scene/match/match_values.h"
#include "support/booster_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

using boosters::FlySawController;
using jumpers::states::kIdle;
using jumpers::states::kLanding;
using presentation::CameraScript;

enum class Side { Player, AI };
// Where a jumper is in its state machine: a pose that is no move (Idle, Landing), or a move's opening,
// body or closing, as the move's clip events mark them.
enum class Phase { Pose, Opening, Body, Closing };

// The board's half thickness: a jumper's feet this far over the saw's origin stand on it.
constexpr float kBoardTop = 0.09f;

class FlySawTest : public booster_testing::BoosterTest {
 protected:
  FlySawTest() {
    showJumpers();
    runFrames(2);
    // The match hands its launch strength along with every turn, and the AI's bounce is a share of it.
    ai->force = scene::match_values::kForce;
    // Left to its dice the AI spoils every booster in this scene; here the tests choose its state.
    parts.aiBehaviourController->isBoosterFail = false;
  }

  engine::Behaviour& jumperOf(Side side) {
    if (side == Side::Player) return *player;
    return *ai;
  }
  engine::Animator& animOf(Side side) const { return side == Side::Player ? *player->anim : *ai->anim; }
  engine::Rigidbody& bodyOf(Side side) { return side == Side::Player ? *player->rb : *ai->rb; }
  bool failed(Side side) const { return side == Side::Player ? player->isFailed : ai->isFailed; }

  // A saw hung in the side's lane for a flight whose top is 20: between 6 and 12 up.
  engine::GameObject& hangSaw(Side side) {
    boosters::BoosterSpawner& spawner =
        side == Side::Player ? static_cast<boosters::BoosterSpawner&>(*boosters.playerSpawner) : *boosters.aiSpawner;
    return spawn(spawner, boosters::kFlySawMode, 20.0f);
  }

  // What happened when the jumper reached the saw.
  struct Meeting {
    bool met = false;      // the board bounced or broke
    bool broken = false;   // "Broken Fly Saw" appeared
    bool slowed = false;   // the approach slowed the world before the contact
    float rise = -100.0f;  // the jumper's fastest upward speed in the 0.3 s after the contact
    std::string metIn;     // the jumper's state in the physics step of the contact
    Phase phase = Phase::Pose;
  };

  // Runs until the jumper has met the saw, then 0.3 s more. The state and phase are read before each frame:
  // the frame's physics steps run before anything else changes them.
  Meeting meet(Side side, engine::GameObject& saw) {
    Meeting meeting;
    const engine::Handle<engine::Animation> board = saw.getComponent<engine::Animation>();
    meeting.met = runUntil(
        [&] {
          meeting.broken = world.findByName("Broken Fly Saw") != nullptr;
          if (meeting.broken || (board && board->isPlaying(FlySawController::kBounceClip))) return true;
          meeting.slowed = meeting.slowed || world.time.timeScale < 1.0f;
          meeting.metIn = animOf(side).currentStateName();
          meeting.phase = phaseOf(side);
          return false;
        },
        5.0f);
    runUntil(
        [&] {
          meeting.broken = meeting.broken || world.findByName("Broken Fly Saw") != nullptr;
          meeting.rise = std::max(meeting.rise, bodyOf(side).velocity().y);
          return false;
        },
        0.3f);
    return meeting;
  }

  Phase phaseOf(Side side) const {
    const bool opening = side == Side::Player ? player->isStarting : ai->starting();
    const bool closing = side == Side::Player ? player->finishing() : ai->finishing();
    if (opening) return Phase::Opening;
    if (closing) return Phase::Closing;
    return jumpers::moveByStateName(animOf(side).currentStateName()) != nullptr ? Phase::Body : Phase::Pose;
  }
};

// ---------------------------------------------------------------- the contact

TEST_F(FlySawTest, ThePlayersLandingRestoresTimeAndCameraTeachesTheLessonAndEndsTheSawASecondLater) {
  engine::GameObject& saw = hangSaw(Side::Player);
  engine::GameObject& hint = world.createObject("Land On Airboard Text");
  dropOnto(*player, saw, 6.0f, 2.0f);
  player->anim->Play(kLanding);
  runFrames(1);
  ASSERT_EQ(world.time.timeScale, 0.3f);
  // Whatever held the player's jumper during the approach, the landing hands it back.
  player->setEnabled(false);

  const Meeting meeting = meet(Side::Player, saw);
  ASSERT_TRUE(meeting.met);
  EXPECT_FALSE(meeting.broken);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_FALSE(camera->isZooming);
  EXPECT_EQ(camera->zoom, CameraScript::kZoomNormal);
  EXPECT_EQ(keys::read(keys::TUTORIAL_5), 1);
  EXPECT_TRUE(player->enabled());
  EXPECT_FALSE(hint.activeSelf());

  // The contact was 0.3 s ago: the saw stays until a second after it.
  runFor(0.55f);
  EXPECT_NE(world.findByName("Fly Saw"), nullptr);
  EXPECT_TRUE(runUntilGone("Fly Saw", 0.3f));
}

// ---------------------------------------------------------------- push or hit

struct Contact {
  const char* name;
  Side side;
  std::string_view state;
  float at;   // normalized time in the state when the jumper is dropped
  int level;  // the player's level, 0 for none kept
  std::string_view metIn;
  Phase phase;
  bool pushed;
};

void PrintTo(const Contact& c, std::ostream* out) { *out << c.name; }

class FlySawContactTest : public FlySawTest, public testing::WithParamInterface<Contact> {};

TEST_P(FlySawContactTest, ALandingIsThrownBackUpAndTheBodyOfAMoveBreaksTheSaw) {
  const Contact& c = GetParam();
  if (c.level != 0) keys::write(keys::LEVEL, c.level);
  engine::GameObject& saw = hangSaw(c.side);
  // Dropped a hand's breadth over the board, so it is met within the first tenth of a second of the move.
  dropOnto(jumperOf(c.side), saw, kBoardTop + 0.25f, 5.0f);
  animOf(c.side).Play(c.state, c.at);
  // The player's moves play only while the finger is down.
  finger->held = c.side == Side::Player && jumpers::moveByStateName(c.state) != nullptr;

  const Meeting meeting = meet(c.side, saw);
  ASSERT_TRUE(meeting.met);
  ASSERT_EQ(meeting.metIn, c.metIn);
  ASSERT_EQ(meeting.phase, c.phase);
  // Landed on or hit, the saw gives back the time and the camera that its approach took.
  ASSERT_TRUE(meeting.slowed);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_FALSE(camera->isZooming);
  EXPECT_EQ(camera->zoom, CameraScript::kZoomNormal);
  if (c.pushed) {
    EXPECT_FALSE(meeting.broken);
    EXPECT_GT(meeting.rise, 10.0f) << "thrown back up";
    EXPECT_FALSE(failed(c.side));
    EXPECT_NE(world.findByName("Fly Saw"), nullptr) << "a landed-on saw ends a second later";
  } else {
    EXPECT_TRUE(meeting.broken);
    EXPECT_LT(meeting.rise, 1.0f) << "no push";
    EXPECT_TRUE(failed(c.side));
    EXPECT_EQ(animOf(c.side).currentStateName(), jumpers::states::kFlySawFail);
    EXPECT_EQ(world.findByName("Fly Saw"), nullptr) << "a hit saw goes at once";
  }
}

// Twist opens until 0.1 s and closes from 0.85 s of its 1.05 s; dropped at 0.8 it closes 0.01 s later. A
// jumper falling in Idle readies itself for the landing before it reaches the board. The fourth level
// forgives the player a saw met in any state; it does not forgive the AI.
INSTANTIATE_TEST_SUITE_P(
    FlySaw, FlySawContactTest,
    testing::Values(
        Contact{"PlayerLanding", Side::Player, kLanding, 0.0f, 0, kLanding, Phase::Pose, true},
        Contact{"PlayerFallingIdle", Side::Player, kIdle, 0.0f, 0, kLanding, Phase::Pose, true},
        Contact{"PlayerTwistOpening", Side::Player, "Twist", 0.0f, 0, "Twist", Phase::Opening, true},
        Contact{"PlayerTwistBody", Side::Player, "Twist", 0.5f, 0, "Twist", Phase::Body, false},
        Contact{"PlayerTwistClosing", Side::Player, "Twist", 0.8f, 0, "Twist", Phase::Closing, true},
        Contact{"PlayerTwistBodyOnTheFourthLevel", Side::Player, "Twist", 0.5f, 4, "Twist", Phase::Body, true},
        Contact{"PlayerTwistBodyOnTheFifthLevel", Side::Player, "Twist", 0.5f, 5, "Twist", Phase::Body, false},
        Contact{"AILanding", Side::AI, kLanding, 0.0f, 0, kLanding, Phase::Pose, true},
        Contact{"AIFallingIdle", Side::AI, kIdle, 0.0f, 0, kLanding, Phase::Pose, true},
        Contact{"AITwistOpening", Side::AI, "Twist", 0.0f, 0, "Twist", Phase::Opening, true},
        Contact{"AITwistBody", Side::AI, "Twist", 0.5f, 0, "Twist", Phase::Body, false},
        Contact{"AIFlipRightBody", Side::AI, "Flip Right", 0.5f, 0, "Flip Right", Phase::Body, false},
        Contact{"AITwistClosing", Side::AI, "Twist", 0.8f, 0, "Twist", Phase::Closing, true},
        Contact{"AITwistBodyOnTheFourthLevel", Side::AI, "Twist", 0.5f, 4, "Twist", Phase::Body, false}),
    [](const testing::TestParamInfo<Contact>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- how hard the push is

struct Bounce {
  const char* name;
  Side side;
  float force;  // the launch strength handed along to the AI
  float speed;  // m/s gained on the 1 kg body in the one 0.02 s step the push lasts
};

void PrintTo(const Bounce& c, std::ostream* out) { *out << c.name; }

class FlySawBounceTest : public FlySawTest, public testing::WithParamInterface<Bounce> {};

TEST_P(FlySawBounceTest, TheBounceIsOneStepOfForceForTheAIAShareOfTheForceHandedAlong) {
  const Bounce& b = GetParam();
  ai->force = b.force;
  engine::GameObject& saw = hangSaw(b.side);
  dropOnto(jumperOf(b.side), saw, kBoardTop + 0.25f, 5.0f);
  animOf(b.side).Play(kLanding);
  const Meeting meeting = meet(b.side, saw);
  ASSERT_TRUE(meeting.met);
  EXPECT_NEAR(meeting.rise, b.speed, 0.5f);
}

// The player's push is a fixed 1000 N; the AI's is 0.7 of what the match hands along.
INSTANTIATE_TEST_SUITE_P(FlySaw, FlySawBounceTest,
                         testing::Values(Bounce{"Player", Side::Player, 0.0f, 1000.0f * 0.02f},
                                         Bounce{"AIWithTheMatchForce", Side::AI, 1000.0f, 700.0f * 0.02f},
                                         Bounce{"AIWithHalfOfIt", Side::AI, 500.0f, 350.0f * 0.02f}),
                         [](const testing::TestParamInfo<Bounce>& info) { return std::string(info.param.name); });

}  // namespace
