// The booster spawners on both jumpers: which booster the level gives each side, the moment of the fifth
// jump at which it appears, where it hangs, what the funny objects carry, what the AI's spawner hands on,
// and the levels that ask for a booster the scene cannot make.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/random.h"
#include "engine/ui/image.h"
#include "fun/fun_types.h"
#include "support/booster_fixture.h"
#include "support/case_names.h"

namespace {

using boosters::BoosterSpawner;

// The helpers below branch on Player and treat the other value as the AI, so a third side would
// need its own branch in nameOf, spawnerOf, jumperOf, configure and pose.
enum class Who { Player, AI };

// These words are matched against the log: the tests for levels the scene cannot serve search for
// "the player plays" or "the AI plays". SpawnerFun also uses them as test names, so they must stay
// free of spaces.
const char* nameOf(Who who) { return who == Who::Player ? "player" : "AI"; }

// A booster kind as a test name's piece.
std::string modeName(int mode) {
  // kNoBooster and unknown numbers share the default. The results are joined into GoogleTest
  // names, which take letters and digits but no spaces.
  switch (mode) {
    case boosters::kRingMode:
      return "Rings";
    case boosters::kFlySawMode:
      return "FlySaw";
    case boosters::kFunMode:
      return "FunnyObjects";
    default:
      return "NoBooster";
  }
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Who. With it a failing case prints "player" or "AI" rather than a bare value.
void PrintTo(Who who, std::ostream* out) { *out << nameOf(who); }

// Gives the name under which the spawned object is looked up in the world. Modes other than rings
// and saw fall through to "Funny Objects", kNoBooster included, so a test that expects nothing
// must not look up its own mode's name alone.
const char* boosterName(int mode) {
  return mode == boosters::kRingMode ? "Rings" : mode == boosters::kFlySawMode ? "Fly Saw" : "Funny Objects";
}

class SpawnerTest : public booster_testing::BoosterTest {
 protected:
  static constexpr int kLevel = 7;

  // The level number is in place before the frame in which the spawners start, and dropLines looks
  // for the same number in the log.
  SpawnerTest() { config->level = kLevel; }

  BoosterSpawner& spawnerOf(Who who) {
    if (who == Who::Player) return *boosters.playerSpawner;
    return *boosters.aiSpawner;
  }
  // Returns the common base, which is enough for the transform and the game object. Fields of the
  // concrete jumpers, such as pointIndex and currentPoint, need a branch on the side instead.
  engine::Behaviour& jumperOf(Who who) {
    if (who == Who::Player) return *player;
    return *ai;
  }

  // The level's booster for one side, as the level file would set it.
  void configure(Who who, int mode, std::array<int, 3> funTypes = {1, 2, 3}) {
    // At most one of the three flags becomes 1. kFlySawMode gives 0, 1, 0 for ring, saw and fun,
    // while kNoBooster gives three zeros, which means that the level asks for nothing.
    const int ring = mode == boosters::kRingMode ? 1 : 0;
    const int saw = mode == boosters::kFlySawMode ? 1 : 0;
    const int fun = mode == boosters::kFunMode ? 1 : 0;
    if (who == Who::Player) {
      // Only the named side's fields are written, so two calls with different sides set up both
      // without disturbing each other. Call it before startScene, whose frame reads these values.
      config->played.playerRing = ring;
      config->played.playerFlySaw = saw;
      config->played.playerFun = fun;
      config->played.playerFirstFunType = funTypes[0];
      config->played.playerSecondFunType = funTypes[1];
      config->played.playerThirdFunType = funTypes[2];
    } else {
      config->played.aiRing = ring;
      config->played.aiFlySaw = saw;
      config->played.aiFun = fun;
      config->played.aiFirstFunType = funTypes[0];
      config->played.aiSecondFunType = funTypes[1];
      config->played.aiThirdFunType = funTypes[2];
    }
  }

  // Shows the jumpers and runs the frame in which the spawners start and read the configuration.
  void startScene() {
    // Flags and emptied templates belong before this call, because the spawners settle their kind
    // in its frame. Poses, the height point and director->isStarted are set after it.
    showJumpers();
    runFrames(1);
  }

  // The jumper in the middle of a flight: its hand-over landings so far, its height and its vertical speed.
  void pose(Who who, int landings, float height, float rise) {
    // Landings count the jumps already finished, so 4 puts the jumper in its fifth jump.
    if (who == Who::Player) {
      player->pointIndex = landings;
    } else {
      ai->pointIndex = landings;
    }
    // Only the height changes; x and z are kept so that the jumper stays over its own place. The
    // velocity is replaced whole, with no sideways part, so the rise alone describes the movement.
    engine::Transform& body = jumperOf(who).transform();
    const engine::Vector3 at = body.position();
    body.setPosition({at.x, height, at.z});
    jumperOf(who).gameObject().getComponent<engine::Rigidbody>()->setVelocity({0.0f, rise, 0.0f});
  }

  // Frames with the jumper held at the same point of its flight before each one.
  void holdFor(Who who, int frames, int landings, float height, float rise) {
    // One pose would not be enough, since a frame may change the body's height and speed. Renewing
    // it gives the spawner the same conditions in every frame of the loop.
    for (int i = 0; i < frames; ++i) {
      pose(who, landings, height, rise);
      runFrames(1);
    }
  }

  // The colon closes the number, so a line about level 70 would not be counted for level 7.
  int dropLines() const { return timesLogged("Level " + std::to_string(kLevel) + ":"); }
};

// --- the booster kind ---

struct FlagCase {
  // The flags are plain numbers rather than booleans because values such as 2 and -1 are among the
  // cases; only an exact 1 counts as set. sceneMode is the kind the spawner had before the level
  // was read.
  int ring, flySaw, fun, sceneMode, expected;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
  *out << "ring " << c.ring << ", fly saw " << c.flySaw << ", fun " << c.fun << ", scene's mode " << c.sceneMode;
}

// SelectBoosterMode is called without a spawner, so these cases need no scene and use the plain
// GoogleTest base instead of SpawnerTest.
class SpawnerModeSelection : public testing::TestWithParam<FlagCase> {};

// A later flag beats an earlier one in the order ring, saw, fun, and the scene's mode survives
// only if none of them equals 1. Ring 1 with saw 1 gives 2; flags 2, 2, 2 with scene mode 1 give
// 1.
TEST_P(SpawnerModeSelection, TheLastFlagSetToOneDecides) {
  const FlagCase c = GetParam();
  EXPECT_EQ(BoosterSpawner::SelectBoosterMode(c.ring, c.flySaw, c.fun, c.sceneMode), c.expected);
}

// In the expected column 1 answers the ring flag, 2 the saw flag and 3 the fun flag. The last row
// mixes both rules: -1 and 2 are ignored, the saw's 1 counts, and the result is 2.
INSTANTIATE_TEST_SUITE_P(SpawnerFlags, SpawnerModeSelection,
                         testing::Values(FlagCase{0, 0, 0, 0, 0}, FlagCase{0, 0, 0, 2, 2}, FlagCase{1, 0, 0, 0, 1},
                                         FlagCase{0, 1, 0, 0, 2}, FlagCase{0, 0, 1, 0, 3}, FlagCase{1, 1, 0, 0, 2},
                                         FlagCase{1, 0, 1, 0, 3}, FlagCase{0, 1, 1, 0, 3}, FlagCase{1, 1, 1, 0, 3},
                                         FlagCase{1, 0, 0, 3, 1}, FlagCase{2, 0, 0, 0, 0}, FlagCase{0, -1, 0, 1, 1},
                                         FlagCase{0, 0, 2, 2, 2}, FlagCase{2, 2, 2, 1, 1}, FlagCase{-1, 1, 2, 0, 2}),
                         [](const testing::TestParamInfo<FlagCase>& info) {
                           using testing_support::numberName;
                           // The name is built from all four inputs, which keeps it unique as
                           // GoogleTest requires. numberName is needed because a raw -1 would put
                           // a minus sign into the name.
                           const FlagCase& c = info.param;
                           return "Ring" + numberName(c.ring) + "FlySaw" + numberName(c.flySaw) + "Fun" +
                                  numberName(c.fun) + "Scene" + numberName(c.sceneMode);
                         });

// Each side's flags reach that side's spawner only; a side with no flag keeps the scene's kind.
struct SidesCase {
  // kNoBooster here means that the side sets no flag, not that it ends up without a booster.
  int playerMode, aiMode;
};

void PrintTo(const SidesCase& c, std::ostream* out) {
  *out << "player " << modeName(c.playerMode) << ", AI " << modeName(c.aiMode);
}

// SpawnerTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class SpawnerSides : public SpawnerTest, public testing::WithParamInterface<SidesCase> {};

TEST_P(SpawnerSides, EachSideReadsItsOwnFlags) {
  const SidesCase c = GetParam();
  configure(Who::Player, c.playerMode);
  configure(Who::AI, c.aiMode);
  // Both spawners begin with the saw, a kind no row asks for. A saw after the start therefore can
  // only be the scene's own choice kept, and any other kind must have come from a flag.
  boosters.playerSpawner->boosterMode = boosters::kFlySawMode;
  boosters.aiSpawner->boosterMode = boosters::kFlySawMode;
  startScene();
  // For the row with no player flag and an AI ring flag, the player's spawner must still hold the
  // saw and the AI's must have changed to rings.
  const auto expected = [](int mode) { return mode == boosters::kNoBooster ? boosters::kFlySawMode : mode; };
  EXPECT_EQ(boosters.playerSpawner->boosterMode, expected(c.playerMode));
  EXPECT_EQ(boosters.aiSpawner->boosterMode, expected(c.aiMode));
  // With the templates left as the fixture set them, each of these kinds can be made, so no side
  // may be reported as playing without its booster.
  EXPECT_EQ(dropLines(), 0);
}

// The first two rows swap the kinds between the sides, so a spawner reading the other side's
// fields fails in both. The last two leave out one side's flag in turn.
INSTANTIATE_TEST_SUITE_P(SpawnerLevels, SpawnerSides,
                         testing::Values(SidesCase{boosters::kRingMode, boosters::kFunMode},
                                         SidesCase{boosters::kFunMode, boosters::kRingMode},
                                         SidesCase{boosters::kNoBooster, boosters::kRingMode},
                                         SidesCase{boosters::kRingMode, boosters::kNoBooster}),
                         [](const testing::TestParamInfo<SidesCase>& info) {
                           return "Player" + modeName(info.param.playerMode) + "AI" + modeName(info.param.aiMode);
                         });

// --- the spawn moment ---

struct MomentCase {
  // Serves both as the printed description and as the test name, so it must be unique and contain
  // only letters and digits.
  const char* label;
  int mode;
  int landings;
  float height;
  // Vertical speed in metres per second: positive while rising, negative while falling, zero at
  // the top.
  float rise;
  bool started;
  bool spawns;
};

void PrintTo(const MomentCase& c, std::ostream* out) { *out << c.label; }

class SpawnerMoment : public SpawnerTest, public testing::WithParamInterface<MomentCase> {};

// Update is called directly after the pose, with no frame in between. The spawner thus sees
// exactly the height and speed of the row, which matters for cases that sit right on a limit, such
// as 10.0 or 1.0.
TEST_P(SpawnerMoment, TheBoosterAppearsOnlyAtItsMomentOfTheFlight) {
  const MomentCase c = GetParam();
  configure(Who::Player, c.mode);
  startScene();
  // Set after the start frame, so the row's value is the one in force when Update looks at it.
  director->isStarted = c.started;
  BoosterSpawner& spawner = spawnerOf(Who::Player);
  pose(Who::Player, c.landings, c.height, c.rise);
  spawner.Update();

  // All three names are searched, so a booster of the wrong kind fails the case too. The spawner
  // must stay enabled, because its moment may still come later in the match.
  if (!c.spawns) {
    for (const int kind : {boosters::kRingMode, boosters::kFlySawMode, boosters::kFunMode})
      EXPECT_EQ(world.findByName(boosterName(kind)), nullptr) << boosterName(kind);
    EXPECT_FALSE(spawner.isSpawned);
    EXPECT_TRUE(spawner.enabled());
    return;
  }
  const engine::GameObject* booster = world.findByName(boosterName(c.mode));
  ASSERT_NE(booster, nullptr);
  EXPECT_TRUE(spawner.isSpawned);
  EXPECT_FALSE(spawner.enabled());
  // Rings and the saw hang at a share of the jumper's height at the spawn, which maxHeight
  // records. Funny objects take their height from the point the flight aims at, so they are left
  // to SpawnerFun.
  if (c.mode != boosters::kFunMode) {
    EXPECT_FLOAT_EQ(spawner.maxHeight, c.height);
    const float y = booster->transform().position().y;
    EXPECT_GE(y, BoosterSpawner::kLowShare * c.height);
    EXPECT_LE(y, BoosterSpawner::kHighShare * c.height);
  }
}

// The rows sit on both sides of each limit. Rings need a height above 10 and a rise strictly
// between 0 and 1: 10.0 fails and 10.5 passes, 0.0 and 1.0 fail and 0.01 passes. Funny objects
// need more than 20 but accept any vertical speed. Three landings are too few for every kind; 4, 5
// and 9 are enough.
INSTANTIATE_TEST_SUITE_P(
    SpawnerFlights, SpawnerMoment,
    testing::Values(MomentCase{"RingsOnTheFifthJump", boosters::kRingMode, 4, 10.5f, 0.5f, true, true},
                    MomentCase{"RingsNotOnTheFourth", boosters::kRingMode, 3, 10.5f, 0.5f, true, false},
                    MomentCase{"RingsNotAtTen", boosters::kRingMode, 4, 10.0f, 0.5f, true, false},
                    MomentCase{"RingsNotAtTheTop", boosters::kRingMode, 4, 10.5f, 0.0f, true, false},
                    MomentCase{"RingsNotAtOneMetrePerSecond", boosters::kRingMode, 4, 10.5f, 1.0f, true, false},
                    MomentCase{"RingsNotWhenFalling", boosters::kRingMode, 4, 15.0f, -0.5f, true, false},
                    MomentCase{"RingsJustBeforeTheTop", boosters::kRingMode, 9, 30.0f, 0.01f, true, true},
                    MomentCase{"RingsNotBeforeTheMatch", boosters::kRingMode, 4, 10.5f, 0.5f, false, false},
                    MomentCase{"SawOnTheFifthJump", boosters::kFlySawMode, 4, 12.0f, 0.9f, true, true},
                    MomentCase{"SawNotOnTheFourth", boosters::kFlySawMode, 3, 12.0f, 0.9f, true, false},
                    MomentCase{"SawNotAtOneMetrePerSecond", boosters::kFlySawMode, 4, 12.0f, 1.0f, true, false},
                    MomentCase{"FunRising", boosters::kFunMode, 4, 20.5f, 3.0f, true, true},
                    MomentCase{"FunFalling", boosters::kFunMode, 4, 20.5f, -3.0f, true, true},
                    MomentCase{"FunAtTheTop", boosters::kFunMode, 5, 25.0f, 0.0f, true, true},
                    MomentCase{"FunNotAtTwenty", boosters::kFunMode, 4, 20.0f, -3.0f, true, false},
                    MomentCase{"FunNotAtRingHeight", boosters::kFunMode, 4, 15.0f, 0.5f, true, false},
                    MomentCase{"FunNotOnTheFourth", boosters::kFunMode, 3, 25.0f, -3.0f, true, false},
                    MomentCase{"FunNotBeforeTheMatch", boosters::kFunMode, 4, 25.0f, -3.0f, false, false},
                    MomentCase{"NothingWithoutABooster", boosters::kNoBooster, 4, 25.0f, 0.5f, true, false}),
    [](const testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.label); });

TEST_F(SpawnerTest, EachSideMakesOneBoosterPerSceneLoad) {
  configure(Who::Player, boosters::kRingMode);
  configure(Who::AI, boosters::kRingMode);
  startScene();
  pose(Who::Player, 4, 10.5f, 0.5f);
  pose(Who::AI, 4, 10.5f, 0.5f);
  // Here the spawners run inside an ordinary frame instead of through a direct Update call, as
  // they do in play.
  runFrames(1);
  ASSERT_TRUE(boosters.playerSpawner->isSpawned);
  ASSERT_TRUE(boosters.aiSpawner->isSpawned);
  // A whole frame lies between the pose and this reading, so the height is kept for the later
  // comparison and only required to exceed 10, not to equal 10.5.
  const float playerTop = boosters.playerSpawner->maxHeight;
  const float aiTop = boosters.aiSpawner->maxHeight;
  EXPECT_GT(playerTop, 10.0f);
  // The two groups made so far are renamed, so any later group would be the only one under the old name.
  for (const char* counted : {"Player's Rings", "AI's Rings"}) {
    engine::GameObject* group = world.findByName("Rings");
    ASSERT_NE(group, nullptr);
    group->name = counted;
  }
  EXPECT_EQ(world.findByName("Rings"), nullptr);

  // Every one of the 120 frames offers both sides the full conditions for rings again. Only the
  // fact that each has already spawned can hold a second group back.
  for (int i = 0; i < 120; ++i) {
    pose(Who::Player, 4, 10.5f, 0.5f);
    pose(Who::AI, 4, 10.5f, 0.5f);
    runFrames(1);
  }
  EXPECT_EQ(world.findByName("Rings"), nullptr);
  // Exact equality is meant: the stored height must not be written a second time, not even with a
  // nearly equal value.
  EXPECT_EQ(boosters.playerSpawner->maxHeight, playerTop);
  EXPECT_EQ(boosters.aiSpawner->maxHeight, aiTop);
  EXPECT_FALSE(boosters.playerSpawner->enabled());
  EXPECT_FALSE(boosters.aiSpawner->enabled());
}

// --- where rings and the saw hang ---

class SpawnerPlacement : public SpawnerTest, public testing::WithParamInterface<int> {};

TEST_P(SpawnerPlacement, HangsBelowTheTopInThePathOfTheDescent) {
  const int mode = GetParam();
  startScene();
  BoosterSpawner& spawner = spawnerOf(Who::Player);
  constexpr float kTop = 20.0f;
  // The two extremes start at the opposite ends, so the first draw replaces both of them.
  float lowest = kTop;
  float highest = 0.0f;
  // Seeding before each spawn makes every draw repeatable, and the seed in the message is enough
  // to reproduce a failing height.
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    engine::Random::seed(seed);
    // Read again in each pass, because the frame at the end of the previous one may have moved the
    // jumper.
    const engine::Vector3 jumperAt = player->transform().position();
    engine::GameObject& booster = spawn(spawner, mode, kTop);
    const engine::Vector3 at = booster.transform().position();
    EXPECT_GE(at.y, BoosterSpawner::kLowShare * kTop) << "seed " << seed;
    EXPECT_LE(at.y, BoosterSpawner::kHighShare * kTop) << "seed " << seed;
    EXPECT_FLOAT_EQ(at.x, jumperAt.x);
    EXPECT_FLOAT_EQ(at.z, jumperAt.z);
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    world.destroy(booster);
    runFrames(1);
  }
  // The draw covers the band rather than sitting at one height.
  EXPECT_LT(lowest, 0.35f * kTop);
  // With the top at 20, the 150 draws must include one below 7 and one above 11.
  EXPECT_GT(highest, 0.55f * kTop);
}

// Funny objects are left out because their height is a fixed share of the aimed point rather than
// a random draw.
INSTANTIATE_TEST_SUITE_P(SpawnerKinds, SpawnerPlacement, testing::Values(boosters::kRingMode, boosters::kFlySawMode),
                         [](const testing::TestParamInfo<int>& info) { return modeName(info.param); });

// --- the funny objects ---

// The fun types the side under test asks for; the other side asks for others, so a side reading the wrong
// fields shows.
constexpr std::array<int, 3> kAskedFunTypes = {14, 1, 8};
// No number appears in both lists, so even one field read from the wrong side changes a tag and an
// icon. The asked types are also out of numerical order, which would expose objects filled in the
// wrong sequence.
constexpr std::array<int, 3> kOtherFunTypes = {2, 3, 4};

class SpawnerFun : public SpawnerTest, public testing::WithParamInterface<Who> {
 protected:
  // x is deliberately not zero: the group is expected at x 0, so a spawner that copied the whole
  // point instead of its height alone would be caught.
  static constexpr engine::Vector3 kHeightPoint{1.5f, 30.0f, 0.0f};

  // The side's funny objects, made on the fifth jump of a flight aimed at kHeightPoint.
  engine::GameObject* spawnFunnyObjects(Who who) {
    // Both sides are configured before the start frame, each with its own types, so that a mix-up
    // between them has something wrong to pick.
    configure(who, boosters::kFunMode, kAskedFunTypes);
    configure(who == Who::Player ? Who::AI : Who::Player, boosters::kFunMode, kOtherFunTypes);
    startScene();
    if (who == Who::Player) {
      player->currentPoint = kHeightPoint;
    } else {
      ai->currentPoint = kHeightPoint;
    }
    // 21 is just over the height of 20 that funny objects need, and falling is allowed for them.
    // The result may be null, so callers check it before use.
    pose(who, 4, 21.0f, -2.0f);
    spawnerOf(who).Update();
    return world.findByName("Funny Objects");
  }

  // The image that shows a funny object's icon to the player, wherever the object keeps it.
  static engine::Image* iconImage(engine::Transform& at) {
    // Searches depth first and stops at the first image found. An "Icon" without an image ends
    // only its own branch, and the search goes on with the siblings.
    if (at.gameObject().name == "Icon") return at.gameObject().getComponent<engine::Image>();
    for (int i = 0; i < at.childCount(); ++i) {
      if (engine::Image* found = iconImage(*at.child(i))) return found;
    }
    return nullptr;
  }
};

// The group hangs in the middle, at x 0, over the jumper's own z, and at kFunShare of the aimed
// height of 30.
TEST_P(SpawnerFun, TheObjectsCarryTheSidesFunTagsAtTheHeightPoint) {
  const Who who = GetParam();
  engine::GameObject* group = spawnFunnyObjects(who);
  ASSERT_NE(group, nullptr);
  const engine::Vector3 at = group->transform().position();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.y, BoosterSpawner::kFunShare * kHeightPoint.y);
  EXPECT_FLOAT_EQ(at.z, jumperOf(who).transform().position().z);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* object = group->transform().child(i);
    ASSERT_NE(object, nullptr) << "funny object " << i;
    // Fun types count from 1 but the table from 0, so type 14 is entry 13. The children must
    // follow the order of the level's first, second and third field.
    const auto type = static_cast<size_t>(kAskedFunTypes[static_cast<size_t>(i)]);
    EXPECT_EQ(object->gameObject().tag, fun::kFunTypes[type - 1].tag) << "funny object " << i;
  }
}

TEST_P(SpawnerFun, EachObjectShowsTheIconOfItsFunType) {
  const Who who = GetParam();
  engine::GameObject* group = spawnFunnyObjects(who);
  ASSERT_NE(group, nullptr);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* object = group->transform().child(i);
    ASSERT_NE(object, nullptr) << "funny object " << i;
    engine::Image* icon = iconImage(*object);
    ASSERT_NE(icon, nullptr) << "funny object " << i;
    const auto type = static_cast<size_t>(kAskedFunTypes[static_cast<size_t>(i)]);
    // The sprites are indexed like the type table, one below the type: the third object, type 8,
    // shows sprite 7.
    EXPECT_EQ(icon->sprite, spawnerOf(who).iconSprites[type - 1]) << "funny object " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(SpawnerSides, SpawnerFun, testing::Values(Who::Player, Who::AI),
                         [](const testing::TestParamInfo<Who>& info) { return std::string(nameOf(info.param)); });

// --- what the AI's spawner hands on ---

class SpawnerAIHandOver : public SpawnerTest, public testing::WithParamInterface<int> {};

TEST_P(SpawnerAIHandOver, TheAIsBehaviourControllerGetsTheBoosterAndWakes) {
  const int mode = GetParam();
  startScene();
  fun::AIBehaviourController& decisions = *parts.aiBehaviourController;
  // Switched off first, so that finding it enabled after the spawn proves that the spawn woke it.
  decisions.setEnabled(false);
  engine::GameObject& booster = spawn(*boosters.aiSpawner, mode, 20.0f);
  // Compares addresses: the controller must hold the very object that was spawned, not another of
  // the same kind.
  EXPECT_EQ(decisions.booster.get(), &booster);
  EXPECT_TRUE(decisions.enabled());
  // Only the saw is turned round: it faces back across the see-saw, towards the AI.
  const engine::Vector3 facing = booster.transform().forward();
  // Half a turn about the upright takes forward from z 1 to z -1 and leaves up at y 1. A tilt that
  // also reversed forward would show here.
  EXPECT_NEAR(booster.transform().up().y, 1.0f, 1e-4f) << "turned about the upright only";
  if (mode == boosters::kFlySawMode) {
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f);
  } else {
    EXPECT_NEAR(facing.z, 1.0f, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(SpawnerKinds, SpawnerAIHandOver,
                         testing::Values(boosters::kRingMode, boosters::kFlySawMode, boosters::kFunMode),
                         [](const testing::TestParamInfo<int>& info) { return modeName(info.param); });

// The counterpart of the hand-over test: the same saw from the player's spawner keeps its
// direction, and the controller must stay both without a booster and switched off.
TEST_F(SpawnerTest, ThePlayersSawFacesForwardAndTheAIControllerIsLeftAlone) {
  startScene();
  fun::AIBehaviourController& decisions = *parts.aiBehaviourController;
  decisions.setEnabled(false);
  engine::GameObject& saw = spawn(*boosters.playerSpawner, boosters::kFlySawMode, 20.0f);
  EXPECT_NEAR(saw.transform().forward().z, 1.0f, 1e-4f);
  EXPECT_EQ(decisions.booster.get(), nullptr);
  EXPECT_FALSE(decisions.enabled());
}

// --- levels the scene cannot serve ---

struct BadFunCase {
  // One number in each trio of the cases is out of range, and its position varies, so a check of
  // the first field alone would not do.
  Who who;
  std::array<int, 3> types;
};

void PrintTo(const BadFunCase& c, std::ostream* out) {
  *out << nameOf(c.who) << " asks for fun types " << c.types[0] << ", " << c.types[1] << ", " << c.types[2];
}

class SpawnerBadFunType : public SpawnerTest, public testing::WithParamInterface<BadFunCase> {};

TEST_P(SpawnerBadFunType, IsLoggedOnceAndTheSidePlaysWithoutABooster) {
  const BadFunCase c = GetParam();
  configure(c.who, boosters::kFunMode, c.types);
  startScene();
  BoosterSpawner& spawner = spawnerOf(c.who);
  // One bad type costs the side its whole booster; the two good ones are not spawned on their own.
  EXPECT_EQ(spawner.boosterMode, boosters::kNoBooster);
  ASSERT_EQ(dropLines(), 1);
  // The result of find_if is dereferenced without a check for the end. That holds only because the
  // assertion above stops the test unless exactly one such line was logged.
  const std::string line = *std::find_if(logLines.begin(), logLines.end(), [](const std::string& l) {
    return l.find("Level " + std::to_string(kLevel) + ":") != std::string::npos;
  });
  EXPECT_NE(line.find(std::string("the ") + nameOf(c.who) + " plays"), std::string::npos) << line;

  // Height 25 in the fifth jump would bring funny objects in any of these 30 frames. The count
  // afterwards shows that the message comes once, not once per frame.
  holdFor(c.who, 30, 4, 25.0f, -2.0f);
  EXPECT_EQ(world.findByName("Funny Objects"), nullptr);
  EXPECT_FALSE(spawner.isSpawned);
  EXPECT_EQ(dropLines(), 1);
}

// 15 lies directly above 14, the highest type that SpawnerFun spawns; 0 and -1 lie below the first
// type.
INSTANTIATE_TEST_SUITE_P(SpawnerLevels, SpawnerBadFunType,
                         testing::Values(BadFunCase{Who::Player, {0, 1, 2}}, BadFunCase{Who::Player, {1, -1, 2}},
                                         BadFunCase{Who::Player, {1, 2, 99}}, BadFunCase{Who::Player, {15, 2, 3}},
                                         BadFunCase{Who::AI, {0, 1, 2}}, BadFunCase{Who::AI, {3, 4, -1}},
                                         BadFunCase{Who::AI, {1, 99, 2}}),
                         [](const testing::TestParamInfo<BadFunCase>& info) {
                           // The underscore keeps neighbouring numbers apart in the name.
                           std::string name = info.param.who == Who::Player ? "Player" : "AI";
                           for (const int type : info.param.types) name += "_" + testing_support::numberName(type);
                           return name;
                         });

struct MissingCase {
  Who who;
  int mode;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << nameOf(c.who) << " " << modeName(c.mode); }

// Differs from the bad fun types in the cause only: the level's request is valid, but the spawner
// has no template to make it from.
class SpawnerMissingTemplate : public SpawnerTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(SpawnerMissingTemplate, IsLoggedOnceAndNoBoosterAppears) {
  const MissingCase c = GetParam();
  configure(c.who, c.mode);
  BoosterSpawner& spawner = spawnerOf(c.who);
  // Only the asked-for kind is missing; the others are still there to be wrongly picked.
  if (c.mode == boosters::kRingMode) spawner.ringsPrefab = {};
  if (c.mode == boosters::kFlySawMode) spawner.flySawPrefab = {};
  if (c.mode == boosters::kFunMode) spawner.fuunyObjectsPrefabs = {};
  // The templates have to be emptied before this frame, since by its end the spawner is expected
  // to have dropped to kNoBooster and logged the reason.
  startScene();
  EXPECT_EQ(spawner.boosterMode, boosters::kNoBooster);
  EXPECT_EQ(dropLines(), 1);
  EXPECT_TRUE(logged(std::string("the ") + nameOf(c.who) + " plays"));

  const bool fun = c.mode == boosters::kFunMode;
  // 25 passes the limit of 20 for funny objects and 10.5 the limit of 10 for rings and the saw; a
  // rise of 0.5 suits all three. So only the missing template can keep the booster away.
  holdFor(c.who, 30, 4, fun ? 25.0f : 10.5f, 0.5f);
  for (const char* name : {"Rings", "Fly Saw", "Funny Objects"}) EXPECT_EQ(world.findByName(name), nullptr) << name;
  EXPECT_FALSE(spawner.isSpawned);
  EXPECT_EQ(dropLines(), 1);
}

INSTANTIATE_TEST_SUITE_P(SpawnerKinds, SpawnerMissingTemplate,
                         testing::Values(MissingCase{Who::Player, boosters::kRingMode},
                                         MissingCase{Who::Player, boosters::kFlySawMode},
                                         MissingCase{Who::AI, boosters::kFunMode},
                                         MissingCase{Who::AI, boosters::kFlySawMode}),
                         [](const testing::TestParamInfo<MissingCase>& info) {
                           // The choice between the two literals is a plain character pointer; the
                           // addition works because modeName returns a std::string.
                           return (info.param.who == Who::Player ? "Player" : "AI") + modeName(info.param.mode);
                         });

}  // namespace
