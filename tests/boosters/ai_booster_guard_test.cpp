// The AI's booster guard: the dice thrown at the start of a match decide whether the AI passes its ring
// group or fly saw cleanly (the rings' 100 hidden points, the saw's throw back up) or spoils it with a twist
// started just above it, and the level's odds for the AI's booster kind load the dice. A spoiled saw fails
// the AI and so hands the player the match: it is spoiled only on a jump the player pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "boosters/fly_saw_controller.h"
#include "engine/animation/animation.h"
#include "engine/random.h"
#include "fun/ai_behaviour_controller.h"
#include "jumpers/move_catalogue.h"
#include "scene/match/match_values.h"
#include "support/booster_fixture.h"

namespace {

// The move the guard spoils a booster with.
constexpr std::string_view kSpoilMove = "Twist";

const char* modeName(int mode) { return mode == boosters::kRingMode ? "Rings" : "FlySaw"; }

class AIBoosterTest : public booster_testing::BoosterTest {
 protected:
  AIBoosterTest() : guard(*parts.aiBehaviourController) {
    showJumpers();
    runFrames(2);
    // The match hands its launch strength along with every turn, and the AI's bounce is a share of it.
    ai->force = scene::match_values::kForce;
    // The player's last jump held a move: the AI is pressed, and its dice alone decide.
    player->jumpPlays = 1;
  }

  // The level gives the AI that booster kind, passed at these odds (whole percent).
  void offer(int mode, float successOdds) {
    config->played.aiRing = mode == boosters::kRingMode ? 1 : 0;
    config->played.aiFlySaw = mode == boosters::kFlySawMode ? 1 : 0;
    config->played.aiRingSuccessPossibility = successOdds;
    config->played.aiFlySawSuccessPossibility = successOdds;
  }

  struct Outcome {
    bool resolved = false;  // the ring group ended, or the saw was landed on or broken
    bool twisted = false;   // the AI played the spoiling move above the booster
    bool broken = false;    // a broken ring or broken saw appeared
    int bonus = 0;          // hidden points gained on the way
    float rise = -100.0f;   // the AI's fastest upward speed in the 0.3 s after it met the saw
    // The rings' bonus (a spoiling twist earns 10 at most), or the saw's throw back up.
    bool rewarded(int mode) const { return mode == boosters::kRingMode ? bonus >= 100 : rise > 10.0f; }
  };

  // The AI, still free to chain moves, falls onto its booster from 12 units above, its guard deciding.
  Outcome fallOntoBooster(int mode) {
    engine::GameObject& booster = spawn(*boosters.aiSpawner, mode, 20.0f);
    const float boosterHeight = booster.transform().position().y;
    const int before = ai->aiHiddenScore;
    const std::string brokenName = mode == boosters::kRingMode ? "Broken Ring" : "Broken Fly Saw";
    const engine::Handle<engine::Animation> board = booster.getComponent<engine::Animation>();
    Outcome outcome;
    const auto brokenSeen = [&] {
      if (world.findByName(brokenName) != nullptr) outcome.broken = true;
      return outcome.broken;
    };
    const auto watchForTheTwist = [&] {
      if (ai->transform().position().y > boosterHeight)
        outcome.twisted = outcome.twisted || ai->anim->isName(kSpoilMove);
    };

    ai->anim->Play(jumpers::states::kIdle);
    ai->canAcrobat = true;
    dropOnto(*ai, booster, 12.0f, 2.0f);
    if (mode == boosters::kRingMode) {
      outcome.resolved = runUntil(
          [&] {
            brokenSeen();
            watchForTheTwist();
            return world.findByName("Rings") == nullptr;
          },
          10.0f);
    } else {
      // Thrown back up, the AI starts new moves at once: the watch for the twist ends at the meeting.
      outcome.resolved = runUntil(
          [&] {
            if (brokenSeen() || (board && board->isPlaying(boosters::FlySawController::kBounceClip))) return true;
            watchForTheTwist();
            return false;
          },
          10.0f);
      runUntil(
          [&] {
            brokenSeen();
            outcome.rise = std::max(outcome.rise, ai->rb->velocity().y);
            return false;
          },
          0.3f);
    }
    outcome.bonus = ai->aiHiddenScore - before;
    return outcome;
  }

  // A spoiled booster was twisted into and broken for nothing, a saw taking the AI's jump with it; a passed
  // one was met without the twist and paid out.
  void expectFollows(const Outcome& outcome, int mode, bool spoil) const {
    ASSERT_TRUE(outcome.resolved);
    EXPECT_EQ(outcome.twisted, spoil);
    EXPECT_EQ(outcome.broken, spoil);
    EXPECT_EQ(outcome.rewarded(mode), !spoil) << "bonus " << outcome.bonus << ", rise " << outcome.rise;
    if (mode == boosters::kFlySawMode) {
      EXPECT_EQ(ai->isFailed, spoil);
    }
  }

  fun::AIBehaviourController& guard;
};

// ---------------------------------------------------------------- spoil or pass

struct Dice {
  const char* name;
  int mode;
  bool spoil;    // what the dice say
  bool pressed;  // the player's last jump held play
  bool spoiled;  // what the AI does
};

void PrintTo(const Dice& c, std::ostream* out) { *out << c.name; }

class AIBoosterGuardTest : public AIBoosterTest, public testing::WithParamInterface<Dice> {};

TEST_P(AIBoosterGuardTest, TheAISpoilsItsBoosterWithATwistOrPassesItAsItsDiceSay) {
  const Dice& d = GetParam();
  guard.isBoosterFail = d.spoil;
  player->jumpPlays = d.pressed ? 1 : 0;
  expectFollows(fallOntoBooster(d.mode), d.mode, d.spoiled);
}

// Unpressed, the AI still throws away its rings when its dice say so (that costs it their bonus and gives
// the player nothing), but lands on the saw, whose spoiling would end the match as the player's win.
INSTANTIATE_TEST_SUITE_P(AIBooster, AIBoosterGuardTest,
                         testing::Values(Dice{"RingsSpoiled", boosters::kRingMode, true, true, true},
                                         Dice{"RingsPassed", boosters::kRingMode, false, true, false},
                                         Dice{"RingsSpoiledUnpressed", boosters::kRingMode, true, false, true},
                                         Dice{"FlySawSpoiled", boosters::kFlySawMode, true, true, true},
                                         Dice{"FlySawPassed", boosters::kFlySawMode, false, true, false},
                                         Dice{"FlySawLandedUnpressed", boosters::kFlySawMode, true, false, false},
                                         Dice{"FlySawPassedUnpressed", boosters::kFlySawMode, false, false, false}),
                         [](const testing::TestParamInfo<Dice>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the dice over many seeds

// Seeds 1 to 8, at even odds: some of them spoil and some pass (checked below), so the play follows both.
constexpr std::uint32_t kFirstSeed = 1;
constexpr std::uint32_t kPastLastSeed = 9;
constexpr float kEvenOdds = 50;  // whole percent, as in a level file

class AIBoosterSeedTest : public AIBoosterTest, public testing::WithParamInterface<std::tuple<int, std::uint32_t>> {};

TEST_P(AIBoosterSeedTest, ThePlayFollowsTheDiceThrownWithTheSeed) {
  const auto [mode, seed] = GetParam();
  offer(mode, kEvenOdds);
  // The dice thrown again as at the start of a match, from the seed.
  engine::Random::seed(seed);
  guard.Start();
  const bool spoil = guard.isBoosterFail;
  SCOPED_TRACE(spoil ? "the dice say spoil" : "the dice say pass");
  expectFollows(fallOntoBooster(mode), mode, spoil);
}

INSTANTIATE_TEST_SUITE_P(AIBooster, AIBoosterSeedTest,
                         testing::Combine(testing::Values(boosters::kRingMode, boosters::kFlySawMode),
                                          testing::Range(kFirstSeed, kPastLastSeed)),
                         [](const testing::TestParamInfo<std::tuple<int, std::uint32_t>>& info) {
                           return std::string(modeName(std::get<0>(info.param))) + "Seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(AIBoosterTest, TheSeedsOfThePlayTestThrowBothASpoilAndAPass) {
  for (const int mode : {boosters::kRingMode, boosters::kFlySawMode}) {
    offer(mode, kEvenOdds);
    int spoils = 0;
    for (std::uint32_t seed = kFirstSeed; seed < kPastLastSeed; ++seed) {
      engine::Random::seed(seed);
      guard.Start();
      spoils += guard.isBoosterFail ? 1 : 0;
    }
    EXPECT_GT(spoils, 0) << modeName(mode);
    EXPECT_LT(spoils, static_cast<int>(kPastLastSeed - kFirstSeed)) << modeName(mode);
  }
}

// ---------------------------------------------------------------- the odds

struct Odds {
  const char* name;
  int ring, flySaw, fun;
  float ringOdds, flySawOdds, funOdds;  // each kind's pass (or catch) odds, in whole percent as in a level file
  float spoilShare;
};

void PrintTo(const Odds& c, std::ostream* out) { *out << c.name; }

class AIBoosterOddsTest : public AIBoosterTest, public testing::WithParamInterface<Odds> {};

TEST_P(AIBoosterOddsTest, TheAISpoilsAtOneMinusTheOddsOfTheBoosterItIsGiven) {
  const Odds& o = GetParam();
  config->played.aiRing = o.ring;
  config->played.aiFlySaw = o.flySaw;
  config->played.aiFun = o.fun;
  config->played.aiRingSuccessPossibility = o.ringOdds;
  config->played.aiFlySawSuccessPossibility = o.flySawOdds;
  config->played.aiFunPossibility = o.funOdds;
  // A planned crash throws its own dice first; the booster's must not lean on them.
  config->played.aiFailPossibility = 50;
  constexpr int kSeeds = 4000;
  int spoils = 0;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    engine::Random::seed(seed);
    guard.Start();
    spoils += guard.isBoosterFail ? 1 : 0;
  }
  // Four standard deviations of a share over 4000 throws at even odds.
  EXPECT_NEAR(static_cast<float>(spoils) / kSeeds, o.spoilShare, 0.032f);
}

// A level gives the AI one booster kind; when it sets more than one flag the later one (rings, then the
// saw, then the funny objects) is the kind whose odds count.
INSTANTIATE_TEST_SUITE_P(AIBooster, AIBoosterOddsTest,
                         testing::Values(Odds{"RingsPassedSevenTimesInTen", 1, 0, 0, 70, 0, 0, 0.3f},
                                         Odds{"FlySawPassedFourTimesInTen", 0, 1, 0, 0, 40, 0, 0.6f},
                                         Odds{"FlySawAlwaysPassed", 0, 1, 0, 0, 100, 0, 0.0f},
                                         Odds{"FlySawNeverPassed", 0, 1, 0, 0, 0, 0, 1.0f},
                                         Odds{"TheSawsOddsOverTheRings", 1, 1, 0, 100, 0, 0, 1.0f},
                                         Odds{"TheFunnyObjectsOddsOverTheSaws", 0, 1, 1, 0, 0, 100, 0.0f}),
                         [](const testing::TestParamInfo<Odds>& info) { return std::string(info.param.name); });

}  // namespace
