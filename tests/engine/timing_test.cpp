// Timed calls by name and waiting routines: which clock each waits on, and when each stops.
#include <gtest/gtest.h>

#include <utility>

#include "support/test_world.h"

namespace {

using testing_support::WorldTest;

// A wait can be awaited only once it is named: g++ 12 destroys a temporary inside a co_await expression
// twice, so the routines refuse that shape when they are compiled.
template <class Wait>
concept AwaitableAsTemporary = requires { std::declval<Wait&&>().operator co_await(); };
template <class Wait>
concept AwaitableByName = requires(Wait& wait) { wait.operator co_await(); };
static_assert(AwaitableByName<engine::WaitAwaiter>);
static_assert(!AwaitableAsTemporary<engine::WaitAwaiter>);

class Timer : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;
  const engine::CallTable& calls() const override {
    static const auto table = engine::CallTable::of<Timer>({{"Ring", &Timer::Ring}});
    return table;
  }
  void Ring() {
    ++rings;
    ringTime = engine::World::current().time.time;
  }

  engine::Routine waitScaled(float duration) {
    auto wait = engine::seconds(duration);
    co_await wait;
    finished = true;
  }
  engine::Routine waitReal(float duration) {
    auto wait = engine::real_seconds(duration);
    co_await wait;
    finished = true;
  }
  engine::Routine countFrames() {
    for (;;) {
      ++steps;
      auto frame = engine::next_frame();
      co_await frame;
    }
  }

  int rings = 0;
  double ringTime = 0;
  bool finished = false;
  int steps = 0;
};

class TimingTest : public WorldTest {
 protected:
  Timer& timer = world.createObject("Timer").addComponent<Timer>();
};

TEST_F(TimingTest, ATimedCallWaitsScaledTime) {
  timer.Invoke("Ring", 0.5f);
  runFrames(29);  // 0.483 s
  EXPECT_EQ(timer.rings, 0);
  EXPECT_TRUE(timer.IsInvoking("Ring"));
  runFrames(2);
  EXPECT_EQ(timer.rings, 1);
  EXPECT_NEAR(timer.ringTime, 0.5, 1.0 / 60.0);
  runFrames(60);
  EXPECT_EQ(timer.rings, 1);
}

TEST_F(TimingTest, ATimedCallNeverFiresAtTimeScaleZero) {
  world.time.timeScale = 0.0f;
  timer.Invoke("Ring", 0.1f);
  runFrames(600);
  EXPECT_EQ(timer.rings, 0);
  world.time.timeScale = 1.0f;
  runFrames(7);
  EXPECT_EQ(timer.rings, 1);
}

TEST_F(TimingTest, SlowMotionStretchesATimedCall) {
  world.time.timeScale = 0.5f;
  timer.Invoke("Ring", 0.5f);
  runFrames(58);  // 0.967 real seconds = 0.483 scaled
  EXPECT_EQ(timer.rings, 0);
  runFrames(3);
  EXPECT_EQ(timer.rings, 1);
}

TEST_F(TimingTest, ACancelledCallDoesNotFire) {
  timer.Invoke("Ring", 0.1f);
  timer.CancelInvoke("Ring");
  runFrames(30);
  EXPECT_EQ(timer.rings, 0);
}

TEST_F(TimingTest, ATimedCallStillFiresOnADisabledBehaviour) {
  timer.Invoke("Ring", 0.1f);
  timer.setEnabled(false);
  runFrames(10);
  EXPECT_EQ(timer.rings, 1);
}

TEST_F(TimingTest, AnUnknownNameIsLoggedOnceAndNothingIsScheduled) {
  timer.Invoke("Rnig", 0.1f);
  timer.Invoke("Rnig", 0.2f);
  runFrames(30);
  EXPECT_EQ(timesLogged("Timer has no operation \"Rnig\""), 1);
  EXPECT_FALSE(timer.IsInvoking("Rnig"));
}

TEST_F(TimingTest, AScaledWaitNeverEndsAtTimeScaleZeroButARealWaitDoes) {
  world.time.timeScale = 0.0f;
  timer.StartCoroutine(timer.waitScaled(0.2f));
  runFrames(120);
  EXPECT_FALSE(timer.finished);

  Timer& other = world.createObject("Other").addComponent<Timer>();
  other.StartCoroutine(other.waitReal(0.2f));
  runFrames(11);
  EXPECT_FALSE(other.finished);
  runFrames(2);
  EXPECT_TRUE(other.finished);
}

TEST_F(TimingTest, ARoutineRunsItsFirstStepAtOnceAndThenOncePerFrame) {
  timer.StartCoroutine(timer.countFrames());
  EXPECT_EQ(timer.steps, 1);
  runFrames(3);
  EXPECT_EQ(timer.steps, 4);
}

TEST_F(TimingTest, ARoutineStopsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
  timer.StartCoroutine(timer.countFrames());
  timer.setEnabled(false);
  runFrames(2);
  EXPECT_EQ(timer.steps, 3);

  timer.gameObject().setActive(false);
  runFrames(2);
  timer.gameObject().setActive(true);
  runFrames(2);
  EXPECT_EQ(timer.steps, 3);
}

// Sets its flag when it goes: a local of a routine goes when the routine's frame is released.
struct ReleaseFlag {
  bool& released;
  ~ReleaseFlag() { released = true; }
};

TEST_F(TimingTest, ARoutineStopsWithItsDestroyedObject) {
  // Counted outside the behaviour, so the count can be read once the behaviour is gone.
  int steps = 0;
  bool released = false;
  auto count = [&steps, &released]() -> engine::Routine {
    const ReleaseFlag flag{released};
    for (;;) {
      ++steps;
      auto frame = engine::next_frame();
      co_await frame;
    }
  };
  timer.StartCoroutine(count());
  world.destroy(timer.gameObject());
  runFrames(1);  // the object goes at the end of this frame, after its routine's step
  ASSERT_EQ(world.findByName("Timer"), nullptr);
  const int stepsWhenDestroyed = steps;
  runFrames(3);
  EXPECT_EQ(steps, stepsWhenDestroyed);
  EXPECT_TRUE(released);
}

TEST_F(TimingTest, ARoutineWaitsUntilItsConditionHolds) {
  bool ready = false;
  bool resumed = false;
  auto waiter = [&]() -> engine::Routine {
    auto condition = engine::until([&] { return ready; });
    co_await condition;
    resumed = true;
  };
  timer.StartCoroutine(waiter());
  runFrames(5);
  EXPECT_FALSE(resumed);
  ready = true;
  runFrames(1);
  EXPECT_TRUE(resumed);
}

}  // namespace
