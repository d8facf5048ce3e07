// The AI's decisions: the score cap per jump, the dice of a match, the 35-unit stop before a safe
// landing, the stop near its booster and the planned crash ("twist" low in the fall of jump 3, 4 or 5, or
// of the first later jump, on a jump that answers a player's jump with play in it).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "fun/ai_behaviour_controller.h"
#include "jumpers/ai_manager.h"
#include "jumpers/move_catalogue.h"
#include "support/jumper_fixture.h"
#include "vocabulary/scene_names.h"

namespace {

using fun::AIBehaviourController;

// Tests how the AI plans a match and acts on the plan. LimitAlgo and ToNearestTen are plain
// arithmetic on their arguments. The tests of the random plan seed engine::Random, build a new
// controller and call Start, because the outcome depends on the seed and on the order of the
// draws. The flight tests write the plan straight into the fixture's controller, place the jumper
// and call Update by hand, while the last two let a whole jump run to its landing.
struct CapCase {
  int min;
  int max;
  int jump;
  int cap;
};

void PrintTo(const CapCase& c, std::ostream* out) {
  *out << "min " << c.min << ", max " << c.max << ", jump " << c.jump;
}

class LimitAlgoTest : public testing::TestWithParam<CapCase> {};

TEST_P(LimitAlgoTest, SharesTheMaximumOneToFiveOverTheFirstFiveJumps) {
  const CapCase& c = GetParam();
  EXPECT_EQ(jumpers::AIManager::LimitAlgo(c.min, c.max, c.jump), c.cap) << "max " << c.max << ", jump " << c.jump;
}

INSTANTIATE_TEST_SUITE_P(WorkedExample, LimitAlgoTest,
                         testing::Values(CapCase{0, 1000, 1, 70}, CapCase{0, 1000, 2, 130}, CapCase{0, 1000, 3, 200},
                                         CapCase{0, 1000, 4, 260}, CapCase{0, 1000, 5, 330}, CapCase{0, 1000, 6, 0},
                                         CapCase{0, 1000, 0, 0}, CapCase{0, 900, 1, 60}, CapCase{0, 900, 2, 120},
                                         CapCase{0, 900, 3, 180}, CapCase{0, 900, 4, 240}, CapCase{0, 900, 5, 300},
                                         CapCase{500, 900, 5, 300}, CapCase{0, 14, 1, 0}, CapCase{0, 14, 5, 0},
                                         CapCase{90, 150, 1, 10}, CapCase{90, 150, 5, 50}),
                         [](const testing::TestParamInfo<CapCase>& info) {
                           return "Min" + std::to_string(info.param.min) + "Max" + std::to_string(info.param.max) +
                                  "Jump" + std::to_string(info.param.jump);
                         });

TEST(ToNearestTen, RoundsToTheNearestTenWithHalvesGoingDownAndNegativesTowardZero) {
  const std::vector<std::pair<float, int>> cases{{25, 20},   {26, 30},   {0, 0},    {330, 330}, {15, 10},
                                                 {16, 20},   {14, 10},   {66, 70},  {132, 130}, {198, 200},
                                                 {-15, -10}, {-16, -10}, {-20, -20}};
  for (const auto& [number, rounded] : cases) EXPECT_EQ(jumpers::AIManager::ToNearestTen(number), rounded) << number;
}

TEST(ToNearestTen, AgreesWithTheWholeNumberRuleOverTheScoresRange) {
  auto wholeRule = [](int x) {
    if (x < 0) return x - x % 10;
    const int remainder = x % 10;
    return remainder <= 5 ? x - remainder : x - remainder + 10;
  };
  for (int x = -1000; x <= 20000; ++x) {
    ASSERT_EQ(jumpers::AIManager::ToNearestTen(static_cast<float>(x)), wholeRule(x)) << x;
  }
}

class AIBehaviourTest : public jumper_testing::JumperTest {
 protected:
  // A borrowed pointer: the fixture's parts keep ownership of the controller.
  AIBehaviourTest() : decisions(parts.aiBehaviourController.get()) {}

  // The value the crash plan of a match draws, as Start takes it: after the funny object's draw.
  static float crashDrawOf(std::uint32_t seed) {
    engine::Random::seed(seed);
    // The result is thrown away; the call only moves the generator on by the draw that Start makes
    // first. If the order of draws in Start changes, this helper must change with it.
    engine::Random::range(0, 3);
    return engine::Random::value();
  }

  // Puts the AI in the air, `height` above its landing point, moving at `vertical` m/s.
  void place(float height, float vertical) {
    // Heights count from the AI's landing point, so the cases do not depend on where that point
    // lies in the world.
    const float base = parts.aiJumpPoint->transform().position().y;
    ai->transform().setPosition({3.5f, base + height, 0.0f});
    ai->rb->setVelocity({0.0f, vertical, 0.0f});
  }

  AIBehaviourController* decisions;
};

TEST_F(AIBehaviourTest, PlansACrashExactlyWhenTheMatchsDrawIsBelowThePossibility) {
  config->played.aiFailPossibility = 50;
  int planned = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const float draw = crashDrawOf(seed);
    engine::Random::seed(seed);
    AIBehaviourController fresh(*parts.ai);
    fresh.Start();
    EXPECT_EQ(fresh.isGameFail, draw < 0.5f) << "draw " << draw;
    if (fresh.isGameFail) {
      ++planned;
      EXPECT_GE(fresh.failJumpIndex, 3);
      EXPECT_LE(fresh.failJumpIndex, 5);
    } else {
      EXPECT_EQ(fresh.failJumpIndex, 0);
    }
  }
  EXPECT_GT(planned, 0);
  EXPECT_LT(planned, 200);
}

TEST_F(AIBehaviourTest, ACertainCrashFallsOnEachOfJumpsThreeToFiveAndANullOneNever) {
  std::set<int> jumps;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::seed(seed);
    config->played.aiFailPossibility = 100;
    AIBehaviourController certain(*parts.ai);
    certain.Start();
    EXPECT_TRUE(certain.isGameFail);
    jumps.insert(certain.failJumpIndex);

    engine::Random::seed(seed);
    config->played.aiFailPossibility = 0;
    AIBehaviourController never(*parts.ai);
    never.Start();
    EXPECT_FALSE(never.isGameFail);
  }
  EXPECT_EQ(jumps, (std::set<int>{3, 4, 5}));
}

TEST_F(AIBehaviourTest, WithRingAndFunTogetherTheBoosterPlanUsesTheFunPossibility) {
  config->played.aiRing = 1;
  config->played.aiFun = 1;
  config->played.aiRingSuccessPossibility = 0;
  config->played.aiFunPossibility = 100;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random::seed(seed);
    AIBehaviourController fresh(*parts.ai);
    fresh.Start();
    EXPECT_FALSE(fresh.isBoosterFail) << "a certain fun success never spoils";
  }
  config->played.aiFunPossibility = 0;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random::seed(seed);
    AIBehaviourController fresh(*parts.ai);
    fresh.Start();
    EXPECT_TRUE(fresh.isBoosterFail);
  }
}

struct StopCase {
  const char* name;
  float height;
  float vertical;
  bool aisTurn;
  bool matchRunning;
  bool crashPlanned;
  bool stopped;
  std::string_view booster{};  // the booster it will pass, 10 units above it; none when empty
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class SafeStopTest : public AIBehaviourTest, public testing::WithParamInterface<StopCase> {};

TEST_P(SafeStopTest, StopsFurtherMovesBelowThirtyFiveOnTheWayDownAndNearItsBooster) {
  const StopCase& c = GetParam();
  showJumpers();
  decisions->isGameFail = c.crashPlanned;
  // The jump number is set in every case, so only isGameFail separates a planned crash from none.
  decisions->failJumpIndex = 5;
  director->isStarted = c.matchRunning;
  ai->aiTurn = c.aisTurn;
  ai->canAcrobat = true;
  place(c.height, c.vertical);
  if (!c.booster.empty()) {
    engine::GameObject& booster = world.createObject(std::string(c.booster));
    // Placed relative to the jumper, so this has to come after place() has moved it.
    booster.transform().setPosition(ai->transform().position() + engine::Vector3{0.0f, 10.0f, 0.0f});
    decisions->booster = booster;
    decisions->isBoosterFail = false;
  }
  decisions->Update();
  EXPECT_EQ(ai->canAcrobat, !c.stopped);
}

INSTANTIATE_TEST_SUITE_P(Heights, SafeStopTest,
                         testing::Values(StopCase{"FallingBelow", 30.0f, -4.0f, true, true, false, true},
                                         StopCase{"FallingJustBelow", 34.9f, -4.0f, true, true, false, true},
                                         StopCase{"FallingAbove", 36.0f, -4.0f, true, true, false, false},
                                         StopCase{"Rising", 20.0f, 4.0f, true, true, false, false},
                                         StopCase{"OffItsTurn", 20.0f, -4.0f, false, true, false, false},
                                         StopCase{"BeforeTheMatch", 20.0f, -4.0f, true, false, false, false},
                                         // The crash is planned for jump 5; this is jump 1.
                                         StopCase{"WithACrashPlannedLater", 20.0f, -4.0f, true, true, true, true},
                                         StopCase{"RisingNearItsRings", 20.0f, 4.0f, true, true, false, true,
                                                  boosters::names::kRings},
                                         StopCase{"RisingNearItsFunnyObjects", 20.0f, 4.0f, true, true, false, true,
                                                  boosters::names::kFunnyObjects}),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(AIBehaviourTest, ThePlannedCrashFiresTwistOnceLowInTheFallOfItsJump) {
  showJumpers();
  decisions->isGameFail = true;
  decisions->failJumpIndex = 4;
  ai->aiTurn = true;
  player->jumpPlays = 1;

  ai->pointIndex = 2;  // jump 3
  place(5.0f, -6.0f);
  decisions->Update();
  EXPECT_FALSE(decisions->failedAcrobat) << "not its jump";

  ai->pointIndex = 3;  // jump 4
  place(7.0f, -6.0f);
  decisions->Update();
  EXPECT_FALSE(decisions->failedAcrobat) << "still too high";
  place(5.0f, 6.0f);
  decisions->Update();
  EXPECT_FALSE(decisions->failedAcrobat) << "rising";

  place(5.0f, -6.0f);
  decisions->Update();
  EXPECT_TRUE(decisions->failedAcrobat);
  EXPECT_TRUE(runUntil([&] { return ai->anim->isName("Twist"); }, 0.1f));

  ai->anim->Play("Idle");
  place(4.0f, -6.0f);
  decisions->Update();
  runFor(0.1f);
  EXPECT_FALSE(ai->anim->isName("Twist")) << "one failure move per match";
}

// The crash hands the player the match, so it comes only on a jump that answers a player's jump with a
// move completed or a funny object caught in it; an idle player's jump leaves the AI landing safely, and
// the crash waits for the first pressed jump from the planned one on.
struct PressCase {
  const char* name;
  int jump;         // the AI's jump, 1-based
  int playerPlays;  // what the player played in its last jump
  bool alreadyFailedOnce;
  bool crashes;  // "twist" starts low in the fall; otherwise the AI stops its moves for a safe landing
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class PressedCrashTest : public AIBehaviourTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PressedCrashTest, ThePlannedCrashComesOnlyOnAJumpThePlayerPressed) {
  const PressCase& c = GetParam();
  showJumpers();
  decisions->isGameFail = true;
  decisions->failJumpIndex = 4;
  decisions->failedAcrobat = c.alreadyFailedOnce;
  player->jumpPlays = c.playerPlays;
  ai->pointIndex = c.jump - 1;
  ai->aiTurn = true;
  ai->canAcrobat = true;
  place(5.0f, -6.0f);
  decisions->Update();
  EXPECT_EQ(decisions->failedAcrobat, c.crashes || c.alreadyFailedOnce);
  EXPECT_EQ(ai->canAcrobat, c.crashes) << "a jump without the crash is stopped for a safe landing";
  runFor(0.1f);
  EXPECT_EQ(ai->anim->isName("Twist"), c.crashes);
}

INSTANTIATE_TEST_SUITE_P(Jumps, PressedCrashTest,
                         testing::Values(PressCase{"PressedOnThePlannedJump", 4, 1, false, true},
                                         PressCase{"IdleOnThePlannedJump", 4, 0, false, false},
                                         PressCase{"PressedOnAJumpAfterAnIdlePlannedOne", 5, 2, false, true},
                                         PressCase{"PressedWellAfterThePlannedJump", 7, 1, false, true},
                                         PressCase{"IdleAfterThePlannedJump", 6, 0, false, false},
                                         PressCase{"PressedBeforeThePlannedJump", 3, 1, false, false},
                                         PressCase{"PressedAfterTheOneFailureMoveWasSpent", 4, 1, true, false}),
                         [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

class PlannedJumpTest : public AIBehaviourTest {
 protected:
  // The AI flies its planned jump 3 with a crash planned on it, the player's last jump holding `plays`.
  void flyThePlannedJump(int plays) {
    showJumpers();
    runFrames(3);
    // A small allowance (30 on jump 3) is spent on the way up, so no ordinary move still runs low in the
    // fall and the twist starts at once.
    config->played.aiMaxScore = 150;
    decisions->isGameFail = true;
    decisions->failJumpIndex = 3;
    player->jumpPlays = plays;
    ai->pointIndex = 2;
    ai->Jump(1000.0f);
    ASSERT_TRUE(runUntil([&] { return ai->isFailed || ai->pointIndex == 3; }, 6.0f));
  }
};

TEST_F(PlannedJumpTest, PressedThePlannedJumpEndsInABrokenSeeSaw) {
  flyThePlannedJump(1);
  EXPECT_TRUE(ai->isFailed);
  EXPECT_TRUE(parts.brokenSeesaw->activeSelf());
  EXPECT_TRUE(logged(", Won")) << "the AI's crash is the player's win";
}

TEST_F(PlannedJumpTest, UnpressedThePlannedJumpLandsCleanlyAndHandsNoWin) {
  flyThePlannedJump(0);
  EXPECT_FALSE(ai->isFailed);
  EXPECT_EQ(ai->pointIndex, 3) << "handed over";
  EXPECT_FALSE(parts.brokenSeesaw->activeSelf());
  EXPECT_FALSE(logged(", Won"));
  EXPECT_FALSE(decisions->failedAcrobat) << "the crash is still to come";
}

TEST_F(AIBehaviourTest, WithoutACrashTheSameJumpLandsCleanly) {
  showJumpers();
  runFrames(3);
  config->played.aiMaxScore = 1000;
  decisions->isGameFail = false;
  ai->pointIndex = 2;
  ai->Jump(1000.0f);
  ASSERT_TRUE(runUntil([&] { return ai->isFailed || ai->pointIndex == 3; }, 6.0f));
  EXPECT_FALSE(ai->isFailed);
}

}  // namespace
