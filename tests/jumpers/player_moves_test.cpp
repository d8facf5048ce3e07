// The player's acrobatics: what the finger does to a move, which move comes next, the combo scoring and
// the move progress bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "jumpers/move_catalogue.h"
#include "support/case_names.h"
#include "support/jumper_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

// Puts the player on its turn and drives its moves in two ways: through a simulated finger and
// running frames, or by calling StartNewAcrobat and EndAnimation directly when only the order of
// draws or the time between completions matters. A test writes its settings first, then starts or
// completes moves, and reads the result from the animator, the hidden score, the combo panel's
// badges or the progress bar. Badges are addressed by child index, so badge 0 belongs to the first
// move of a chain.
class PlayerMovesTest : public jumper_testing::JumperTest {
 protected:
  PlayerMovesTest() {
    showJumpers();
    runFrames(3);
    // Off its turn the player is forced back to idle, so without this flag a held finger would
    // start nothing.
    player->playerTurn = true;
  }

  // Holds the finger for a frame, so the next move may start, then takes the moves from StartNewAcrobat.
  void hold() {
    finger->held = true;
    runFrames(1);
  }
  // Takes the moves back to back without waiting for their clips, so each draw sees the one before
  // it as the last move.
  std::vector<int> drawMoves(int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
      player->StartNewAcrobat();
      drawn.push_back(player->lastAcrobatIndex());
    }
    return drawn;
  }

  bool badgeShown(int index) const {
    return parts.playerComboPanel->transform().child(index)->gameObject().activeSelf();
  }
  // Clears the badges left by earlier completions, so a badge seen afterwards must come from the
  // latest one.
  void hideBadges() {
    for (auto* badge : parts.playerComboPanel->transform().children()) badge->gameObject().setActive(false);
  }
};

// Two moves and no immediate repeat leave only one choice per draw, hence 1, 2, 1, 2 or the
// reverse.
TEST_F(PlayerMovesTest, WithOnlyTheStartingMovesTheyStrictlyAlternate) {
  hold();
  const std::vector<int> drawn = drawMoves(8);
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_TRUE(drawn[i] == 1 || drawn[i] == 2) << drawn[i];
    if (i > 0) {
      EXPECT_NE(drawn[i], drawn[i - 1]);
    }
  }
}

TEST_F(PlayerMovesTest, ARepeatedDrawIsReplacedByAStartingMoveOnly) {
  keys::write(keys::LAST_DANCE, 13);
  // A seed whose first two draws from [1, 13) are both 7: the move the held finger starts is 7, and the
  // next draw, another 7, must become move 1 or 2.
  std::uint32_t seed = 0;
  // The second draw is taken only when the first is a 7. About one seed in 144 gives the pair, so
  // the search is short.
  for (;; ++seed) {
    engine::Random::seed(seed);
    if (engine::Random::range(1, 13) == 7 && engine::Random::range(1, 13) == 7) break;
  }
  // The search has used up both sevens. Seeding again rewinds the generator so that the held
  // finger gets the first and drawMoves the second.
  engine::Random::seed(seed);
  hold();
  ASSERT_EQ(player->lastAcrobatIndex(), 7);
  const int replaced = drawMoves(1).front();
  EXPECT_TRUE(replaced == 1 || replaced == 2) << replaced;
}

TEST_F(PlayerMovesTest, NoMoveIsEverPlayedTwiceInARow) {
  keys::write(keys::LAST_DANCE, 13);
  hold();
  // If repeats were not replaced, 200 draws from twelve moves would show about 16 of them, so a
  // pass is hardly luck.
  const std::vector<int> drawn = drawMoves(200);
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_NE(drawn[i], drawn[i - 1]);
  }
}

TEST_F(PlayerMovesTest, APendingItemIsPlayedOnceWhateverIsUnlocked) {
  keys::write(keys::ITEM, 5);
  finger->held = true;
  runFrames(2);
  EXPECT_EQ(player->anim->currentStateName(), "Fly");
  EXPECT_EQ(keys::read(keys::ITEM), 0);
  // The index stays at its initial 0 because an item bypasses the draw, and so it does not count
  // as the last move either.
  EXPECT_EQ(player->lastAcrobatIndex(), 0) << "the item is no random draw";
}

class BadItemTest : public PlayerMovesTest, public testing::WithParamInterface<int> {};

TEST_P(BadItemTest, IsClearedAndStartsNothing) {
  keys::write(keys::ITEM, GetParam());
  finger->held = true;
  runFrames(2);
  EXPECT_EQ(keys::read(keys::ITEM), 0);
  EXPECT_EQ(player->anim->currentStateName(), jumpers::states::kIdle);
}

// 13 is the first number past the moves 1 to 12, and -1 covers the negative side. 0 is no case
// here because it is what a cleared item reads as.
INSTANTIATE_TEST_SUITE_P(ItemsOutsideTheMoves, BadItemTest, testing::Values(13, -1, 100),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Item" + testing_support::numberName(info.param);
                         });

TEST_F(PlayerMovesTest, MovesCompletedWithinTheComboWindowClimbTheBadges) {
  // Both lessons must be marked as done. With only the first one written, each completion earns a
  // flat ten.
  keys::write(keys::TUTORIAL_1, 1);
  keys::write(keys::TUTORIAL_2, 1);
  // Each gap is measured from the previous completion, not from the start of the chain. Gaps of
  // 1.0 and 1.7 s continue a chain, while 1.85 and 2.0 s begin a new one, so the window closes
  // somewhere between 1.7 and 1.85 s. The running total goes 10, 30, 60, 70, 90, 100.
  struct Step {
    float after;  // seconds since the previous completion
    int badge;
    int points;
  };
  // The first completion comes well after the scene's start, so it begins a chain of its own.
  const std::vector<Step> steps{{2.0f, 0, 10}, {1.0f, 1, 20}, {1.0f, 2, 30},
                                {2.0f, 0, 10}, {1.7f, 1, 20}, {1.85f, 0, 10}};
  int total = 0;
  for (const Step& step : steps) {
    runFor(step.after);
    hideBadges();
    player->EndAnimation();
    total += step.points;
    EXPECT_EQ(player->playerHiddenScore, total) << "after " << step.after << " s";
    EXPECT_TRUE(badgeShown(step.badge)) << "badge " << step.badge;
  }
}

// All gaps are one second, so the chain is never broken. The eighth move falls back to 10 because
// the seven badges are used up, and the ninth earns 20, which shows that the count goes on from
// there.
TEST_F(PlayerMovesTest, TheEighthMoveOfAChainStartsOverAtTheFirstBadge) {
  keys::write(keys::TUTORIAL_1, 1);
  keys::write(keys::TUTORIAL_2, 1);
  runFor(2.0f);
  std::vector<int> earned;
  for (int move = 0; move < 9; ++move) {
    const int before = player->playerHiddenScore;
    player->EndAnimation();
    earned.push_back(player->playerHiddenScore - before);
    runFor(1.0f);
  }
  EXPECT_EQ(earned, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 10, 20}));
}

// The moves come one second apart, close enough to climb to 20 and 30 if the second lesson were
// done too.
TEST_F(PlayerMovesTest, BeforeTheFirstLessonsEveryMoveEarnsTenAndTheFirstBadge) {
  keys::write(keys::TUTORIAL_1, 1);
  runFor(0.5f);
  for (int move = 0; move < 3; ++move) {
    hideBadges();
    player->EndAnimation();
    EXPECT_EQ(player->playerHiddenScore, 10 * (move + 1));
    EXPECT_TRUE(badgeShown(0));
    EXPECT_FALSE(badgeShown(1));
    runFor(1.0f);
  }
}

// The first completion sets a baseline of 10. After the failure one completion falls inside the
// combo window and one outside it, so neither continuing a chain nor starting a new one may add
// points.
TEST_F(PlayerMovesTest, AFailedPlayerEarnsNothingAndShowsNoBadge) {
  keys::write(keys::TUTORIAL_1, 1);
  keys::write(keys::TUTORIAL_2, 1);
  runFor(2.0f);
  player->EndAnimation();
  runFor(1.0f);
  player->isFailed = true;
  hideBadges();
  player->EndAnimation();
  runFor(2.0f);
  player->EndAnimation();
  EXPECT_EQ(player->playerHiddenScore, 10);
  for (int badge = 0; badge < 7; ++badge) EXPECT_FALSE(badgeShown(badge));
}

TEST_F(PlayerMovesTest, LettingGoFreezesAMoveOnlyBeforeItCompletes) {
  finger->held = true;
  // The move does not start at once, so the 0.3 s below are counted from the moment its clip is
  // playing.
  ASSERT_TRUE(runUntil([&] { return !jumpers::isNonMoveState(player->anim->currentStateName()); }, 0.5f));
  runFor(0.3f);
  finger->held = false;
  runFrames(1);
  EXPECT_EQ(player->anim->speed, 0.0f) << "frozen in its body";
  const float frozenAt = player->anim->normalizedTime();
  runFor(0.5f);
  // Exact equality is meant: at speed 0 the clip's time must not move at all.
  EXPECT_EQ(player->anim->normalizedTime(), frozenAt);

  // Holding again resumes the frozen move. The finger is then released only after completion, when
  // it must no longer stop the clip.
  finger->held = true;
  ASSERT_TRUE(runUntil([&] { return player->finishing(); }, 1.0f));
  finger->held = false;
  runFrames(1);
  EXPECT_EQ(player->anim->speed, 1.0f) << "a completed move plays its closing out";
  ASSERT_TRUE(runUntil([&] { return !player->acrobating(); }, 1.0f));
  runFrames(1);
  EXPECT_EQ(player->anim->currentStateName(), jumpers::states::kIdle);
  EXPECT_EQ(player->anim->speed, 1.0f);
}

TEST_F(PlayerMovesTest, AHeldFingerChainsTheNextMoveAfterTheLastOneEnds) {
  finger->held = true;
  std::vector<std::string> moves;
  runUntil(
      [&] {
        const std::string& state = player->anim->currentStateName();
        // Only a change of state is recorded, which is enough because no move follows itself. With
        // the two starting moves the third entry is the first move again.
        if (!jumpers::isNonMoveState(state) && (moves.empty() || moves.back() != state)) moves.push_back(state);
        return moves.size() >= 3;
      },
      4.0f);
  EXPECT_EQ(moves.size(), 3u);
}

TEST_F(PlayerMovesTest, TheProgressBarFollowsARunningMoveOnly) {
  runFrames(1);
  EXPECT_FALSE(parts.animationProgressCanvas->activeSelf());
  finger->held = true;
  runFor(0.4f);
  ASSERT_FALSE(jumpers::isNonMoveState(player->anim->currentStateName()));
  runFrames(1);
  EXPECT_TRUE(parts.animationProgressCanvas->activeSelf());
  EXPECT_GT(parts.animationBarImage->fillAmount(), 0.2f);
  EXPECT_LT(parts.animationBarImage->fillAmount(), 0.8f);
  // The finger is still held here, so it is the failure alone that hides the bar and empties it.
  player->isFailed = true;
  runFrames(1);
  EXPECT_FALSE(parts.animationProgressCanvas->activeSelf());
  EXPECT_EQ(parts.animationBarImage->fillAmount(), 0.0f);
}

TEST_F(PlayerMovesTest, FallingInIdleOnItsTurnThePlayerGetsReadyToLand) {
  player->rb->setVelocity({0.0f, -3.0f, 0.0f});
  // Lifted clear of the plank, so that the downward speed is a real fall and is not stopped by a
  // contact.
  player->transform().setPosition({-3.5f, 8.0f, 0.0f});
  runFrames(2);
  EXPECT_EQ(player->anim->currentStateName(), jumpers::states::kLanding);
}

TEST_F(PlayerMovesTest, OffItsTurnThePlayerIsKeptIdleAndStartsNoMove) {
  player->playerTurn = false;
  // The test starts inside a move with the finger held, so both the running clip and the wish for
  // a new one have to be overruled.
  player->anim->Play("Pike");
  finger->held = true;
  runFrames(2);
  EXPECT_EQ(player->anim->currentStateName(), jumpers::states::kIdle);
  EXPECT_FALSE(player->acrobating());
}

}  // namespace
