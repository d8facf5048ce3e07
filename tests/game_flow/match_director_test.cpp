// The match director: starting a match from the menu, the countdown and its timer, the end of a timed
// match (a tie loses), the results with their panels, level raise and celebration, and failed landings.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/random.h"
#include "engine/ui/image.h"
#include "levels/name_generator.h"
#include "match_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

using flow_testing::MatchTest;

// Plays matches frame by frame and checks what the player would see and what is saved or reported:
// panels, labels, settings, log lines and analytics events. Most tests begin with playAt, which
// loads a level, presses Play and runs until the first jump has been made. A test then runs frames
// at 60 a second, or ends the match at once, by endByTime for a timed end or by setting isFailed
// and calling GameFailed for a bad landing. Flags and scores have to be set before the frame or
// call that decides the result, because that is when they are read.
class MatchDirectorTest : public MatchTest {
 protected:
  // Named, past the level's unlock if it has one, then Play.
  void playAt(int level) {
    engine::settings().setString(keys::NAME, "Ada");
    startAt(level);
    if (shown("Unlock Panel")) press("Unlock Button");
    press("Play Button");
    // The first jump has been made.
    runFrames(2);
  }
  float timerFill() const { return director().timerImage->fillAmount(); }
};

TEST_F(MatchDirectorTest, PlayStartsTheMatchAndReportsItsLevel) {
  engine::settings().setString(keys::NAME, "Ada");
  keys::write(keys::unlockItem("Flip Back"), 1);
  startAt(7);
  EXPECT_TRUE(shown("Start Menu Panel")) << "level 7's unlock was seen before, so the start menu waits for Play";
  // Loading the level must report nothing: the event belongs to Play, so a player who leaves at
  // the menu is not counted as having started.
  EXPECT_TRUE(eventsNamed("level_start").empty());

  press("Play Button");
  EXPECT_TRUE(director().isStarted);
  // The clock counts down from matchTime, so a full clock and a fill of 1 mean that no time has
  // gone yet.
  EXPECT_FLOAT_EQ(director().currentTime, director().matchTime);
  EXPECT_FLOAT_EQ(timerFill(), 1.0f);
  EXPECT_FALSE(shown("Start Menu Panel"));
  EXPECT_TRUE(shown("In Game Panel"));
  EXPECT_EQ(keys::read(keys::NEXT_GAME), 0);
  EXPECT_TRUE(logged("Level: 7"));
  const auto starts = eventsNamed("level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].keys(), std::vector<std::string>{"level"});
  EXPECT_EQ(starts[0].intValue("level"), 7);
  EXPECT_TRUE(starts[0].flushed) << "each event is sent at once";

  // The first jump comes a frame later, from exactly one of the two.
  EXPECT_FALSE(player().anim->isName("Jump") || ai().anim->isName("Jump"));
  runFrames(2);
  // Comparing two bools for inequality is an exclusive or: it fails when both jump and also when
  // neither does. The draw is not seeded here, so either jumper may be the one.
  EXPECT_NE(player().anim->isName("Jump"), ai().anim->isName("Jump"));
}

// Seeds are searched for, not written down, so the test does not depend on the generator's exact
// sequence. Seeding again with a found seed repeats its first draw, which has to be the one
// StartMatch makes to choose the first jumper.
TEST_F(MatchDirectorTest, TheDrawGivesTheFirstJumpToThePlayerForOneToFiveAndToTheAiForSixToTen) {
  // Find one seed that draws the player and one that draws the AI, then start a match on each.
  std::uint32_t playerSeed = 0, aiSeed = 0;
  // Zero stands for "not found yet", which is why the seeds start at 1. A later seed may replace
  // an earlier one for the same side; either would do. The range is drawn as 1 to 10, with 11 left
  // out.
  for (std::uint32_t seed = 1; seed < 100 && (playerSeed == 0 || aiSeed == 0); ++seed) {
    engine::Random::seed(seed);
    const int draw = engine::Random::range(1, 11);
    (draw <= 5 ? playerSeed : aiSeed) = seed;
  }
  ASSERT_NE(playerSeed, 0u);
  ASSERT_NE(aiSeed, 0u);
  for (const auto& [seed, playerFirst] : {std::pair{playerSeed, true}, std::pair{aiSeed, false}}) {
    engine::settings().setString(keys::NAME, "Ada");
    keys::write(keys::RETRY, 1);
    startAt(7);
    // Seeded after the level has loaded, so that nothing drawn during loading can come between the
    // seed and the draw under test.
    engine::Random::seed(seed);
    // Called directly instead of through the Play button, to keep the seed and the draw as close
    // together as possible.
    director().StartMatch();
    runFrames(2);
    EXPECT_EQ(player().anim->isName("Jump"), playerFirst) << "seed " << seed;
    EXPECT_EQ(ai().anim->isName("Jump"), !playerFirst) << "seed " << seed;
  }
}

// The checks lie on either side of the colour changes and do not pin them: the first change comes
// somewhere between 60 % and 44 % left, the second between 44 % and 28 %. The beat must start with
// the second colour, not the first.
TEST_F(MatchDirectorTest, TheTimerEmptiesWithTheMatchAndTurnsAmberThenRedAndBeats) {
  playAt(7);
  const engine::Color start = director().timerImage->color;
  // Turns a share of the match into frames: for a 30 s match, 0.4 would be 60 * 0.4 * 30 = 720
  // frames. The cast drops a part frame, which the tolerance on the fill absorbs.
  const auto framesFor = [&](float share) { return static_cast<int>(60.0f * share * director().matchTime); };
  runFrames(framesFor(0.4f));  // 60 % left
  EXPECT_NEAR(timerFill(), 0.6f, 0.01f);
  EXPECT_FLOAT_EQ(director().timerImage->color.r, start.r);
  EXPECT_FALSE(director().timerAnim->enabled());

  runFrames(framesFor(0.16f));  // 44 % left
  EXPECT_FLOAT_EQ(director().timerImage->color.g, director().timerFirstAlarmColor.g);
  EXPECT_FALSE(director().timerAnim->enabled());

  runFrames(framesFor(0.16f));  // 28 % left
  EXPECT_FLOAT_EQ(director().timerImage->color.g, director().timerSecondAlarmColor.g);
  EXPECT_TRUE(director().timerAnim->enabled());
}

TEST_F(MatchDirectorTest, TheClockStandsStillDuringAFunActAfterThePlayersFailureAndInAPause) {
  enum class Hold { FunAct, PlayerFailed, Pause };
  // Each hold gets its own match. playAt rebuilds the scene, so the flag set on the director or
  // the player in one round is not there in the next.
  for (Hold hold : {Hold::FunAct, Hold::PlayerFailed, Hold::Pause}) {
    playAt(7);
    // One second is played first, so the clock is seen to stop partway and not merely to stay at
    // its full value.
    runFrames(60);
    const float before = director().currentTime;
    if (hold == Hold::FunAct) director().isPlayingFunny = true;
    if (hold == Hold::PlayerFailed) player().isFailed = true;
    if (hold == Hold::Pause) press("Pause Button");
    // Two seconds of frames: a clock that was not held would be 2 s lower, far outside the float
    // comparison.
    runFrames(120);
    EXPECT_FLOAT_EQ(director().currentTime, before) << static_cast<int>(hold);
  }
}

TEST_F(MatchDirectorTest, SlowMotionRunsTheClockAtThirtyPercent) {
  playAt(7);
  const float before = director().currentTime;
  director().DoSlowMotion(nullptr, nullptr);
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.3f);
  runFrames(60);
  // Sixty frames are one real second, and 1 * 0.3 is 0.3 s of match time. The tolerance covers the
  // rounding of sixty small subtractions.
  EXPECT_NEAR(director().currentTime, before - 0.3f, 0.001f);
  director().UndoSlowMotion(nullptr, nullptr);
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
}

TEST_F(MatchDirectorTest, TheEndWaitsUntilBothJumpersStandOnTheSeeSaw) {
  playAt(7);
  player().playerHiddenScore = 200;
  player().isGrounded = true;
  ai().isGrounded = false;
  // Runs one second beyond the match's length with the AI still in the air, so the clock goes
  // below zero while the match stays open.
  runFrames(static_cast<int>(60.0f * (director().matchTime + 1.0f)));
  EXPECT_LT(director().currentTime, 0.0f);
  EXPECT_TRUE(director().isStarted);
  EXPECT_FLOAT_EQ(timerFill(), 0.0f) << "the timer stays empty while the end waits";
  EXPECT_TRUE(eventsNamed("level_finish").empty());
  ai().isGrounded = true;
  // One frame is enough because the end is tested again on each frame, not only on the one where
  // the clock crosses zero.
  runFrames(1);
  EXPECT_FALSE(director().isStarted);
  EXPECT_EQ(eventsNamed("level_finish").size(), 1u);
}

TEST_F(MatchDirectorTest, ATimedOutWinReportsTheTruncatedTimeRaisesTheLevelAndAnnouncesTheNextRival) {
  playAt(7);
  player().playerHiddenScore = 240;
  ai().aiHiddenScore = 120;
  // In the air when the time runs out; down 1.75 s or so after it, so truncating and rounding differ.
  runFrames(1);
  // With a 30 s match this is 31.75 s: truncated it gives 31, rounded it would give 32, so a
  // change of rounding shows.
  const double landing = director().matchTime + 1.75;
  runUntil([&] { return world.time.time - director().startTime >= landing; }, static_cast<float>(landing));
  // The result is decided in the next frame, whose clock is one sixtieth of a second further on,
  // so that step is added before truncating.
  const int expectedTime = static_cast<int>(world.time.time + 1.0 / 60.0 - director().startTime);
  player().isGrounded = true;
  ai().isGrounded = true;
  runFrames(1);

  const auto finishes = eventsNamed("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].keys(), (std::vector<std::string>{"level", "result", "time", "progress"}));
  EXPECT_EQ(finishes[0].intValue("level"), 7) << "the level played, before it is raised";
  EXPECT_EQ(finishes[0].stringValue("result"), "win");
  EXPECT_EQ(finishes[0].intValue("time"), expectedTime);
  EXPECT_EQ(expectedTime, static_cast<int>(director().matchTime) + 1);
  // 240 * 100 / 360 is 66.67, cut to 66 and not rounded to 67.
  EXPECT_EQ(finishes[0].intValue("progress"), 66) << "240 of the 360 points scored";
  EXPECT_TRUE(finishes[0].flushed);

  EXPECT_EQ(keys::read(keys::LEVEL), 8);
  EXPECT_EQ(director().playerLevel, 8);
  // The log line is written after the level has been raised, so it names 8 where the event above
  // names 7.
  EXPECT_TRUE(logged("Level: 8, Won240"));
  EXPECT_FALSE(shown("In Game Panel"));
  ASSERT_TRUE(shown("Win Menu Panel"));
  EXPECT_EQ(textOf("Win Player Score"), "240");
  EXPECT_EQ(textOf("Win AI Score"), "120");
  EXPECT_EQ(textOf("Win AI Name Rank"), "Michael") << "over its score, the rival's name alone";
  EXPECT_EQ(textOf("Win Player Name"), "Ada");
  // The rank falls as the level rises: 101 - 8 = 93.
  EXPECT_EQ(textOf("Next Rival"), game_flow::NameGenerator().GetName(8) + " · Rank #93");

  // The winner leaps; the loser stands still on its mark.
  EXPECT_TRUE(director().isGameEnd);
  EXPECT_FALSE(player().enabled());
  EXPECT_FALSE(ai().enabled());
  EXPECT_TRUE(player().gameObject().getComponent<jumpers::WinMotionController>()->enabled());
  EXPECT_FALSE(ai().gameObject().getComponent<jumpers::WinMotionController>()->enabled());
  EXPECT_TRUE(ai().rb->isKinematic);
  EXPECT_EQ(ai().transform().parent(), &director().aiEndPosition->transform());
  EXPECT_TRUE(player().anim->isName("Win"));
  EXPECT_TRUE(ai().anim->isName("Lose"));
  EXPECT_EQ(player().anim->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
}

TEST_F(MatchDirectorTest, TheMatchsBarShowsTheLevelBeingPlayed) {
  playAt(7);
  EXPECT_EQ(textOf("In Game Level"), "Level 7");
}

// The two hidden scores to end the match with, and the exact words the lose panel must then show.
struct LossCase {
  int player, ai;
  const char* title;
  const char* hint;
};

// The lose panel tells a near miss from a clear defeat: within 20 points or a tenth of the rival's score.
TEST_F(MatchDirectorTest, TheLosePanelSaysHowCloseTheLossWas) {
  // Both limits include their end. A gap of 20 is within 20 points, and 100 is exactly a tenth of
  // 1000. A gap of 31 just misses, as a tenth of 300 is 30. For 0 to 90 the gap of 90 is over both
  // 20 and 9.
  for (const LossCase& c : {LossCase{280, 300, "SO CLOSE!", "Only 20 points short: one more move!"},
                            LossCase{269, 300, "NOT THIS TIME", "31 points short: try chaining moves"},
                            LossCase{900, 1000, "SO CLOSE!", "Only 100 points short: one more move!"},
                            LossCase{0, 90, "NOT THIS TIME", "90 points short: try chaining moves"}}) {
    playAt(7);
    endByTime(c.player, c.ai);
    ASSERT_TRUE(shown("Lose Menu Panel")) << c.player << " to " << c.ai;
    EXPECT_EQ(textOf("Lose Title"), c.title) << c.player << " to " << c.ai;
    EXPECT_EQ(textOf("Lose Hint"), c.hint) << c.player << " to " << c.ai;
  }
}

// The player has to score strictly more to win. On equal scores the AI takes the winner's part
// throughout, with the leap and the win pose, while the player is held still and the saved level
// stays where it was.
TEST_F(MatchDirectorTest, ATieLoses) {
  playAt(7);
  endByTime(100, 100);
  const auto finishes = eventsNamed("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].stringValue("result"), "lose");
  EXPECT_EQ(finishes[0].intValue("progress"), 50);
  EXPECT_EQ(keys::read(keys::LEVEL), 7);
  EXPECT_TRUE(logged("Level: 7, Lose100"));
  ASSERT_TRUE(shown("Lose Menu Panel"));
  EXPECT_FALSE(shown("Win Menu Panel"));
  EXPECT_EQ(textOf("Lose Player Score"), "100");
  EXPECT_EQ(textOf("Lose AI Name Rank"), "Michael");
  EXPECT_EQ(textOf("Lose Title"), "IT'S A TIE!");
  EXPECT_EQ(textOf("Lose Hint"), "A tie goes to your rival: score just one more");
  EXPECT_TRUE(ai().gameObject().getComponent<jumpers::WinMotionController>()->enabled());
  EXPECT_FALSE(player().gameObject().getComponent<jumpers::WinMotionController>()->enabled());
  EXPECT_TRUE(player().rb->isKinematic);
  EXPECT_TRUE(player().anim->isName("Lose"));
  EXPECT_TRUE(ai().anim->isName("Win"));
}

// The first end raises level 7 to 8. Putting isStarted and the clock back makes the end condition
// true again, with both jumpers still grounded; a second decision would add another level_finish
// and raise the level to 9.
TEST_F(MatchDirectorTest, AResultIsDecidedOnce) {
  playAt(7);
  endByTime(300, 10);
  EXPECT_EQ(textOf("Win Reason"), "You outscored " + director().currentAIName + " in time!");
  director().isStarted = true;
  director().currentTime = 0.0f;
  runFrames(1);
  EXPECT_EQ(eventsNamed("level_finish").size(), 1u);
  EXPECT_EQ(keys::read(keys::LEVEL), 8);
  EXPECT_FALSE(director().isStarted);
}

TEST_F(MatchDirectorTest, ThePlayersFailedLandingShowsTheFailPanelAndKeepsTheLevel) {
  playAt(7);
  player().playerHiddenScore = 60;
  // GameFailed takes who failed from this flag, so it is set before the call. With the AI's flag
  // set instead, the same call ends in a win.
  player().isFailed = true;
  director().GameFailed();
  EXPECT_TRUE(shown("Fail Menu Panel"));
  EXPECT_FALSE(shown("In Game Panel"));
  EXPECT_TRUE(logged("Level: 7, Failed60"));
  EXPECT_EQ(keys::read(keys::LEVEL), 7);
  EXPECT_TRUE(eventsNamed("level_finish").empty()) << "a failed landing reports no finish";
  EXPECT_EQ(eventsNamed("level_start").size(), 1u);
  // After a failed landing both jumpers get their end motion, unlike a timed end, where only the
  // winner does.
  EXPECT_TRUE(player().gameObject().getComponent<jumpers::WinMotionController>()->enabled());
  EXPECT_TRUE(ai().gameObject().getComponent<jumpers::WinMotionController>()->enabled());
  // No failure state was played in this test, and the tip is then the one for a bad landing.
  EXPECT_EQ(textOf("Fail Tip 1"), "You came down in the middle of a move.");
}

// Each result says why it came, in one voice: who came down in what.
struct Ending {
  // Also the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* what;
  bool playerFailed;
  const char* state;     // the failed jumper's animation state
  const char* line;      // the panel's label that says it
  const char* expected;  // after the opponent's name when the opponent failed
};

// GoogleTest finds this by argument lookup and prints the case by its name in place of the
// struct's raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.what; }

class EndingTest : public MatchDirectorTest, public testing::WithParamInterface<Ending> {};

// The wording follows the animation state the failed jumper is in, so the state is played before
// GameFailed builds the panel. Lines about the AI begin with its current name, which is only known
// once the level has loaded.
TEST_P(EndingTest, TheResultPanelSaysHowTheMatchEnded) {
  const Ending& ending = GetParam();
  playAt(7);
  if (ending.playerFailed) {
    player().isFailed = true;
    player().anim->Play(ending.state);
  } else {
    ai().isFailed = true;
    ai().anim->Play(ending.state);
  }
  director().GameFailed();
  const std::string expected =
      ending.playerFailed ? std::string(ending.expected) : director().currentAIName + ending.expected;
  EXPECT_EQ(textOf(ending.line), expected);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest,
                         testing::Values(Ending{"PlayersLanding", true, "See Saw Fail", "Fail Tip 1",
                                                "You came down in the middle of a move."},
                                         Ending{"PlayersSawHit", true, "Fly Saw Fail", "Fail Tip 1",
                                                "You hit the flying saw in the middle of a move."},
                                         Ending{"AIsLanding", false, "See Saw Fail", "Win Reason", "'s bad landing!"},
                                         Ending{"AIsSawHit", false, "Fly Saw Fail", "Win Reason",
                                                " hit the flying saw!"}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.what); });

// The player is far behind, 30 to 500, and still wins, because a failed landing decides the match
// whatever the scores. The shown scores are set lower than the hidden ones so that a panel reading
// the wrong pair would show 20 and 450.
TEST_F(MatchDirectorTest, TheAisFailedLandingIsAWinOnTheScoresTheCardsAreCountingUpTo) {
  // The cards lag while labels are still flying to them: the panel shows where they are going.
  playAt(7);
  player().playerHiddenScore = 30;
  player().playerScore = 20;
  ai().aiHiddenScore = 500;
  ai().aiScore = 450;
  ai().isFailed = true;
  director().GameFailed();
  ASSERT_TRUE(shown("Win Menu Panel"));
  EXPECT_EQ(textOf("Win Player Score"), "30");
  EXPECT_EQ(textOf("Win AI Score"), "500");
  EXPECT_EQ(keys::read(keys::LEVEL), 8);
  EXPECT_TRUE(logged("Level: 8, Won30"));
  EXPECT_FALSE(shown("Tutorial Manager"));
  EXPECT_FALSE(player().enabled());
  // The level went up, yet no finish is reported: only a match ended by time sends that event.
  EXPECT_TRUE(eventsNamed("level_finish").empty());
}

TEST_F(MatchDirectorTest, WinCelebrationsAlternateBetweenTheTwoParticlePatterns) {
  playAt(7);
  endByTime(300, 10);
  // The count starts at 1 and goes up by one with each win. Odd counts show the first pattern and
  // even ones the second, so the saved 2 selects the second pattern next time.
  EXPECT_EQ(keys::read(keys::PATTERN), 2);
  // A fresh install's first win: the first parent's bursts 0, 1 and 3, 0.2 s of real time apart.
  EXPECT_TRUE(shown("First Pattern Win Particles 0"));
  EXPECT_FALSE(shown("First Pattern Win Particles 1"));
  // Twelve frames are exactly 0.2 s; the thirteenth keeps rounding from leaving the burst one
  // frame short. After 26 frames, 0.43 s, the burst due at 0.4 s has come as well.
  runFrames(13);
  EXPECT_TRUE(shown("First Pattern Win Particles 1"));
  EXPECT_FALSE(shown("First Pattern Win Particles 3"));
  runFrames(13);
  EXPECT_TRUE(shown("First Pattern Win Particles 3"));
  EXPECT_FALSE(shown("First Pattern Win Particles 2"));
  EXPECT_FALSE(shown("Second Pattern Win Particles 0"));

  // The win led to level 8. Its unlock is marked as seen so that no unlock panel holds up the next
  // match.
  keys::write(keys::unlockItem("UP!"), 1);
  press("Next Game Button");
  runThroughReload();
  ASSERT_TRUE(director().isStarted) << "Next game starts the match at once";
  endByTime(300, 10);
  EXPECT_TRUE(shown("Second Pattern Win Particles 0"));
  EXPECT_FALSE(shown("First Pattern Win Particles 0"));
  EXPECT_EQ(keys::read(keys::PATTERN), 3);
}

// The count has no end of its own: after the largest int it goes on from 0 instead of overflowing, and the
// patterns keep alternating.
TEST_F(MatchDirectorTest, TheWinCountGoesOnFromZeroAfterTheLargestInt) {
  // INT_MAX is 2147483647, an odd number, and adding one to it as a signed int is undefined
  // behaviour in C++.
  keys::write(keys::PATTERN, INT_MAX);
  playAt(7);
  endByTime(300, 10);
  EXPECT_TRUE(shown("First Pattern Win Particles 0")) << "odd, as on a fresh install";
  EXPECT_FALSE(shown("Second Pattern Win Particles 0"));
  EXPECT_EQ(keys::read(keys::PATTERN), 0) << "even, so the next win shows the other pattern";
}

TEST_F(MatchDirectorTest, TheScoreLabelsShowWhatTheyAreGiven) {
  playAt(7);
  director().SetPlayerScoreText(130);
  director().SetAIScoreText(-20);
  EXPECT_EQ(textOf("Player Score"), "130");
  EXPECT_EQ(textOf("AI Score"), "-20");
}

TEST_F(MatchDirectorTest, HoldTimeFreezesTheGameWhenAClipCallsItByName) {
  playAt(7);
  // Goes through the table of names that clips use, not a direct call, so a method missing from
  // that table is noticed here.
  EXPECT_TRUE(director().calls().call(director(), "HoldTime"));
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.0f);
}

struct ProgressCase {
  int player, ai, expected;
};

TEST(MatchProgress, IsThePlayersShareOfBothScoresInWholePercent) {
  // Two zero scores would divide by zero and count as an even 50. 1 to 2 is 33.3, cut to 33. Two
  // scores of 2000000000 add up to more than an int holds, so the sum and the product need a wider
  // type.
  for (const ProgressCase& c :
       {ProgressCase{240, 120, 66}, ProgressCase{100, 100, 50}, ProgressCase{0, 0, 50}, ProgressCase{0, 90, 0},
        ProgressCase{90, 0, 100}, ProgressCase{1, 2, 33}, ProgressCase{2000000000, 2000000000, 50}}) {
    EXPECT_EQ(game_flow::matchProgress(c.player, c.ai), c.expected) << c.player << " : " << c.ai;
  }
}

}  // namespace
