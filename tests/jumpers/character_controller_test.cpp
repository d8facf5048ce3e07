// The acrobat's shipped animation controller, played on the real rig: what each trigger leads to, the
// phases every move reports to the jumpers, the acts' ends, and the clip timings the flights rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_files.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "jumpers/move_catalogue.h"
#include "scene/jumpers/acrobat_rig.h"
#include "support/test_world.h"

namespace {

using engine::Animator;

const std::string kControllerPath = std::string(SEESAW_SOURCE_ASSETS) + "/animation/character.controller.json";

engine::Loaded<engine::AnimatorController> loadShipped() { return engine::loadAnimatorController(kControllerPath); }

// Every operation the character clips may call, noted with the game time it arrived at.
class ClipReceiver : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  struct Received {
    std::string call;
    std::string arg;
    double time;
  };

  const engine::CallTable& calls() const override {
    static const auto table = engine::CallTable::of<ClipReceiver>({
        {"ExecuteJump", &ClipReceiver::ExecuteJump},
        {"UnlockJump", &ClipReceiver::UnlockJump},
        {"AcrobatStarting", &ClipReceiver::AcrobatStarting},
        {"AcrobatStarted", &ClipReceiver::AcrobatStarted},
        {"EndAnimation", &ClipReceiver::EndAnimation},
        {"FinishAnimation", &ClipReceiver::FinishAnimation},
        {"PauseAnimation", &ClipReceiver::PauseAnimation},
        {"Test", &ClipReceiver::Test},
        {"ResetState", &ClipReceiver::ResetState},
        {"ResumeJump", &ClipReceiver::ResumeJump},
        {"DisplayFartSmoke", &ClipReceiver::DisplayFartSmoke},
        {"ProcesAfterFun", &ClipReceiver::ProcesAfterFun},
    });
    return table;
  }

  void ExecuteJump() { note("ExecuteJump"); }
  void UnlockJump() { note("UnlockJump"); }
  void AcrobatStarting() { note("AcrobatStarting"); }
  void AcrobatStarted() { note("AcrobatStarted"); }
  void EndAnimation() { note("EndAnimation"); }
  void FinishAnimation() { note("FinishAnimation"); }
  void PauseAnimation() { note("PauseAnimation"); }
  void Test() { note("Test"); }
  void ResetState() { note("ResetState"); }
  void ResumeJump() { note("ResumeJump"); }
  void DisplayFartSmoke() { note("DisplayFartSmoke"); }
  void ProcesAfterFun(std::string fun) { note("ProcesAfterFun", std::move(fun)); }

  // The calls received, in order, keeping only the named ones.
  std::vector<std::string> only(const std::vector<std::string>& names) const {
    std::vector<std::string> kept;
    for (const Received& r : received) {
      if (std::find(names.begin(), names.end(), r.call) != names.end()) kept.push_back(r.call);
    }
    return kept;
  }
  const Received* first(const std::string& call) const {
    for (const Received& r : received) {
      if (r.call == call) return &r;
    }
    return nullptr;
  }

  std::vector<Received> received;

 private:
  void note(std::string call, std::string arg = {}) {
    received.push_back({std::move(call), std::move(arg), engine::World::current().time.time});
  }
};

constexpr float kFrame = 1.0f / 60.0f;

// An acrobat rig under a root that carries the clip receiver and the shipped controller.
class CharacterTest : public testing_support::WorldTest {
 protected:
  CharacterTest() {
    engine::installAnimation(world);
    if (!loaded) ADD_FAILURE() << loaded.error;
    engine::GameObject& root = scene::buildAcrobatRig(world, "Player", "Player Costume");
    receiver = &root.addComponent<ClipReceiver>();
    anim = &root.addComponent<Animator>(loaded.value);
  }

  // Runs frames until `done` holds or `seconds` of game time have passed; false if it never held.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame * kFrame < seconds; ++frame) {
      if (done()) return true;
      runFrames(1);
    }
    return done();
  }

  // Puts the character in `state` and lets one frame pass there, with nothing received yet.
  void settleIn(const std::string& state) {
    anim->Play(state);
    runFrames(1);
    receiver->received.clear();
  }

  engine::Loaded<engine::AnimatorController> loaded = loadShipped();
  ClipReceiver* receiver = nullptr;
  Animator* anim = nullptr;
};

const std::vector<std::string> kFunStates = {"Zombie",      "Spiderman", "Skeleton", "Velmo",
                                             "Superman",    "Balloon",   "Wing Fly", "Zorvel Kast",
                                             "Robat Dance", "Fart",      "Pee",      "Booty Show"};

const std::vector<std::string> kPhaseEvents = {"AcrobatStarting", "AcrobatStarted", "EndAnimation", "FinishAnimation"};

std::string testName(std::string name) {
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

// ---------------------------------------------------------------- the files

TEST(CharacterControllerFileTest, LoadsWithEveryStateTheJumpersNameAndOnlyBonesTheRigHas) {
  const auto loaded = loadShipped();
  ASSERT_TRUE(loaded) << loaded.error;
  const engine::AnimatorController& controller = *loaded.value;
  EXPECT_EQ(controller.defaultState, jumpers::states::kIdle);

  std::vector<std::string_view> named = {jumpers::states::kSeeSawFail, jumpers::states::kFlySawFail,
                                         jumpers::states::kWin};
  named.insert(named.end(), jumpers::kNonMoveStates.begin(), jumpers::kNonMoveStates.end());
  for (const jumpers::Move& move : jumpers::allMoves()) named.push_back(move.stateName);
  for (std::string_view state : named) EXPECT_GE(controller.findState(state), 0) << state;

  for (std::string_view trigger :
       {jumpers::triggers::kJump, jumpers::triggers::kIdle, jumpers::triggers::kLanding, jumpers::triggers::kCatch}) {
    EXPECT_GE(controller.findTrigger(trigger), 0) << trigger;
  }
  for (const std::string& bone : controller.clips.bones) {
    EXPECT_NE(std::find(scene::kAcrobatBones.begin(), scene::kAcrobatBones.end(), bone), scene::kAcrobatBones.end())
        << "a clip moves \"" << bone << "\", which the rig does not have";
  }
}

// A move's clip as the jumpers time it: seconds from the move's start to each phase event.
struct Phases {
  float opening;
  float body;
  float closing;
  float length;
};

Phases phasesOf(const engine::AnimationClip& clip) {
  auto at = [&](const std::string& call) {
    for (const engine::AnimationEvent& event : clip.events) {
      if (event.call == call) return event.time;
    }
    ADD_FAILURE() << clip.name << " raises no " << call;
    return 0.0f;
  };
  return {at("AcrobatStarted") - at("AcrobatStarting"), at("EndAnimation") - at("AcrobatStarted"),
          at("FinishAnimation") - at("EndAnimation"), clip.length};
}

TEST(CharacterControllerFileTest, MovesFitOneToFourToAFlightWithTheBodyTheLongestPhase) {
  const auto loaded = loadShipped();
  ASSERT_TRUE(loaded) << loaded.error;
  for (const jumpers::Move& move : jumpers::allMoves()) {
    SCOPED_TRACE(move.stateName);
    const int state = loaded.value->findState(move.stateName);
    ASSERT_GE(state, 0);
    const Phases phases = phasesOf(loaded.value->clipOf(state));
    EXPECT_GE(phases.length, 0.8f);
    EXPECT_LE(phases.length, 1.4f);
    EXPECT_GT(phases.body, phases.opening);
    EXPECT_GT(phases.body, phases.closing);
    EXPECT_GE(phases.opening, 0.1f - 1e-4f);
    EXPECT_LE(phases.opening, 0.15f + 1e-4f);
  }
  // The AI's planned crash fires "twist" about 0.3 s above the see-saw: the landing must fall in its body.
  const Phases twist = phasesOf(loaded.value->clipOf(loaded.value->findState("Twist")));
  EXPECT_LE(twist.opening, 0.1f + 1e-4f);
  EXPECT_GE(twist.opening + twist.body, 0.3f + 0.2f);
}

// ---------------------------------------------------------------- triggers

struct MoveFrom {
  const jumpers::Move* move;
  const char* from;
};

void PrintTo(const MoveFrom& c, std::ostream* out) { *out << c.move->stateName << " from " << c.from; }

std::vector<MoveFrom> everyMoveFromEveryStartingPose() {
  std::vector<MoveFrom> cases;
  for (const jumpers::Move& move : jumpers::allMoves()) {
    for (const char* from : {"Idle", "Jump", "Landing"}) cases.push_back({&move, from});
  }
  return cases;
}

class MoveTriggerTest : public CharacterTest, public ::testing::WithParamInterface<MoveFrom> {};

// Idle in the air, the take-off (the AI starts its first move there) and the landing pose (the player may
// start a move while coming down).
TEST_P(MoveTriggerTest, StartsItsMoveFromEachPoseAJumperStartsMovesIn) {
  const MoveFrom& c = GetParam();
  settleIn(c.from);
  anim->SetTrigger(c.move->trigger);
  runFrames(1);
  EXPECT_EQ(anim->currentStateName(), c.move->stateName);
  EXPECT_EQ(receiver->only({"AcrobatStarting"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTriggerTest, ::testing::ValuesIn(everyMoveFromEveryStartingPose()),
                         [](const auto& info) {
                           return testName(std::string(info.param.move->stateName) + "_from_" + info.param.from);
                         });

TEST_F(CharacterTest, AMoveAskedForDuringAnotherStartsOnlyWhenThatOneHasFinished) {
  settleIn("Idle");
  anim->SetTrigger("spin_left");
  ASSERT_TRUE(runUntil([&] { return receiver->first("EndAnimation") != nullptr; }, 2.0f));
  // The AI asks for its next move at EndAnimation, in the closing phase of the running one.
  anim->SetTrigger("flip_right");
  runFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Spin Left");
  ASSERT_TRUE(runUntil([&] { return anim->currentStateName() == "Flip Right"; }, 1.0f));
  const std::vector<std::string> expected = {"AcrobatStarting", "AcrobatStarted", "EndAnimation", "FinishAnimation",
                                             "AcrobatStarting"};
  EXPECT_EQ(receiver->only(kPhaseEvents), expected);
}

TEST_F(CharacterTest, TheTakeOffLaunchesInTheFrameItStartsAndIdleEndsIt) {
  settleIn("Idle");
  anim->SetTrigger("jump");
  runFrames(1);
  // Off its turn the player is put back into Idle every frame, so the launch cannot wait for a later one.
  EXPECT_EQ(anim->currentStateName(), "Jump");
  const std::vector<std::string> launched = {"ExecuteJump", "UnlockJump"};
  EXPECT_EQ(receiver->only(launched), launched);
  anim->SetTrigger("idle");
  runFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(CharacterTest, TheTakeOffStartsFromAnyState) {
  for (const char* from : {"Idle", "Landing", "Spin Left", "Zombie", "Lose"}) {
    SCOPED_TRACE(from);
    settleIn(from);
    anim->SetTrigger("jump");
    runFrames(1);
    EXPECT_EQ(anim->currentStateName(), "Jump");
  }
}

TEST_F(CharacterTest, LandingIsHeldUntilTheJumperLandsAndCatchReturnsToIdle) {
  for (const char* from : {"Idle", "Jump"}) {
    SCOPED_TRACE(from);
    settleIn(from);
    anim->SetTrigger("landing");
    runFrames(1);
    EXPECT_EQ(anim->currentStateName(), "Landing");
    runFrames(300);
    EXPECT_EQ(anim->currentStateName(), "Landing");
  }
  settleIn("Idle");
  anim->SetTrigger("catch");
  runFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Catch");
  EXPECT_TRUE(runUntil([&] { return anim->currentStateName() == "Idle"; }, 2.0f));
}

// A fall, a saw hit or the end of the match lasts as long as the jumper needs it: until it lands or the
// scene ends, whatever the jumpers fire meanwhile.
TEST_F(CharacterTest, FailAndEndOfMatchStatesLastAndIgnoreTheAirTriggers) {
  for (const char* state : {"See Saw Fail", "Fly Saw Fail", "Win", "Lose"}) {
    SCOPED_TRACE(state);
    settleIn(state);
    runFrames(600);
    for (const char* trigger : {"idle", "landing", "twist"}) anim->SetTrigger(trigger);
    runFrames(2);
    EXPECT_EQ(anim->currentStateName(), state);
    for (const char* trigger : {"idle", "landing", "twist"}) anim->ResetTrigger(trigger);
  }
}

// ---------------------------------------------------------------- move events

class MoveClipTest : public CharacterTest, public ::testing::WithParamInterface<const jumpers::Move*> {};

TEST_P(MoveClipTest, RaisesItsFourPhasesInOrderWithTheBodyLongestThenReturnsToIdle) {
  const jumpers::Move& move = *GetParam();
  settleIn("Idle");
  anim->SetTrigger(move.trigger);
  ASSERT_TRUE(runUntil([&] { return receiver->first("FinishAnimation") != nullptr; }, 2.0f));
  EXPECT_EQ(receiver->only(kPhaseEvents), kPhaseEvents);
  const double starting = receiver->first("AcrobatStarting")->time;
  const double started = receiver->first("AcrobatStarted")->time;
  const double ended = receiver->first("EndAnimation")->time;
  const double finished = receiver->first("FinishAnimation")->time;
  EXPECT_GT(ended - started, started - starting);
  EXPECT_GT(ended - started, finished - ended);
  // The unlock showcase lets its character fall again once the move is over.
  const std::vector<std::string> ending = {"FinishAnimation", "ResetState"};
  EXPECT_EQ(receiver->only(ending), ending);
  runFrames(1);
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

std::vector<const jumpers::Move*> everyMove() {
  std::vector<const jumpers::Move*> moves;
  for (const jumpers::Move& move : jumpers::allMoves()) moves.push_back(&move);
  return moves;
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveClipTest, ::testing::ValuesIn(everyMove()),
                         [](const auto& info) { return testName(std::string(info.param->stateName)); });

TEST_F(CharacterTest, TheTutorialSampleMovePausesInItsBodyAndReportsTheLessonAfterItEnds) {
  settleIn("Idle");
  anim->SetTrigger("fly");
  ASSERT_TRUE(runUntil([&] { return receiver->first("Test") != nullptr; }, 2.0f));
  const std::vector<std::string> expected = {"AcrobatStarted", "PauseAnimation", "EndAnimation", "FinishAnimation",
                                             "Test"};
  EXPECT_EQ(receiver->only({"AcrobatStarted", "PauseAnimation", "EndAnimation", "FinishAnimation", "Test"}), expected);
}

// ---------------------------------------------------------------- fun acts

class FunClipTest : public CharacterTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FunClipTest, EndsTheActWithItsFunNameOrAReplayAfterLettingTheShowcaseFall) {
  const std::string& fun = GetParam();
  settleIn(fun);
  ASSERT_TRUE(runUntil([&] { return anim->currentStateName() == "Idle"; }, 4.0f));
  ASSERT_FALSE(receiver->received.empty());
  const ClipReceiver::Received& last = receiver->received.back();
  EXPECT_EQ(last.call, "ProcesAfterFun");
  // The shake is the one act that plays twice: its end asks for the replay.
  EXPECT_EQ(last.arg, fun == "Booty Show" ? "Double" : fun);
  const std::vector<std::string> order = {"ResumeJump", "ResetState", "ProcesAfterFun"};
  EXPECT_EQ(receiver->only(order), order);
  EXPECT_EQ(receiver->first("DisplayFartSmoke") != nullptr, fun == "Fart");
}

INSTANTIATE_TEST_SUITE_P(Acts, FunClipTest, ::testing::ValuesIn(kFunStates),
                         [](const auto& info) { return testName(info.param); });

TEST_F(CharacterTest, TheFartSmokeComesMidAct) {
  settleIn("Fart");
  ASSERT_TRUE(runUntil([&] { return receiver->first("ProcesAfterFun") != nullptr; }, 4.0f));
  const double smoke = receiver->first("DisplayFartSmoke")->time - receiver->first("ResumeJump")->time;
  const double end = receiver->first("ProcesAfterFun")->time - receiver->first("ResumeJump")->time;
  EXPECT_GT(smoke, 0.25 * end);
  EXPECT_LT(smoke, 0.75 * end);
}

}  // namespace
