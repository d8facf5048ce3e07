// The AI jumper: its per-jump allowance, its combos, its landings (the opening phase gives it no cover) and
// the moves it chains on its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/collider.h"
#include "fun/ai_behaviour_controller.h"
#include "jumpers/move_catalogue.h"
#include "levels/level_file_reading.h"
#include "levels/level_rules.h"
#include "support/jumper_fixture.h"

namespace {

// Drives the AI jumper through its scoring, its move allowance and its see-saw contacts, mostly by
// calling its animation and trigger handlers directly instead of waiting for a whole flight.
// Completed moves feed two scores: one for the current jump, which a hand-over clears, and one for
// the match, which carries on. The allowance weighs both against caps taken from the played
// configuration. The turn flag matters to the order of calls: a move completed off the AI's turn
// scores without starting another, so tests set the turn only after the moves they count.
class AIManagerTest : public jumper_testing::JumperTest {
 protected:
  AIManagerTest() {
    showJumpers();
    runFrames(3);
  }
  // Completes one move while it is not the AI's turn: the score grows, nothing is chained.
  void completeMove() { ai->EndAnimation(); }
};

struct AllowanceCase {
  const char* name;
  int maxScore;
  int ring;
  int fun;
  bool boosterFail;
  int pointIndex;
  int hiddenScore;
  // Moves completed this jump before asking, 1 s apart, so they combo: 10, 30, 60, 100, 150, 210, 280,
  // 290, 310, 340 points after one to ten of them.
  int movesThisJump;
  bool permitted;
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const AllowanceCase& c, std::ostream* out) { *out << c.name; }

class AllowanceTest : public AIManagerTest, public testing::WithParamInterface<AllowanceCase> {};

TEST_P(AllowanceTest, PermitsAMoveWhileTheJumpAndTheMatchHaveRoom) {
  const AllowanceCase& c = GetParam();
  config->played.aiMaxScore = c.maxScore;
  config->played.aiRing = c.ring;
  config->played.aiFun = c.fun;
  parts.aiBehaviourController->isBoosterFail = c.boosterFail;
  // pointIndex counts from 0, so 0 is jump 1 and 4 is jump 5, the last one with a cap above zero.
  ai->pointIndex = c.pointIndex;
  // The wait is longer than the five-second combo window, so the counted moves start a combo of
  // their own at 10 points.
  runFor(5.5f);
  for (int move = 0; move < c.movesThisJump; ++move) {
    completeMove();
    runFor(1.0f);
  }
  // This has to follow the moves, since each completed move adds to the same field. The case's own
  // match total replaces what they added.
  ai->aiHiddenScore = c.hiddenScore;
  // The jump's score must be strictly below the cap. Three moves earn 10 + 20 + 30 = 60, which is
  // allowed under 70, but refused once a booster's room lowers the cap to 60.
  EXPECT_EQ(ai->CheckNextAcrobatPermission(), c.permitted);
}

// aiMaxScore 1000: caps 70, 130, 200, 260, 330 for jumps 1 to 5; 900 (room kept for a booster): 60 to 300.
INSTANTIATE_TEST_SUITE_P(Allowances, AllowanceTest,
                         testing::Values(AllowanceCase{"FirstJumpFresh", 1000, 0, 0, false, 0, 0, 0, true},
                                         AllowanceCase{"FirstJumpUnderItsCap", 1000, 0, 0, false, 0, 60, 3, true},
                                         AllowanceCase{"FirstJumpOverItsCap", 1000, 0, 0, false, 0, 100, 4, false},
                                         AllowanceCase{"FifthJumpUnderItsCap", 1000, 0, 0, false, 4, 310, 9, true},
                                         AllowanceCase{"FifthJumpOverItsCap", 1000, 0, 0, false, 4, 340, 10, false},
                                         AllowanceCase{"SixthJump", 1000, 0, 0, false, 5, 0, 0, false},
                                         AllowanceCase{"TenthJump", 1000, 0, 0, false, 9, 0, 0, false},
                                         AllowanceCase{"MaximumReached", 1000, 0, 0, false, 2, 1000, 0, false},
                                         AllowanceCase{"RingKeepsRoom", 1000, 1, 0, false, 0, 60, 3, false},
                                         AllowanceCase{"FunKeepsRoom", 1000, 0, 1, false, 0, 60, 3, false},
                                         AllowanceCase{"RoomKeptMaximumReached", 1000, 1, 0, false, 3, 900, 0, false},
                                         AllowanceCase{"SpoiledBoosterKeepsNoRoom", 1000, 1, 0, true, 0, 60, 3, true},
                                         AllowanceCase{"MaximumBelowFifteen", 14, 0, 0, false, 0, 0, 0, false}),
                         [](const testing::TestParamInfo<AllowanceCase>& info) {
                           // The names hold only letters because GoogleTest accepts just letters,
                           // digits and underscores in a parameterised test's name.
                           return std::string(info.param.name);
                         });

// The room it keeps for a booster is taken off the level's maximum: from a file's lowest int that once
// wrapped to the highest, and the AI played with no limit at all. Such limits are no score a level file may
// hold: the AI plays the level rules' band, and stops at its top.
TEST_F(AIManagerTest, ALevelFilesLowestScoreLimitPlaysTheLevelRulesBandWithABooster) {
  // Room is kept only for a booster that is not spoiled, so this flag must be false for the
  // subtraction to take place.
  parts.aiBehaviourController->isBoosterFail = false;
  struct Case {
    const char* booster;
    levels::Booster rules;
  };
  for (const Case& c : {Case{R"("aiRing": 1)", levels::Booster::Ring},
                        Case{R"("aiFun": 1, "aiFirstFunType": 10, "aiSecondFunType": 1, "aiThirdFunType": 10)",
                             levels::Booster::Fun}}) {
    // The level number 7 is also the one given to the level rules below, so both sides speak of
    // the same band.
    const auto level = game_flow::readLevelFile(
        std::string(R"({"aiName": "Pip", )") + c.booster + R"(, "aiMinScore": -2147483648, "aiMaxScore": -2147483648})",
        7);
    ASSERT_TRUE(level);
    config->played.aiRing = level->config.aiRing;
    config->played.aiFun = level->config.aiFun;
    config->played.aiMinScore = level->config.aiMinScore;
    config->played.aiMaxScore = level->config.aiMaxScore;
    EXPECT_EQ(config->played.aiMaxScore, levels::aiMaxScore(7, levels::Booster::None, c.rules)) << c.booster;
    // No move is completed in this test, so the jump's own score stays 0 and only the match total
    // can cause a refusal.
    ai->pointIndex = 4;
    ai->aiHiddenScore = 0;
    EXPECT_TRUE(ai->CheckNextAcrobatPermission()) << c.booster << ": the fifth jump has room";
    // 100 below the maximum is already the top while room is kept, and reaching it is enough to
    // refuse: with a maximum of 1000 that would be 900.
    ai->aiHiddenScore = config->played.aiMaxScore - 100;
    EXPECT_FALSE(ai->CheckNextAcrobatPermission()) << c.booster << ": the room kept for the booster is left free";
  }
}

TEST_F(AIManagerTest, ItsFirstMoveEarnsTenAndMovesWithinFiveSecondsCombo) {
  struct Step {
    float after;
    int badge;
    int points;
  };
  // The window runs from the previous move, not from the combo's first: the third move comes 8.5 s
  // after the first, yet still combos. The 5.5 s gap then starts over at 10, so the totals run 10,
  // 30, 60, 70.
  const std::vector<Step> steps{{0.0f, 0, 10}, {4.0f, 1, 20}, {4.5f, 2, 30}, {5.5f, 0, 10}};
  int total = 0;
  for (const Step& step : steps) {
    runFor(step.after);
    // All badges are switched off first, so one found active must have been shown by this move.
    for (auto* badge : parts.aiComboPanel->transform().children()) badge->gameObject().setActive(false);
    completeMove();
    total += step.points;
    EXPECT_EQ(ai->aiHiddenScore, total);
    EXPECT_TRUE(parts.aiComboPanel->transform().child(step.badge)->gameObject().activeSelf()) << step.badge;
  }
  EXPECT_EQ(ai->currentJumpScore(), total);
}

TEST_F(AIManagerTest, TheJumpsScoreStartsAgainAtEachHandOver) {
  completeMove();
  // The turn is given only after the move is completed, so that move scores 10 and chains nothing
  // before the landing.
  ai->aiTurn = true;
  ai->anim->Play("Landing");
  touch(*ai, *parts.swing);
  EXPECT_EQ(ai->pointIndex, 1);
  EXPECT_EQ(ai->currentJumpScore(), 0);
  EXPECT_EQ(ai->aiHiddenScore, 10);
}

// Nothing means that the match neither moves on nor ends; the contact still stops the body.
enum class Outcome { HandOver, Fail, Nothing };

struct AILandingCase {
  const char* name;
  std::string_view state;
  bool opening;
  bool closing;
  bool matchRunning;
  bool aisTurn;
  Outcome outcome;
};

void PrintTo(const AILandingCase& c, std::ostream* out) { *out << c.name; }

class AILandingTest : public AIManagerTest, public testing::WithParamInterface<AILandingCase> {};

TEST_P(AILandingTest, DecidesTheLandingByPoseAndMoment) {
  const AILandingCase& c = GetParam();
  director->isStarted = c.matchRunning;
  ai->aiTurn = c.aisTurn;
  // The AI must be falling before the contact, or the zero velocity checked afterwards would prove
  // nothing.
  ai->rb->setVelocity({0.0f, -8.0f, 0.0f});
  ai->anim->Play(c.state);
  if (c.opening) ai->AcrobatStarting();
  if (c.closing) {
    ai->aiTurn = false;  // completes the move without asking for the next one
    ai->EndAnimation();
    // The case's turn is put back before the touch, because the landing is judged by it: the same
    // Idle pose hands over on the AI's turn and does nothing off it.
    ai->aiTurn = c.aisTurn;
  }

  touch(*ai, *parts.swing);

  EXPECT_EQ(ai->rb->velocity(), engine::Vector3(0.0f)) << "every see-saw contact stops the AI";
  EXPECT_TRUE(ai->isGrounded);
  // Comparing both flags with the expected outcome also covers Nothing, where each of them must be
  // false.
  EXPECT_EQ(ai->pointIndex == 1, c.outcome == Outcome::HandOver);
  EXPECT_EQ(ai->isFailed, c.outcome == Outcome::Fail);
  if (c.outcome == Outcome::HandOver) {
    EXPECT_FALSE(ai->aiTurn);
    EXPECT_EQ(player->currentPoint, player->firstPointPattern.front()->transform().position())
        << "the player is launched";
  }
  if (c.outcome == Outcome::Fail) {
    EXPECT_FALSE(ai->enabled());
    EXPECT_TRUE(parts.brokenSeesaw->activeSelf());
    EXPECT_EQ(ai->anim->currentStateName(), jumpers::states::kSeeSawFail);
  }
}

// The state name alone does not decide: Tuck fails in its opening and its body, but hands over
// once the move has been completed. A move's body fails even off the AI's turn, while before the
// match it has no effect.
INSTANTIATE_TEST_SUITE_P(
    Landings, AILandingTest,
    testing::Values(AILandingCase{"InTheLandingPose", "Landing", false, false, true, true, Outcome::HandOver},
                    AILandingCase{"InAMovesClosing", "Tuck", false, true, true, true, Outcome::HandOver},
                    AILandingCase{"InIdle", "Idle", false, false, true, true, Outcome::HandOver},
                    AILandingCase{"InTheTakeOffPose", "Jump", false, false, true, true, Outcome::HandOver},
                    AILandingCase{"InAMovesOpening", "Tuck", true, false, true, true, Outcome::Fail},
                    AILandingCase{"InAMovesBody", "Tuck", false, false, true, true, Outcome::Fail},
                    AILandingCase{"InAMovesBodyOffItsTurn", "Tuck", false, false, true, false, Outcome::Fail},
                    AILandingCase{"InIdleOffItsTurn", "Idle", false, false, true, false, Outcome::Nothing},
                    AILandingCase{"InAMovesBodyBeforeTheMatch", "Tuck", false, false, false, true, Outcome::Nothing}),
    [](const testing::TestParamInfo<AILandingCase>& info) { return std::string(info.param.name); });

TEST_F(AIManagerTest, ItTakesOffWithAMoveAndDrawsFromAllTwelveWithoutRepeats) {
  // A maximum this high keeps the score well clear of the cap, and no move is completed during the
  // draws.
  config->played.aiMaxScore = 100000;
  std::set<int> seen;
  // Starting from 0 also requires the first draw to be something other than 0.
  int previous = 0;
  for (int draw = 0; draw < 300; ++draw) {
    // The flag is raised before each draw, so no draw depends on the state the one before left
    // behind.
    ai->canAcrobat = true;
    ai->StartNewAcrobat();
    const int drawn = ai->lastAcrobatIndex();
    EXPECT_NE(drawn, previous);
    previous = drawn;
    seen.insert(drawn);
  }
  // Only immediate repeats are ruled out, so with roughly even draws 300 of them are ample to meet
  // all twelve.
  EXPECT_EQ(seen.size(), 12u) << "whatever the player has unlocked";
}

TEST_F(AIManagerTest, AFlightPlaysMovesOnTheWayUpAndLandsCleanly) {
  config->played.aiMaxScore = 1000;
  ai->Jump(1000.0f);
  ASSERT_TRUE(runUntil([&] { return !jumpers::isNonMoveState(ai->anim->currentStateName()); }, 0.3f))
      << "the first move starts with the take-off";
  // Being grounded is not enough, since a failed landing sets that flag too; the advanced index
  // shows the hand-over.
  ASSERT_TRUE(runUntil([&] { return ai->isGrounded && ai->pointIndex == 1; }, 4.0f));
  EXPECT_FALSE(ai->isFailed);
  EXPECT_GE(ai->aiHiddenScore, 10);
  EXPECT_LE(ai->aiHiddenScore, 70) << "the first jump's cap";
}

TEST_F(AIManagerTest, AVolumeOnTheWayDownStopsItsMovesUnlessItIsTheTurner) {
  engine::GameObject& volume = world.createObject("Cloud");
  auto& collider = volume.addComponent<engine::BoxCollider>();
  collider.isTrigger = true;
  // The two objects carry the same kind of trigger box and differ only in name, so the name must
  // be what spares the turner.
  engine::GameObject& turner = world.createObject("Turner");
  auto& turnerCollider = turner.addComponent<engine::BoxCollider>();
  turnerCollider.isTrigger = true;

  ai->canAcrobat = true;
  ai->rb->setVelocity({0.0f, 5.0f, 0.0f});
  ai->OnTriggerEnter(collider);
  EXPECT_TRUE(ai->canAcrobat) << "rising";
  ai->rb->setVelocity({0.0f, -5.0f, 0.0f});
  ai->OnTriggerEnter(turnerCollider);
  EXPECT_TRUE(ai->canAcrobat);
  // The contact that clears the flag comes last, because nothing here raises it again and the
  // earlier checks need it still set.
  ai->OnTriggerEnter(collider);
  EXPECT_FALSE(ai->canAcrobat);
}

}  // namespace
