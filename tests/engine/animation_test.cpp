// The character's animation state machine, the legacy clip player and the parabolic path follower, driven
// through real frames of a world: triggers, exit times, clip events, speeds, update modes, poses, bad files.
#include "engine/animation/animation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_files.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/parabola_controller.h"
#include "engine/log.h"
#include "support/scratch_folder.h"
#include "support/test_world.h"

namespace {

using engine::Animator;
using engine::AnimatorUpdateMode;
using engine::Vector3;

// Frames run without an explicit length last this long, so frame counts in the tests convert
// directly to clip time: 30 frames are 0.5 s, and one frame of the 0.5 s jump clip is a normalized
// time of 0.0333.
constexpr float kFrame = 1.0f / 60.0f;

// A throw-away folder for the test's animation files.
class AnimationFolder : public testing_support::ScratchFolder {
 public:
  AnimationFolder() : ScratchFolder("animation") {}

  // Writes the file and returns its full path. The stream is a temporary, so it is flushed and
  // closed at the end of its statement and a loader can read the file as soon as this returns.
  // Writing the same name again replaces the earlier text.
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path() / name) << text;
    return (path() / name).string();
  }
};

// A small character set: an idle loop, a take-off, a move that hands over to a landing, and a few extras.
const std::string kClips = R"({
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.9, "call": "Blink"}, {"time": 0.1, "call": "Breathe"}]},
    {"name": "jump", "length": 0.5, "events": [{"time": 0.25, "call": "ExecuteJump"}]},
    {"name": "spin_left", "length": 1.0,
     "events": [{"time": 0.15, "call": "AcrobatStarted"}, {"time": 0.0, "call": "AcrobatStarting"},
                {"time": 0.8, "call": "EndAnimation"}, {"time": 1.0, "call": "FinishAnimation"},
                {"time": 0.5, "call": "ProcesAfterFun", "arg": "Zombie"}],
     "tracks": {"Pelvis": {"rotation": [[0.0, 0, 0, 0], [0.5, 0, 180, 0], [1.0, 0, 360, 0]],
                           "position": [[0.0, 0, 0, 0], [0.5, 0, 0.2, 0]]}}},
    {"name": "landing", "length": 0.4, "events": [{"time": 0.0, "call": "Landed"}]},
    {"name": "wave", "length": 0.5, "loop": true, "events": [{"time": 0.25, "call": "NobodyListens"}]},
    {"name": "win", "length": 0.5},
    {"name": "pike", "length": 0.5,
     "events": [{"time": 0.25, "call": "PauseAnimation"}, {"time": 0.28, "call": "EndAnimation"}]}
  ]
})";

// The clip file is listed by bare name, so it has to lie in the same folder under exactly this
// name. No transition leads to Fast Spin, Win or Pike; tests enter them with Play. The rejection
// tests cut exact snippets out of this text and out of kClips, spaces included, so reformatting
// either makes replaced() throw.
const std::string kController = R"({
  "clips": ["character.clips.json"],
  "defaultState": "Idle",
  "triggers": ["jump", "landing", "spin_left", "wave"],
  "states": [
    {"name": "Idle", "clip": "idle"},
    {"name": "Jump", "clip": "jump", "next": "Idle"},
    {"name": "Spin Left", "clip": "spin_left", "next": "Landing"},
    {"name": "Fast Spin", "clip": "spin_left", "speed": 2.0},
    {"name": "Landing", "clip": "landing", "next": "Idle"},
    {"name": "Wave", "clip": "wave"},
    {"name": "Win", "clip": "win"},
    {"name": "Pike", "clip": "pike"}
  ],
  "transitions": [
    {"from": "Idle", "trigger": "jump", "to": "Jump"},
    {"from": "Jump", "trigger": "landing", "to": "Landing"},
    {"from": "*", "trigger": "spin_left", "to": "Spin Left"},
    {"from": "Idle", "trigger": "wave", "to": "Wave"}
  ]
})";

// The receiver of the character clips: notes each event with the time and frame it arrived in.
class Jumper : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  struct Received {
    std::string call;
    std::string arg;
    double time;
    int frame;
  };

  // Clip events reach the methods by matching the "call" text against these names, so a name must
  // be spelled alike in the clip and here. The table is built once and shared by all Jumpers.
  // "NobodyListens", which the wave clip calls, has no entry, and the test for unreceived events
  // depends on that.
  const engine::CallTable& calls() const override {
    static const auto table = engine::CallTable::of<Jumper>({
        {"ExecuteJump", &Jumper::ExecuteJump},
        {"AcrobatStarting", &Jumper::AcrobatStarting},
        {"AcrobatStarted", &Jumper::AcrobatStarted},
        {"EndAnimation", &Jumper::EndAnimation},
        {"FinishAnimation", &Jumper::FinishAnimation},
        {"ProcesAfterFun", &Jumper::ProcesAfterFun},
        {"Landed", &Jumper::Landed},
        {"Blink", &Jumper::Blink},
        {"Breathe", &Jumper::Breathe},
        {"PauseAnimation", &Jumper::PauseAnimation},
    });
    return table;
  }

  void ExecuteJump() { note("ExecuteJump"); }
  void AcrobatStarting() { note("AcrobatStarting"); }
  void AcrobatStarted() { note("AcrobatStarted"); }
  void EndAnimation() { note("EndAnimation"); }
  void FinishAnimation() { note("FinishAnimation"); }
  // The one operation that takes a string: the event's "arg" arrives as the parameter. The others
  // record an empty arg, which the argument test checks as well.
  void ProcesAfterFun(std::string fun) { note("ProcesAfterFun", std::move(fun)); }
  void Landed() { note("Landed"); }
  void Blink() { note("Blink"); }
  void Breathe() { note("Breathe"); }
  // As the tutorial does: the move stands still where the clip says.
  void PauseAnimation() {
    note("PauseAnimation");
    // This runs while the animator is still part way through a frame, and the new speed counts at
    // once: in the pike clip the event at 0.28 s must not fire in the frame that fired this one at
    // 0.25 s. It needs an Animator on the same object.
    gameObject().getComponent<Animator>()->speed = 0.0f;
  }

  std::vector<std::string> callNames() const {
    std::vector<std::string> names;
    for (const Received& r : received) names.push_back(r.call);
    return names;
  }
  int count(const std::string& call) const {
    int n = 0;
    for (const Received& r : received) n += r.call == call ? 1 : 0;
    return n;
  }

  // In order of arrival and never cleared, so a test that loops over cases makes a new character
  // for each one instead of reusing a Jumper.
  std::vector<Received> received;

 private:
  // Stamps the event from the current world's clock. That clock has already advanced for the
  // running frame, so an event due inside a frame carries the time at which the frame ends.
  void note(std::string call, std::string arg = {}) {
    const engine::World& world = engine::World::current();
    received.push_back({std::move(call), std::move(arg), world.time.time, world.time.frameCount});
  }
};

// The clip file is written first because loading the controller also reads the clips it names.
// This runs as a member initializer of the fixture, where a gtest assertion could not stop the
// test, so a failed load throws and the loader's message ends up in the test report.
std::shared_ptr<const engine::AnimatorController> loadCharacter(const AnimationFolder& folder) {
  folder.write("character.clips.json", kClips);
  const auto loaded = engine::loadAnimatorController(folder.write("character.controller.json", kController));
  if (!loaded) throw std::runtime_error(loaded.error);
  return loaded.value;
}

// 1 when two rotations are the same, less the further apart they are.
float sameness(const engine::Quaternion& a, const engine::Quaternion& b) { return std::abs(glm::dot(a, b)); }

// Plain pointers into the world, which made the objects and components. They own nothing and must
// not be used after the world is gone.
struct Character {
  engine::GameObject* object;
  Jumper* jumper;
  Animator* anim;
};

class AnimatorTest : public testing_support::WorldTest {
 protected:
  // A character object with its event receiver and its animator, and a rig of two bones under a hip.
  Character makeCharacter(const std::string& name) {
    engine::GameObject& object = world.createObject(name);
    // bone() finds bones by creation order, not by name: Hips has to be the character's first
    // child, and Pelvis has to be made before Torso. The heights given to the two bones are the
    // rest pose that the pose tests measure from.
    engine::GameObject& hips = world.createObject("Hips", &object);
    world.createObject("Pelvis", &hips).transform().localPosition = Vector3(0.0f, 0.9f, 0.0f);
    world.createObject("Torso", &hips).transform().localPosition = Vector3(0.0f, 1.2f, 0.0f);
    Jumper& jumper = object.addComponent<Jumper>();
    Animator& anim = object.addComponent<Animator>(controller);
    return {&object, &jumper, &anim};
  }

  // The bones hang under the character's first child, "Hips".
  static engine::Transform& bone(const Character& character, const std::string& name) {
    // Any name other than "Pelvis" yields the second child, so a misspelt bone name silently reads
    // the Torso.
    engine::Transform& hips = *character.object->transform().child(0);
    return *hips.child(name == "Pelvis" ? 0 : 1);
  }

  // The order of these members matters, since they are initialised from top to bottom: the
  // controller is loaded from the folder, the player is built with the controller, and the last
  // two refer into the player. Moving one above something it uses would read an uninitialised
  // member.
  engine::AnimationSystem& animation = engine::installAnimation(world);
  AnimationFolder folder;
  std::shared_ptr<const engine::AnimatorController> controller = loadCharacter(folder);
  // This player exists in every test of the fixture and keeps playing beside the characters a test
  // makes. Its events go to its own Jumper, so they do not disturb the other characters' counts.
  Character player = makeCharacter("Player");
  Animator& anim = *player.anim;
  Jumper& jumper = *player.jumper;
};

// ---------------------------------------------------------------- triggers

TEST_F(AnimatorTest, ATriggerTakesTheCurrentStatesTransitionInTheNextAnimationPhase) {
  anim.SetTrigger("jump");
  // Setting a trigger only records it; the state changes in the next frame. That whole frame then
  // counts for the new state, hence a time of one frame over the 0.5 s clip rather than 0.
  EXPECT_EQ(anim.currentStateName(), "Idle");
  runFrames(1);
  EXPECT_EQ(anim.currentStateName(), "Jump");
  EXPECT_NEAR(anim.normalizedTime(), kFrame / 0.5f, 1e-5);
}

// "landing" leads out of Jump only, so in Idle it has nothing to act on. Kept pending, it is taken
// as soon as Jump is current; reset, it is gone and Jump simply plays on.
TEST_F(AnimatorTest, ATriggerTheCurrentStateCannotTakeWaitsUntilAStateThatCanConsumesIt) {
  struct Case {
    const char* name;
    bool resetBeforeJump;
    const char* stateAfterTheJump;
  };
  const Case cases[] = {
      {"kept pending", false, "Landing"},
      {"reset", true, "Jump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Character character = makeCharacter(c.name);
    character.anim->SetTrigger("landing");
    runFrames(30);
    EXPECT_EQ(character.anim->currentStateName(), "Idle");
    if (c.resetBeforeJump) character.anim->ResetTrigger("landing");
    character.anim->SetTrigger("jump");
    // With "landing" and "jump" both pending, the first frame takes only the step to Jump, and
    // "landing" has to wait for the following frame. Jump lasts 0.5 s, so reaching Landing or
    // staying in Jump after two frames cannot come from its exit time.
    runFrames(1);
    EXPECT_EQ(character.anim->currentStateName(), "Jump");
    runFrames(1);
    EXPECT_EQ(character.anim->currentStateName(), c.stateAfterTheJump);
  }
}

// After 30 frames the move is half done. The second trigger starts it again from 0, so the time is
// a single frame of the 1 s clip and the event at time 0.0 fires a second time.
TEST_F(AnimatorTest, AnAnyStateTriggerIntoTheCurrentStateRestartsIt) {
  anim.SetTrigger("spin_left");
  runFrames(30);
  anim.SetTrigger("spin_left");
  runFrames(1);
  EXPECT_EQ(anim.currentStateName(), "Spin Left");
  EXPECT_NEAR(anim.normalizedTime(), kFrame, 1e-5);
  EXPECT_EQ(jumper.count("AcrobatStarting"), 2);
}

TEST_F(AnimatorTest, AnUnlistedTriggerIsLoggedOnceAndChangesNothing) {
  anim.SetTrigger("jupm");
  anim.SetTrigger("jupm");
  runFrames(5);
  EXPECT_EQ(anim.currentStateName(), "Idle");
  EXPECT_EQ(timesLogged("no trigger \"jupm\""), 1);
}

// ---------------------------------------------------------------- exit time and events

TEST_F(AnimatorTest, AMoveFiresItsEventsInOrderAcrossEachHandOverAndItsTimeCarriesOn) {
  // The same move seen at 60 frames a second, at a slow frame rate, and with several events per frame.
  const float frameLengths[] = {kFrame, 0.07f, 0.3f};
  // In time order, although the clip lists its events unsorted. Spin Left ends at 1.0 s, where
  // Landing begins and fires Landed at its own time 0; Landing ends at 1.4 s, and Idle fires
  // Breathe 0.1 s later. Idle's Blink would come at 2.3 s, after the run has ended even with 0.3 s
  // frames, where it ends at 2.1 s.
  const std::vector<std::string> expected = {"AcrobatStarting", "AcrobatStarted", "ProcesAfterFun", "EndAnimation",
                                             "FinishAnimation", "Landed",         "Breathe"};
  const double scheduled[] = {0.0, 0.15, 0.5, 0.8, 1.0, 1.0, 1.5};  // seconds after the move began
  for (float frameLength : frameLengths) {
    SCOPED_TRACE(frameLength);
    const Character character = makeCharacter("Player " + std::to_string(frameLength));
    const double begin = world.time.time;
    character.anim->Play("Spin Left");
    runUntil([&] { return world.time.time - begin >= 2.0; }, 2.0f, frameLength);

    EXPECT_EQ(character.jumper->callNames(), expected);
    ASSERT_EQ(character.jumper->received.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Each event arrives in the frame in which playback passes its time.
      const double arrived = character.jumper->received[i].time - begin;
      EXPECT_GE(arrived + 1e-6, scheduled[i]) << expected[i];
      // An event is stamped with the end of its frame, so the scheduled time must lie between that
      // stamp and one frame length before it. With 0.3 s frames the event at 0.5 s arrives at 0.6
      // s, in the frame that began at 0.3 s. The 1e-6 absorbs rounding.
      EXPECT_LE(arrived - frameLength, scheduled[i] + 1e-6) << expected[i];
    }
    // 1 s of move and 0.4 s of landing: the rest of the time went to Idle, none lost at the hand-overs.
    EXPECT_EQ(character.anim->currentStateName(), "Idle");
    // Idle is 1 s long, so its normalized time equals the seconds spent in it. With 0.3 s frames
    // the run ends at 2.1 s, and Idle has to stand at 0.7 although both hand-overs fell inside
    // frames.
    EXPECT_NEAR(character.anim->normalizedTime(), world.time.time - begin - 1.4, 1e-4);
  }
}

TEST_F(AnimatorTest, AnEventArgumentReachesAOneStringOperation) {
  anim.Play("Spin Left");
  // 40 frames are 0.67 s, past the event at 0.5 s and short of the one at 0.8 s.
  runFrames(40);
  ASSERT_EQ(jumper.count("ProcesAfterFun"), 1);
  for (const Jumper::Received& r : jumper.received) EXPECT_EQ(r.arg, r.call == "ProcesAfterFun" ? "Zombie" : "");
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsEveryLoopInTimeOrderAcrossTheWrap) {
  // Frames of 0.28 s: the fourth frame (0.84 to 1.12 s) holds the end of the first loop and the start of
  // the second.
  runFrames(5, 0.28f);
  // The frames end at 0.28, 0.56, 0.84, 1.12 and 1.40 s. Breathe at 0.1 s falls in the first;
  // Blink at 0.9 s and the second Breathe at 1.1 s share the fourth, and must keep that order
  // although Breathe has the smaller time within the clip.
  ASSERT_EQ(jumper.callNames(), (std::vector<std::string>{"Breathe", "Blink", "Breathe"}));
  EXPECT_EQ(jumper.received[1].frame, 4);
  EXPECT_EQ(jumper.received[2].frame, 4);
  EXPECT_EQ(anim.currentStateName(), "Idle");
  // The normalized time is not wrapped for a looping clip: 1.4 means one full loop and 40 % of the
  // next.
  EXPECT_NEAR(anim.normalizedTime(), 1.4, 1e-4);
}

// Win neither loops nor names a next state, so the state never ends by itself. One second over a
// clip of 0.5 s gives 2.0.
TEST_F(AnimatorTest, AClipWithoutANextStateHoldsWhileItsNormalizedTimeGrowsPastOne) {
  anim.Play("Win");
  runFrames(60);
  EXPECT_EQ(anim.currentStateName(), "Win");
  EXPECT_NEAR(anim.normalizedTime(), 2.0, 1e-4);
}

TEST_F(AnimatorTest, PlaybackSpeedSetsWhenEventsFireAndSpeedZeroFiresNothing) {
  struct Case {
    const char* state;
    float speed;
    float normalizedAfterHalfASecond;
    double endAnimationAt;  // seconds; negative: never
  };
  const Case cases[] = {
      {"Spin Left", 1.0f, 0.5f, 0.8},
      {"Spin Left", 0.5f, 0.25f, 1.6},
      {"Fast Spin", 1.0f, 1.0f, 0.4},  // the state's own speed of 2
      {"Spin Left", 0.0f, 0.0f, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at speed " + std::to_string(c.speed));
    const Character character = makeCharacter("Player");
    character.anim->speed = c.speed;
    character.anim->Play(c.state);
    const double begin = world.time.time;
    runFrames(30);
    EXPECT_NEAR(character.anim->normalizedTime(), c.normalizedAfterHalfASecond, 1e-4);
    // Brings the run to 2 s, long enough for the slowest case, whose event is due at 1.6 s.
    runFrames(90);
    if (c.endAnimationAt < 0) {
      // Even AcrobatStarting at time 0.0 must not fire: an animator that does not advance fires
      // nothing, its first event included.
      EXPECT_TRUE(character.jumper->received.empty());
      EXPECT_EQ(character.anim->normalizedTime(), 0.0f);
      EXPECT_EQ(character.anim->currentStateName(), c.state);
      continue;
    }
    ASSERT_EQ(character.jumper->count("EndAnimation"), 1);
    for (const Jumper::Received& r : character.jumper->received) {
      if (r.call != "EndAnimation") continue;
      EXPECT_GE(r.time - begin + 1e-6, c.endAnimationAt);
      EXPECT_LE(r.time - begin - kFrame, c.endAnimationAt + 1e-6);
    }
  }
}

// 20 frames stop the move at 0.33 s, between the events at 0.15 and 0.5 s. The frozen frames add
// nothing, and 30 more bring it to 0.83 s, past 0.5 and 0.8 but short of 1.0. Earlier events must
// not repeat and later ones must not be lost.
TEST_F(AnimatorTest, AFrozenMoveResumesWithTheEventsItHasNotReached) {
  anim.Play("Spin Left");
  runFrames(20);
  anim.speed = 0.0f;
  runFrames(100);
  EXPECT_EQ(jumper.callNames(), (std::vector<std::string>{"AcrobatStarting", "AcrobatStarted"}));
  anim.speed = 1.0f;
  runFrames(30);
  EXPECT_EQ(jumper.callNames(),
            (std::vector<std::string>{"AcrobatStarting", "AcrobatStarted", "ProcesAfterFun", "EndAnimation"}));
}

TEST_F(AnimatorTest, AnEventThatFreezesTheMoveHoldsItAtThatEventsTime) {
  anim.Play("Pike");
  runFrames(3, 0.1f);  // the third frame, 0.2 to 0.3 s, crosses both events
  EXPECT_EQ(jumper.callNames(), (std::vector<std::string>{"PauseAnimation"}));
  // The time stays at the event's 0.25 s, half of the clip, and not at the 0.3 s where the frame
  // ends. Because the event at 0.28 s still lies ahead, it can fire once the speed is back.
  EXPECT_NEAR(anim.normalizedTime(), 0.5f, 1e-5);
  anim.speed = 1.0f;
  runFrames(1, 0.1f);
  EXPECT_EQ(jumper.callNames(), (std::vector<std::string>{"PauseAnimation", "EndAnimation"}));
}

TEST_F(AnimatorTest, UnscaledModePlaysAtTimeScaleZeroAndNormalModeStandsStill) {
  struct Case {
    AnimatorUpdateMode mode;
    float normalizedAfter33Frames;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {AnimatorUpdateMode::Normal, 0.0f, {}},
      {AnimatorUpdateMode::UnscaledTime, 0.55f, {"AcrobatStarting", "AcrobatStarted", "ProcesAfterFun"}},
  };
  // Set before any of the characters is made. In normal mode the move therefore never advances and
  // even its event at time 0.0 stays silent; in unscaled mode 33 frames make 0.55 s, just past the
  // event at 0.5 s.
  world.time.timeScale = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const Character character = makeCharacter("Player");
    character.anim->updateMode = c.mode;
    character.anim->Play("Spin Left");
    runFrames(33);
    EXPECT_NEAR(character.anim->normalizedTime(), c.normalizedAfter33Frames, 1e-4);
    EXPECT_EQ(character.jumper->callNames(), c.events);
  }
}

// ---------------------------------------------------------------- playing states

TEST_F(AnimatorTest, PlayingTheCurrentStateWithoutATimeLeavesItRunningAndWithATimeRestartsIt) {
  struct Case {
    const char* name;
    // A negative value selects the call without a time below, and is never passed to Play. "From
    // 0" differs from it: an explicit 0 starts the running state again and fires its first event
    // anew, while a start at 0.5 skips that event because it lies behind the starting point.
    float normalizedTime;  // negative: Play without a time
    float expectedAfterAFrame;
    int starts;
  };
  const Case cases[] = {
      {"without a time", -1.0f, 0.5f + kFrame, 1},
      {"from 0", 0.0f, kFrame, 2},
      {"from half way", 0.5f, 0.5f + kFrame, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Character character = makeCharacter("Player");
    character.anim->Play("Spin Left");
    runFrames(30);
    if (c.normalizedTime < 0) {
      character.anim->Play("Spin Left");
    } else {
      character.anim->Play("Spin Left", c.normalizedTime);
    }
    runFrames(1);
    EXPECT_TRUE(character.anim->isName("Spin Left"));
    EXPECT_NEAR(character.anim->normalizedTime(), c.expectedAfterAFrame, 1e-4);
    EXPECT_EQ(character.jumper->count("AcrobatStarting"), c.starts);
  }
}

TEST_F(AnimatorTest, AnAnimatorStandsStillWhileSwitchedOffAndStartsOverWhenSwitchedOn) {
  struct Case {
    const char* name;
    // Called with false to switch the character off and with true to switch it on again.
    void (*switchOff)(const Character&, bool on);
  };
  const Case cases[] = {
      {"animator disabled", [](const Character& c, bool on) { c.anim->setEnabled(on); }},
      {"object hidden", [](const Character& c, bool on) { c.object->setActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Character character = makeCharacter("Player");
    character.anim->Play("Spin Left");
    runFrames(6);
    c.switchOff(character, false);
    runFrames(60);
    // Six frames are 0.1 s, before the event at 0.15 s. The 60 frames spent switched off would
    // have carried the move well past it, so both the held time and the single event show that
    // nothing advanced.
    EXPECT_NEAR(character.anim->normalizedTime(), 0.1f, 1e-4);
    EXPECT_EQ(character.jumper->callNames(), (std::vector<std::string>{"AcrobatStarting"}));
    c.switchOff(character, true);
    // Checked before any frame runs: switching on puts the animator into the default state at
    // once, and the interrupted move is not resumed. The next frame then starts counting from 0.
    EXPECT_EQ(character.anim->currentStateName(), "Idle");
    runFrames(1);
    EXPECT_NEAR(character.anim->normalizedTime(), kFrame, 1e-5);
  }
}

TEST_F(AnimatorTest, AnEventNoBehaviourReceivesIsLoggedOncePerAnimator) {
  const Character other = makeCharacter("Player (1)");
  anim.SetTrigger("wave");
  other.anim->SetTrigger("wave");
  runFrames(180);  // six loops each
  EXPECT_EQ(anim.currentStateName(), "Wave");
  // Each animator misses the event six times, yet there are two lines in all, one per animator.
  // The closing quote in the next two patterns keeps "Player" from also matching "Player (1)".
  EXPECT_EQ(timesLogged("\"NobodyListens\""), 2);
  EXPECT_EQ(timesLogged("Animator on \"Player\": no behaviour on it has the operation \"NobodyListens\""), 1);
  EXPECT_EQ(timesLogged("Animator on \"Player (1)\": no behaviour on it has the operation \"NobodyListens\""), 1);
}

// ---------------------------------------------------------------- poses

TEST_F(AnimatorTest, AMoveTurnsAndLiftsItsBoneAndLeavesTheOthersAtRest) {
  struct Case {
    int frames;
    float yaw;   // degrees
    float lift;  // metres above the rest position
  };
  // Eased between keys: 0.15 s is 30 % of the way from the first key to the second, 21.6 % once eased.
  const Case cases[] = {{9, 180.0f * 0.216f, 0.2f * 0.216f}, {30, 180.0f, 0.2f}, {45, 270.0f, 0.2f}};
  // The 21.6 % is 3 x 0.3² - 2 x 0.3³. At 45 frames, 0.75 s, the rotation is half way between its
  // keys of 180 and 360 degrees, where easing changes nothing, so 270. The position track has no
  // key after 0.5 s and holds its last lift of 0.2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    const Character character = makeCharacter("Player");
    character.anim->Play("Spin Left");
    runFrames(c.frames);
    const engine::Transform& pelvis = bone(character, "Pelvis");
    EXPECT_NEAR(sameness(pelvis.localRotation, engine::fromEulerDegrees({0.0f, c.yaw, 0.0f})), 1.0f, 1e-4);
    EXPECT_NEAR(pelvis.localPosition.y, 0.9f + c.lift, 1e-4);
    // No track names Torso, so it is compared exactly: a bone without a track must not be written
    // even a rounding error away from rest.
    EXPECT_EQ(bone(character, "Torso").localPosition, Vector3(0.0f, 1.2f, 0.0f));
    EXPECT_EQ(bone(character, "Torso").localRotation, engine::identityRotation());
  }
}

// Headless, nothing is drawn: an animator whose pose is only looked at (the crowd) still plays its states
// and fires its events, but leaves its bones alone; one whose bones the game reads is posed as ever.
TEST_F(AnimatorTest, InAWorldNeverDrawnOnlyAnimatorsPosedForTheEyeOnlyLeaveTheirBonesAtRest) {
  // Covers the whole world, while the flag set on the spectator covers one animator. Only the two
  // together leave bones unposed; the fixture's player lacks the flag and must still reach 0.9 +
  // 0.2 = 1.1 m.
  animation.posesShown = false;
  const Character spectator = makeCharacter("Spectator");
  spectator.anim->posedForTheEyeOnly = true;
  spectator.anim->Play("Spin Left");
  anim.Play("Spin Left");
  runFrames(30);
  EXPECT_EQ(spectator.anim->currentStateName(), "Spin Left");
  EXPECT_EQ(bone(spectator, "Pelvis").localPosition, Vector3(0.0f, 0.9f, 0.0f));
  EXPECT_EQ(bone(spectator, "Pelvis").localRotation, engine::identityRotation());
  EXPECT_NEAR(bone(player, "Pelvis").localPosition.y, 1.1f, 1e-4) << "a jumper's bones are posed headless too";

  animation.posesShown = true;
  runFrames(1);
  EXPECT_GT(bone(spectator, "Pelvis").localPosition.y, 0.95f) << "drawn, the same animator poses again";
}

// Idle has no tracks, so nothing in the new state would bring the pelvis back by itself. After one
// frame it must be on its way, neither snapped to rest nor stuck at the half turn, whose sameness
// to rest is 0; after 11 frames it must have arrived.
TEST_F(AnimatorTest, ABoneFadesBackToRestWhenTheNextStateDoesNotMoveIt) {
  anim.Play("Spin Left");
  runFrames(30);
  anim.Play("Idle");
  runFrames(1);
  const engine::Transform& pelvis = bone(player, "Pelvis");
  // Part way between the spin's half turn and the rest pose.
  EXPECT_LT(sameness(pelvis.localRotation, engine::identityRotation()), 0.99f);
  EXPECT_GT(sameness(pelvis.localRotation, engine::identityRotation()), 0.01f);
  runFrames(10);
  EXPECT_NEAR(sameness(pelvis.localRotation, engine::identityRotation()), 1.0f, 1e-6);
  EXPECT_NEAR(pelvis.localPosition.y, 0.9f, 1e-6);
}

// ---------------------------------------------------------------- files

std::size_t lineOf(const std::string& text, const std::string& snippet) {
  // Gives the line, counted from 1, on which the first occurrence of the snippet begins, to
  // compare with the line in a parser's message. The snippet must stay on a single line with the
  // error in it.
  const std::size_t at = text.find(snippet);
  if (at == std::string::npos) throw std::logic_error("fixture text lacks " + snippet);
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Changes the first occurrence only. A missing snippet throws, because an unchanged text would be
// a valid file and the case would no longer test the error it is named after.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("fixture text lacks " + from);
  return text.replace(at, from.size(), to);
}

TEST(AnimationFilesTest, AMalformedFileIsRejectedWithAMessageNamingItAndNoControllerIsMade) {
  // One text of the pair is damaged in each case except the missing file, where the controller
  // names a file that was not written. The message must contain both blamedFile and says.
  struct Case {
    const char* name;
    std::string controller;
    std::string clips;
    const char* blamedFile;
    std::string says;
  };
  const std::string badControllerLine = R"("defaultState": "Idle",,)";
  const std::string badClipsLine = R"({"name": "jump" "length": 0.5,)";
  const std::string controllerSyntax = replaced(kController, R"("defaultState": "Idle",)", badControllerLine);
  const std::string clipsSyntax = replaced(kClips, R"({"name": "jump", "length": 0.5,)", badClipsLine);
  // 1e400 does not fit a double, so parsing itself fails and the message carries a line number.
  // 1e39 parses as a double but exceeds the largest float, about 3.4e38, and is refused later, by
  // member name. The case with 3.5e38 sits just above that limit.
  const std::string hugeLengthLine = R"({"name": "win", "length": 1e400},)";
  const std::string clipsHugeLength = replaced(kClips, R"({"name": "win", "length": 0.5},)", hugeLengthLine);
  const Case cases[] = {
      {"controller syntax", controllerSyntax, kClips, "character.controller.json",
       "line " + std::to_string(lineOf(controllerSyntax, badControllerLine)) + ":"},
      {"clips syntax", kController, clipsSyntax, "character.clips.json",
       "line " + std::to_string(lineOf(clipsSyntax, badClipsLine)) + ":"},
      {"number beyond a double", kController, clipsHugeLength, "character.clips.json",
       "line " + std::to_string(lineOf(clipsHugeLength, hugeLengthLine)) + ": not valid JSON: number overflow"},
      {"length beyond a float", kController,
       replaced(kClips, R"("name": "win", "length": 0.5)", R"("name": "win", "length": 1e39)"), "character.clips.json",
       "\"length\" is too large"},
      {"speed beyond a float", replaced(kController, R"("clip": "win")", R"("clip": "win", "speed": -1e300)"), kClips,
       "character.controller.json", "\"speed\" is too large"},
      {"key beyond a float", kController, replaced(kClips, "[0.5, 0, 0.2, 0]", "[0.5, 0, 3.5e38, 0]"),
       "character.clips.json", "a number too large"},
      {"state plays a missing clip", replaced(kController, R"("clip": "win")", R"("clip": "wiin")"), kClips,
       "character.controller.json", "\"wiin\""},
      {"transition to a missing state", replaced(kController, R"("to": "Wave")", R"("to": "Waving")"), kClips,
       "character.controller.json", "\"Waving\" does not exist"},
      {"next state missing", replaced(kController, R"("next": "Landing")", R"("next": "Land")"), kClips,
       "character.controller.json", "\"Land\" does not exist"},
      {"default state missing", replaced(kController, R"("defaultState": "Idle")", R"("defaultState": "Rest")"), kClips,
       "character.controller.json", "\"Rest\""},
      {"trigger not listed", replaced(kController, R"("trigger": "wave")", R"("trigger": "wav")"), kClips,
       "character.controller.json", "\"wav\" is not listed"},
      {"clip file missing", replaced(kController, "character.clips.json", "nothing.clips.json"), kClips,
       "nothing.clips.json", "cannot be read"},
      {"key of three numbers", kController, replaced(kClips, "[0.5, 0, 0.2, 0]", "[0.5, 0.2, 0]"),
       "character.clips.json", "4 numbers"},
      {"key with a text", kController, replaced(kClips, "[0.5, 0, 0.2, 0]", R"([0.5, 0, "up", 0])"),
       "character.clips.json", "4 numbers"},
      {"event after the clip's end", kController,
       replaced(kClips, R"({"time": 0.25, "call": "ExecuteJump"})", R"({"time": 0.6, "call": "ExecuteJump"})"),
       "character.clips.json", "outside 0..0.5"},
      {"event before the clip's start", kController,
       replaced(kClips, R"({"time": 0.0, "call": "Landed"})", R"({"time": -0.1, "call": "Landed"})"),
       "character.clips.json", "outside 0..0.4"},
      {"misspelt member", kController, replaced(kClips, R"("loop": true,)", R"("looping": true,)"),
       "character.clips.json", "unknown member \"looping\""},
      // The JSON library keeps the last of a member given twice: the file would say two things at once.
      {"clip member given twice", kController,
       replaced(kClips, R"({"name": "win", "length": 0.5})", R"({"name": "win", "length": 0.5, "length": 5})"),
       "character.clips.json", "\"length\" is given twice, in clips, item 6"},
      {"controller member given twice",
       replaced(kController, R"("defaultState": "Idle",)", R"("defaultState": "Idle", "defaultState": "Wave",)"),
       kClips, "character.controller.json", "\"defaultState\" is given twice, in the file"},
      {"key after the clip's end", kController, replaced(kClips, "[1.0, 0, 360, 0]", "[1.5, 0, 360, 0]"),
       "character.clips.json", "a \"rotation\" key at 1.5 s is outside 0..1"},
      {"key before the clip's start", kController,
       replaced(kClips, "[0.0, 0, 0, 0], [0.5, 0, 0.2, 0]", "[-0.5, 0, 0, 0], [0.5, 0, 0.2, 0]"),
       "character.clips.json", "a \"position\" key at -0.5 s is outside 0..1"},
      {"transition after one from any state on its trigger",
       replaced(kController, R"({"from": "*", "trigger": "spin_left", "to": "Spin Left"},)",
                R"({"from": "*", "trigger": "spin_left", "to": "Spin Left"},
                   {"from": "Idle", "trigger": "spin_left", "to": "Wave"},)"),
       kClips, "character.controller.json", "is never taken"},
      {"transition listed twice",
       replaced(
           kController, R"({"from": "Idle", "trigger": "jump", "to": "Jump"},)",
           R"({"from": "Idle", "trigger": "jump", "to": "Jump"}, {"from": "Idle", "trigger": "jump", "to": "Win"},)"),
       kClips, "character.controller.json", "is never taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationFolder folder;
    folder.write("character.clips.json", c.clips);
    // Loading always starts from the controller, even where the clips are at fault, so the error
    // has to pass through it and still name the clip file.
    const auto loaded = engine::loadAnimatorController(folder.write("character.controller.json", c.controller));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.value, nullptr);
    EXPECT_NE(loaded.error.find(c.blamedFile), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.says), std::string::npos) << loaded.error;
  }
}

// Captures the log for one test.
struct LogLines {
  // The callback holds this object's address, so the object has to stay where it was made until
  // its destructor removes the callback. Each line is copied, since the view need not outlive the
  // call.
  LogLines() {
    engine::Log::setConsole([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { engine::Log::setConsole(nullptr); }
  std::vector<std::string> lines;
};

// Every file the game ships is taken, without a word.
TEST(AnimationFilesTest, TheShippedFilesAreTakenWithoutAComplaint) {
  const std::filesystem::path folder = std::filesystem::path(SEESAW_SOURCE_ASSETS) / "animation";
  // Made before the first load so that no line is missed.
  const LogLines log;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".controller.json")) {
      // A controller brings its clip files in with it; the clip files are also loaded on their own
      // below, so a fault in one is reported even if no controller lists it.
      const auto loaded = engine::loadAnimatorController(entry.path().string());
      EXPECT_TRUE(loaded) << loaded.error;
      ++files;
    } else if (name.ends_with(".clips.json")) {
      const auto loaded = engine::loadClipLibrary(entry.path().string());
      EXPECT_TRUE(loaded) << loaded.error;
      ++files;
    }
  }
  // Without this count an empty folder would pass, as the loop would check nothing. Shipping
  // another controller or clip file means raising the number.
  EXPECT_EQ(files, 4) << "two controllers and their two clip files";
  // A load can succeed and still log a complaint, so success alone is not enough.
  EXPECT_EQ(log.lines, std::vector<std::string>{});
}

// A controller's clip files are names in its own folder. One that is a path (up, down or elsewhere) is left
// out with one line and never opened: here each would bring the clips a second time, which the controller
// would refuse, so a controller that is taken shows the path was not followed.
TEST(AnimationFilesTest, AClipFileThatIsAPathIsLeftOutUnopenedWithOneLine) {
  AnimationFolder folder;
  folder.write("character.clips.json", kClips);
  std::filesystem::create_directories(folder.path() / "sub");
  std::ofstream(folder.path() / "sub" / "character.clips.json") << kClips;
  // The last entry contains a zero character. Its length of 26 is given explicitly because a
  // string built from the bare literal would stop at the zero and become the valid name
  // "character.clips.json". The backslash entry must be refused on every platform, also where a
  // backslash is no path separator.
  for (const std::string& entry :
       {std::string("../") + folder.path().filename().string() + "/character.clips.json",
        (folder.path() / "character.clips.json").string(), std::string("./character.clips.json"),
        std::string("sub/character.clips.json"), std::string("sub\\character.clips.json"), std::string(".."),
        std::string("."), std::string(""), std::string("character.clips.json\0.json", 26)}) {
    SCOPED_TRACE(entry);
    // Dumping through the JSON library adds the quotes and escapes the backslash and the zero
    // character, so the controller stays valid JSON and the entry itself is what gets judged.
    const std::string listed = nlohmann::json(entry).dump();
    const std::string controller =
        replaced(kController, R"(["character.clips.json"])", R"(["character.clips.json", )" + listed + "]");
    const LogLines log;
    const auto loaded = engine::loadAnimatorController(folder.write("character.controller.json", controller));
    EXPECT_TRUE(loaded) << loaded.error;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("character.controller.json"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("is not a file name"), std::string::npos) << log.lines[0];
  }
}

// ---------------------------------------------------------------- legacy clip player

class LegacyAnimationTest : public testing_support::WorldTest {
 protected:
  // The members below are initialised before this body runs, so the saw, its receiver and its
  // player already exist here. The child is called "Board" to match the clip's track, and its rest
  // height of 0.5 is what the track's offset is added to.
  LegacyAnimationTest() {
    engine::installAnimation(world);
    const auto loaded = engine::loadClipLibrary(folder.write("props.clips.json", R"({"clips": [
      {"name": "Take 001", "length": 0.5, "events": [{"time": 0.25, "call": "ExecuteJump"}],
       "tracks": {"Board": {"position": [[0.0, 0, 0, 0], [0.5, 0, -1, 0]]}}}]})"));
    EXPECT_TRUE(loaded) << loaded.error;
    world.createObject("Board", &saw).transform().localPosition = Vector3(0.0f, 0.5f, 0.0f);
    player.setClips(loaded.value);
  }

  AnimationFolder folder;
  engine::GameObject& saw = world.createObject("Fly Saw");
  Jumper& receiver = saw.addComponent<Jumper>();
  engine::Animation& player = saw.addComponent<engine::Animation>();
};

TEST_F(LegacyAnimationTest, AClipPlaysOnceFiresItsEventAndStopsAtItsLastPose) {
  EXPECT_TRUE(player.Play("Take 001"));
  EXPECT_TRUE(player.isPlaying("Take 001"));
  // 20 frames are 0.33 s, past the event at 0.25 s and short of the clip's end at 0.5 s; the next
  // 20 pass the end.
  runFrames(20);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(receiver.count("ExecuteJump"), 1);
  runFrames(20);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(receiver.count("ExecuteJump"), 1);
  // The rest height of 0.5 plus the last key's -1. The board stays there after the clip stops and
  // does not return to rest.
  EXPECT_NEAR(saw.transform().child(0)->localPosition.y, -0.5f, 1e-6);

  // A finished clip starts from the beginning when played again, so its event fires a second time.
  EXPECT_TRUE(player.Play("Take 001"));
  runFrames(20);
  EXPECT_EQ(receiver.count("ExecuteJump"), 2);
}

TEST_F(LegacyAnimationTest, AnUnknownClipIsLoggedOnceAndNothingPlays) {
  EXPECT_FALSE(player.Play("Take 002"));
  EXPECT_FALSE(player.Play("Take 002"));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(timesLogged("no clip \"Take 002\""), 1);
}

// ---------------------------------------------------------------- parabolic path follower

class ParabolaTest : public testing_support::WorldTest {
 protected:
  ParabolaTest() { engine::installAnimation(world); }

  // A path root standing off the origin with its three points (world positions), under `parent` if given.
  engine::GameObject& makePath(const Vector3 (&points)[3], engine::GameObject* parent) {
    engine::GameObject& root = world.createObject("Path", parent);
    // The root is moved before its points are made: moving it afterwards would carry the points
    // along. All three share one name, so they can only be told apart by their order: start, peak,
    // end.
    root.transform().setPosition(Vector3(1.0f, 0.0f, -2.0f));
    for (const Vector3& point : points) world.createObject("Point", &root).transform().setPosition(point);
    return root;
  }
};

TEST_F(ParabolaTest, TheFlightPassesThroughThePeakAndEndsOnTheEndPoint) {
  struct Case {
    const char* name;
    Vector3 points[3];
    // A duration above 0 fixes the flight time; with 0 the speed, in units per second along the
    // path, decides it. Each case sets just one of the two.
    float duration;
    float speed;
    bool pathUnderTheJumper;  // the path moves with the jumper, so the flight must take it once
  };
  const Case cases[] = {
      {"even leap, timed", {{0, 0, 0}, {0, 5, 5}, {0, 0, 10}}, 1.0f, 0.0f, false},
      {"lopsided leap, by speed", {{2, 1, 0}, {2, 4, 3}, {2, 0, 10}}, 0.0f, 8.0f, false},
      {"path carried by the jumper", {{0, 0, 0}, {3, 6, 0}, {6, 0, 0}}, 0.8f, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& jumper = world.createObject("Jumper");
    jumper.transform().localPosition = Vector3(-4.0f, 2.0f, 7.0f);  // wherever the match left it
    auto& follower = jumper.addComponent<engine::ParabolaController>();
    follower.parabolaRoot = makePath(c.points, c.pathUnderTheJumper ? &jumper : nullptr);
    follower.duration = c.duration;
    follower.speed = c.speed;

    follower.FollowParabola();
    ASSERT_TRUE(follower.isAnimating());
    const double begin = world.time.time;
    // Recorded before any frame has run: starting the flight must already have put the jumper on
    // the first point, wherever it stood.
    std::vector<Vector3> flight{jumper.transform().position()};
    // The limit of 10 s ends the loop if the follower never stops, so that the test fails instead
    // of hanging.
    while (follower.isAnimating() && world.time.time - begin < 10.0) {
      runFrames(1);
      flight.push_back(jumper.transform().position());
    }
    const double seconds = world.time.time - begin;

    EXPECT_FALSE(follower.isAnimating());
    EXPECT_NEAR(glm::length(flight.front() - c.points[0]), 0.0f, 1e-5);
    EXPECT_NEAR(glm::length(flight.back() - c.points[2]), 0.0f, 1e-5);
    float nearestToPeak = 1e9f;
    float travelled = 0.0f;
    float longestStep = 0.0f;
    for (std::size_t i = 1; i < flight.size(); ++i) {
      const float step = glm::length(flight[i] - flight[i - 1]);
      travelled += step;
      longestStep = std::max(longestStep, step);
      nearestToPeak = std::min(nearestToPeak, glm::length(flight[i] - c.points[1]));
    }
    // Frames seldom land exactly on the peak, but if the path goes through it, it lies between two
    // neighbouring samples, and the nearer one is about half a step away at most.
    EXPECT_LE(nearestToPeak, longestStep / 2.0f + 1e-2f);
    // For a flight by speed, the summed steps between frames stand in for the length of the curve.
    // They cut its corners slightly, which the tolerance of one and a half frames has room for.
    const double expectedSeconds = c.duration > 0.0f ? c.duration : travelled / c.speed;
    EXPECT_NEAR(seconds, expectedSeconds, 1.5 * kFrame);
    // Once finished, the follower must leave the jumper alone, so the position is compared
    // exactly.
    runFrames(10);
    EXPECT_EQ(jumper.transform().position(), flight.back());
  }
}

}  // namespace
