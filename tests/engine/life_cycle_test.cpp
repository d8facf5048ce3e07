// The behaviour life cycle the game leans on: when Awake, OnEnable, Start, Update and OnDisable run.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using testing_support::WorldTest;

// Records every life-cycle call, with the frame it came in, into a shared journal.
class Recorder : public engine::Behaviour {
 public:
  // The journal is held by reference so that several recorders write into one list and the order
  // between objects shows.
  Recorder(engine::GameObject& owner, std::vector<std::string>& journal) : Behaviour(owner), journal(journal) {}
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  // Steps are counted rather than noted, because their number per frame varies and would clutter
  // the expected journals.
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override { note("Update"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

  void note(const std::string& what) { journal.push_back(gameObject().name + "." + what); }
  std::vector<std::string>& journal;
  int fixedUpdates = 0;
};

class LifeCycleTest : public WorldTest {
 protected:
  Recorder& recorderOn(const std::string& name, engine::GameObject* parent = nullptr) {
    return world.createObject(name, parent).addComponent<Recorder>(journal);
  }
  std::vector<std::string> journal;
};

TEST_F(LifeCycleTest, AwakeAndOnEnableRunAtCreationAndStartJustBeforeTheFirstUpdate) {
  recorderOn("A");
  // Outside a build, both calls have already run by the time addComponent returns; Start waits for
  // the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  runFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
}

TEST_F(LifeCycleTest, AwakeOfAnObjectThatStartsInactiveRunsOnlyWhenItIsActivated) {
  engine::GameObject& object = world.createObject("A");
  // The object has to be inactive before the component is added, or Awake would run at once.
  object.setActive(false);
  object.addComponent<Recorder>(journal);
  runFrames(3);
  EXPECT_TRUE(journal.empty());

  object.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  runFrames(1);
  // The one frame after activation brings Start and then Update, so Update is the last entry.
  EXPECT_EQ(journal.back(), "A.Update");
}

TEST_F(LifeCycleTest, ActivatingAParentWakesItsChildren) {
  engine::GameObject& parent = world.createObject("Parent");
  parent.setActive(false);
  // The child is never switched off itself; it sleeps only because its parent is inactive, and so
  // needs no call of its own to wake.
  recorderOn("Child", &parent);
  EXPECT_TRUE(journal.empty());
  parent.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
}

TEST_F(LifeCycleTest, ADisabledBehaviourIsAwakenedButNeverStartedOrUpdated) {
  // An open build holds Awake and OnEnable back until endBuild. Without it, OnEnable would already
  // be in the journal before setEnabled(false) could prevent it.
  world.beginBuild();
  Recorder& recorder = recorderOn("A");
  recorder.setEnabled(false);
  world.endBuild();
  runFrames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake"}));

  // Enabling late makes up for what was missed, OnEnable and then Start, but Awake does not run a
  // second time.
  recorder.setEnabled(true);
  runFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(LifeCycleTest, StartRunsOnceThoughTheBehaviourIsEnabledAgain) {
  Recorder& recorder = recorderOn("A");
  runFrames(1);
  recorder.setEnabled(false);
  recorder.setEnabled(true);
  runFrames(1);
  // Switching off and on again repeats OnEnable and OnDisable, while Start stays tied to the first
  // time: OnEnable counts one from creation and one from here.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Start"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnEnable"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnDisable"), 1);
}

TEST_F(LifeCycleTest, DeactivatingAnObjectDisablesItsBehavioursAndStopsTheirUpdates) {
  recorderOn("A");
  runFrames(1);
  world.findByName("A")->setActive(false);
  EXPECT_EQ(journal.back(), "A.OnDisable");
  // The size is taken after OnDisable was noted, so any call during the next three frames would
  // make the journal longer.
  const size_t calls = journal.size();
  runFrames(3);
  EXPECT_EQ(journal.size(), calls);
}

TEST_F(LifeCycleTest, BuildersWireReferencesBeforeAwake) {
  struct NeedsTarget : engine::Behaviour {
    using Behaviour::Behaviour;
    engine::Handle<engine::GameObject> target;
    bool sawTargetInAwake = false;
    // Awake copies what it sees at that moment; checking the target after the build would not show
    // whether it was set in time.
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
  };
  world.beginBuild();
  auto& needy = world.createObject("A").addComponent<NeedsTarget>();
  // The target is created after the behaviour that needs it, which works because Awake waits for
  // endBuild.
  needy.target = world.createObject("B");
  world.endBuild();
  EXPECT_TRUE(needy.sawTargetInAwake);
}

TEST_F(LifeCycleTest, BehavioursUpdateInCreationOrder) {
  recorderOn("First");
  recorderOn("Second");
  recorderOn("Third");
  journal.clear();
  runFrames(1);
  // The first frame also writes Start entries; dropping all but the Update lines leaves only the
  // order under test.
  std::erase_if(journal, [](const std::string& line) { return !line.ends_with("Update"); });
  EXPECT_EQ(journal, (std::vector<std::string>{"First.Update", "Second.Update", "Third.Update"}));
}

TEST_F(LifeCycleTest, PhysicsStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    int expectedSteps;
  };
  // 60 frames of 1/60 s are one second: 50 steps of 0.02 s at full speed, 15 in slow motion, none frozen.
  for (const Case& c : {Case{1.0f, 60, 50}, Case{0.3f, 60, 15}, Case{0.0f, 60, 0}}) {
    // Each case gets a fresh world, so no step time left over from the case before can add or
    // remove a step.
    engine::World local;
    local.time.timeScale = c.timeScale;
    auto& recorder = local.createObject("A").addComponent<Recorder>(journal);
    for (int i = 0; i < c.frames; ++i) local.runFrame(1.0f / 60.0f);
    EXPECT_EQ(recorder.fixedUpdates, c.expectedSteps) << "time scale " << c.timeScale;
  }
}

TEST_F(LifeCycleTest, AFrameNeverCountsForMoreThanTheMaximumDeltaTime) {
  world.time.timeScale = 0.5f;
  runFrames(1, 2.0f);
  // The cap is applied before the time scale. Scaling first would turn 2 s into 1 s and then cap
  // it, giving the full maximum instead of half of it. The unscaled time keeps the real 2 s.
  EXPECT_FLOAT_EQ(world.time.deltaTime, world.time.maximumDeltaTime * 0.5f);
  EXPECT_FLOAT_EQ(world.time.unscaledDeltaTime, 2.0f);
}

}  // namespace
