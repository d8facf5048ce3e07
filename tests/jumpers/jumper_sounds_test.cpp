// What the jumpers are heard doing, through the game's own sound table: a clean landing thumps once, a
// failed one crashes the see-saw, a hit on the fly saw clangs, each move starting swishes (the AI's softer
// and lower), and each combo badge chimes a step higher than the one before, 0 to 6.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "jumpers/move_catalogue.h"
#include "support/jumper_fixture.h"
#include "support/table_sounds.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/sound_names.h"

namespace {

namespace names = presentation::sound_names;
using Heard = std::set<std::string>;

constexpr std::string_view kMoveBody = "Pike";

class JumperSoundsTest : public jumper_testing::JumperTest {
 protected:
  JumperSoundsTest() {
    showJumpers();
    runFrames(3);
    keys::write(keys::LEVEL, 2);
  }

  testing_support::TableSounds sounds{world};
};

enum class Side { Player, AI };

struct LandingSoundCase {
  const char* name;
  Side side;
  std::string_view state;
  bool matchRunning;
  bool inTurn;
  Heard heard;
};

void PrintTo(const LandingSoundCase& c, std::ostream* out) { *out << c.name; }

class LandingSoundTest : public JumperSoundsTest, public testing::WithParamInterface<LandingSoundCase> {};

TEST_P(LandingSoundTest, ALandingIsHeardByHowItEnds) {
  const LandingSoundCase& c = GetParam();
  director->isStarted = c.matchRunning;
  engine::Behaviour& jumper = c.side == Side::Player ? static_cast<engine::Behaviour&>(*player) : *ai;
  (c.side == Side::Player ? player->playerTurn : ai->aiTurn) = c.inTurn;
  (c.side == Side::Player ? player->anim : ai->anim)->Play(c.state);
  const auto before = sounds.mark();

  touch(jumper, *parts.swing);
  // The jumper still rests on the plank: more contacts of the same landing are not new landings.
  touch(jumper, *parts.swing);

  EXPECT_EQ(sounds.heardSince(before), c.heard);
  for (const std::string& name : c.heard) EXPECT_EQ(sounds.plays(name), 1) << name << " is heard once";
}

INSTANTIATE_TEST_SUITE_P(
    Landings, LandingSoundTest,
    testing::Values(LandingSoundCase{"PlayerInTheLandingPose", Side::Player, "Landing", true, true, {names::kLand}},
                    LandingSoundCase{"PlayerInIdle", Side::Player, "Idle", true, true, {names::kLand}},
                    LandingSoundCase{"PlayerInAMovesBody", Side::Player, kMoveBody, true, true, {names::kCrash}},
                    LandingSoundCase{"PlayerBeforeTheMatch", Side::Player, "Landing", false, true, {}},
                    LandingSoundCase{"PlayerOffTurn", Side::Player, "Landing", true, false, {}},
                    LandingSoundCase{"AIInTheLandingPose", Side::AI, "Landing", true, true, {names::kLand}},
                    LandingSoundCase{"AIInAMovesBody", Side::AI, kMoveBody, true, true, {names::kCrash}},
                    LandingSoundCase{"AIBeforeTheMatch", Side::AI, "Idle", false, true, {}}),
    [](const testing::TestParamInfo<LandingSoundCase>& info) { return std::string(info.param.name); });

struct SawSoundCase {
  const char* name;
  Side side;
  std::string_view state;
  Heard heard;
};

void PrintTo(const SawSoundCase& c, std::ostream* out) { *out << c.name; }

class SawSoundTest : public JumperSoundsTest, public testing::WithParamInterface<SawSoundCase> {};

TEST_P(SawSoundTest, AHitOnTheFlySawClangsAndALandingOnItDoesNot) {
  const SawSoundCase& c = GetParam();
  engine::GameObject& saw = world.createObject("Fly Saw");
  saw.transform().localPosition = {-3.5f, 12.0f, 0.0f};
  saw.addComponent<engine::BoxCollider>().size = {2.0f, 0.2f, 1.0f};
  player->playerTurn = true;
  engine::Behaviour& jumper = c.side == Side::Player ? static_cast<engine::Behaviour&>(*player) : *ai;
  (c.side == Side::Player ? player->anim : ai->anim)->Play(c.state);
  const auto before = sounds.mark();

  touch(jumper, saw);

  EXPECT_EQ(sounds.heardSince(before), c.heard) << "the crash waits for the see-saw";
}

INSTANTIATE_TEST_SUITE_P(SawContacts, SawSoundTest,
                         testing::Values(SawSoundCase{"PlayerInAMovesBody", Side::Player, kMoveBody, {names::kSawHit}},
                                         SawSoundCase{"PlayerInTheLandingPose", Side::Player, "Landing", {}},
                                         SawSoundCase{"AIInAMovesBody", Side::AI, kMoveBody, {names::kSawHit}},
                                         SawSoundCase{"AIInTheLandingPose", Side::AI, "Landing", {}}),
                         [](const testing::TestParamInfo<SawSoundCase>& info) { return std::string(info.param.name); });

TEST_F(JumperSoundsTest, EachMoveThePlayersFingerStartsSwishesOnceAndOnlyThePlayersSwish) {
  player->Jump(1000.0f);
  ASSERT_TRUE(runUntil([&] { return player->playerTurn; }, 1.0f));
  const auto before = sounds.mark();
  finger->held = true;
  int started = 0;
  bool wasStarting = false;
  // Two seconds of a held finger chain two moves or more (a move lasts 0.9 to 1.2 s).
  runUntil(
      [&] {
        if (player->isStarting && !wasStarting) {
          ++started;
          EXPECT_EQ(sounds.plays(names::kMove), started) << "heard in the frame the move starts";
        }
        wasStarting = player->isStarting;
        return false;
      },
      2.0f);
  finger->held = false;
  EXPECT_GE(started, 2);
  EXPECT_EQ(sounds.plays(names::kMove), started);
  EXPECT_EQ(sounds.plays(names::kAIMove), 0);
  EXPECT_EQ(sounds.heardSince(before).count(names::kAIMove), 0u);
}

TEST_F(JumperSoundsTest, TheAIsMovesSwishSofterAndLowerThanThePlayers) {
  ai->force = 1000.0f;
  ai->Jump(1000.0f);
  ASSERT_TRUE(runUntil([&] { return sounds.plays(names::kAIMove) > 0; }, 2.0f)) << "the AI starts a move at take-off";
  EXPECT_FALSE(jumpers::isNonMoveState(ai->anim->currentStateName())) << "heard as the move begins";
  EXPECT_EQ(sounds.plays(names::kAIMove), 1);
  EXPECT_EQ(sounds.plays(names::kMove), 0);
  EXPECT_EQ(sounds.entry(names::kAIMove).clip, sounds.entry(names::kMove).clip) << "one swish, heard two ways";
  EXPECT_LT(sounds.entry(names::kAIMove).volume, sounds.entry(names::kMove).volume);
  EXPECT_LT(sounds.entry(names::kAIMove).pitch, sounds.entry(names::kMove).pitch);
}

// Completed moves one after another inside the combo window: the badges climb to 6, then start at 0 again.
struct ComboSide {
  const char* name;
  Side side;
  std::string (*soundOf)(int badge);
};

void PrintTo(const ComboSide& c, std::ostream* out) { *out << c.name; }

class ComboSoundTest : public JumperSoundsTest, public testing::WithParamInterface<ComboSide> {
 protected:
  ComboSoundTest() {
    // The player's combos count only once its first two lessons are done.
    keys::write(keys::TUTORIAL_1, 1);
    keys::write(keys::TUTORIAL_2, 1);
  }
  void completeMove(Side side) { side == Side::Player ? player->EndAnimation() : ai->EndAnimation(); }
  engine::GameObject& panelOf(Side side) {
    return side == Side::Player ? *parts.playerComboPanel : *parts.aiComboPanel;
  }
};

TEST_P(ComboSoundTest, EachBadgeChimesItsOwnStepAndALongChainClimbs) {
  const ComboSide& c = GetParam();
  // The first completed move starts the chain (badge 0 or 1, by how long ago the side's last move was).
  runFor(0.5f);
  completeMove(c.side);
  runFor(0.5f);
  std::set<int> shown;
  for (int move = 0; move < 8; ++move) {
    // Inside the window the badge shown is the chain's count so far.
    const int badge = c.side == Side::Player ? player->nextComboIndex() : ai->nextComboIndex();
    const auto before = sounds.mark();
    completeMove(c.side);
    EXPECT_EQ(sounds.heardSince(before), Heard{c.soundOf(badge)}) << "move " << move;
    EXPECT_TRUE(panelOf(c.side).transform().child(badge)->gameObject().activeSelf()) << "the badge heard is shown";
    shown.insert(badge);
    runFor(0.5f);
  }
  EXPECT_EQ(shown.size(), static_cast<std::size_t>(names::kComboBadges)) << "eight moves go round all the badges";
  for (int badge = 1; badge < names::kComboBadges; ++badge) {
    EXPECT_GT(sounds.entry(c.soundOf(badge)).pitch, sounds.entry(c.soundOf(badge - 1)).pitch) << "badge " << badge;
  }
  // A chain broken by a pause longer than either side's window starts again at badge 0.
  runFor(6.0f);
  const auto before = sounds.mark();
  completeMove(c.side);
  EXPECT_EQ(sounds.heardSince(before), Heard{c.soundOf(0)});
}

INSTANTIATE_TEST_SUITE_P(Sides, ComboSoundTest,
                         testing::Values(ComboSide{"Player", Side::Player, names::comboSound},
                                         ComboSide{"AI", Side::AI, names::aiComboSound}),
                         [](const testing::TestParamInfo<ComboSide>& info) { return std::string(info.param.name); });

TEST_F(JumperSoundsTest, TheOpponentsBadgesChimeUnderThePlayers) {
  for (int badge = 0; badge < names::kComboBadges; ++badge) {
    const auto& mine = sounds.entry(names::comboSound(badge));
    const auto& theirs = sounds.entry(names::aiComboSound(badge));
    EXPECT_LT(theirs.pitch, mine.pitch) << "badge " << badge;
    EXPECT_LT(theirs.volume, mine.volume) << "badge " << badge;
  }
}

}  // namespace
