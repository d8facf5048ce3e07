// Whole flows through the game's own scene, headless: the start menu to a match, a match to its result
// panel, the reloads of Retry and Next game, the registration and an unlock. The jumpers play for real;
// the tests set the deciding scores at the end, when both stand on the see-saw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "autoplay/autoplayer.h"
#include "engine/analytics/analytics.h"
#include "engine/files.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/ui/button_script.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "levels/game_config.h"
#include "levels/level_sequence.h"
#include "levels/name_generator.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "support/test_world.h"
#include "vocabulary/settings_keys.h"

namespace {

// One analytics report as the game sent it, kept so that a test can look up its parameters by
// name.
struct Event {
  std::string name;
  engine::AnalyticsParameters parameters;

  // Gives -1 for a missing key, so an expected value of 0 or more cannot match by accident. A key
  // holding another type makes std::get throw, which fails the test.
  int intValue(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
      if (name == key) return std::get<int>(value);
    }
    return -1;
  }
  std::string stringValue(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
      if (name == key) return std::get<std::string>(value);
    }
    return "";
  }
};

// The engine takes ownership of the recorder, so the list of events is shared with the fixture,
// which reads it without needing the recorder itself.
class Recorder : public engine::Analytics {
 public:
  explicit Recorder(std::shared_ptr<std::vector<Event>> events) : events_(std::move(events)) {}
  void reportEvent(const std::string& name, engine::AnalyticsParameters parameters) override {
    events_->push_back({name, std::move(parameters)});
  }
  void flush() override {}

 private:
  std::shared_ptr<std::vector<Event>> events_;
};

class MatchFlowTest : public testing_support::WorldTest {
 protected:
  MatchFlowTest() {
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    engine::installAnalytics(std::make_unique<Recorder>(events));
    engine::Random::seed(11);
    // No finger is installed at first, so nothing but the tests' own presses reaches the menus;
    // playToTheEnd brings in the autoplayer for the match.
    app::installHeadlessGame(world, nullptr);
    buttons = &engine::installButtonScript(world);
    auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(character.value) << character.error;
    // The character is captured by value because the builder outlives this constructor and runs
    // again on reloads.
    world.setSceneBuilder([character = character.value](engine::World& w) { scene::buildScene(w, character); });
  }
  ~MatchFlowTest() override { engine::installAnalytics(nullptr); }

  void startAt(int level) {
    keys::write(keys::LEVEL, level);
    world.loadScene();
    waitForDirector();
  }
  // Runs frames until a (new) director has started: after a load or a reload.
  void waitForDirector() {
    // By id, not by address: the new director may well be made where the old one was.
    const engine::InstanceId before = game_flow::GameManager::instance ? director().instanceId() : 0;
    for (int frame = 0; frame < 60; ++frame) {
      runFrames(1);
      if (game_flow::GameManager::instance && director().instanceId() != before) break;
    }
    ASSERT_TRUE(game_flow::GameManager::instance) << "the level never got ready";
    runFrames(1);
  }
  void press(const std::string& name) { ASSERT_TRUE(engine::pressButton(world, name)) << name; }

  game_flow::GameManager& director() const { return *game_flow::GameManager::instance; }
  bool shown(const std::string& name) const { return world.findByName(name) != nullptr; }
  // The object, when found, must carry a Text; a missing one gives "<hidden>", which makes a
  // failed comparison easy to read.
  std::string textOf(const std::string& name) const {
    engine::GameObject* object = world.findByName(name);
    return object ? object->getComponent<engine::Text>()->text : "<hidden>";
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const Event& event : *events) n += event.name == name ? 1 : 0;
    return n;
  }
  // Searches from the newest event back, so after a Retry it finds the second level_start and not
  // the first. The reference points into the events list, and a later report may move that
  // storage: read it before running more frames.
  const Event& last(const std::string& name) const {
    for (auto it = events->rbegin(); it != events->rend(); ++it) {
      if (it->name == name) return *it;
    }
    throw std::runtime_error("no " + name);
  }

  // Plays the match with the careful autoplayer's finger for a few seconds, then lets the clock run out
  // (a whole match is the jumpers' tests' business) and, from then on, hands out these deciding
  // scores each frame until the director has decided: it waits for both jumpers to stand on the see-saw.
  // The finger is taken away at the end, so only the test presses the result's buttons.
  void playToTheEnd(int playerHiddenScore, int aiHiddenScore) {
    engine::Input::install(world, autoplay::makeAutoplayer("careful", 11));
    runFrames(60 * 3);
    director().currentTime = 0.5f;
    for (int frame = 0; frame < 60 * 30 && !director().isGameEnd; ++frame) {
      director().playerManager->playerHiddenScore = playerHiddenScore;
      director().aiManager->aiHiddenScore = aiHiddenScore;
      runFrames(1);
    }
    engine::Input::install(world, nullptr);
    runFrames(1);
    ASSERT_TRUE(director().isGameEnd) << "the match never ended";
    ASSERT_FALSE(director().playerManager->isFailed || director().aiManager->isFailed)
        << "a jumper failed its landing: this seed does not give a timed end";
  }

  // Initialised here, before the constructor body runs, because the constructor hands it to the
  // recorder.
  std::shared_ptr<std::vector<Event>> events = std::make_shared<std::vector<Event>>();
  engine::ButtonScript* buttons = nullptr;
};

TEST_F(MatchFlowTest, PlayStartsAMatchAndAJumperTakesOff) {
  // With a name stored, the register panel does not come up in front of the start menu.
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  ASSERT_TRUE(shown("Start Menu Panel"));
  // Scheduled ten frames ahead, and the ten frames run next reach it; the other tests press at
  // once through the helper.
  buttons->press("Play Button", world.time.frameCount + 10);
  runFrames(10);
  EXPECT_TRUE(director().isStarted);
  EXPECT_TRUE(shown("In Game Panel"));
  ASSERT_EQ(count("level_start"), 1);
  EXPECT_EQ(last("level_start").intValue("level"), 30);
  runFrames(120);
  const float playerHeight = director().playerManager->transform().position().y;
  const float aiHeight = director().aiManager->transform().position().y;
  // Two seconds after Play either side may be the one in flight, so the higher of the two is
  // checked.
  EXPECT_GT(std::max(playerHeight, aiHeight), 2.0f) << "one of the two is in the air";
}

// A player called away mid-match (the window loses its focus, is minimised or hidden) comes back to the
// match where it was: paused on the pause panel, the countdown and both jumpers stopped, until Resume.
TEST_F(MatchFlowTest, GoingAwayMidMatchPausesItAndComingBackWaitsForResume) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  engine::Input::install(world, autoplay::makeAutoplayer("careful", 11));
  press("Play Button");
  runFrames(90);
  ASSERT_TRUE(director().isStarted);
  struct Moment {
    float timeLeft;
    engine::Vector3 player, ai;
    bool operator==(const Moment&) const = default;
  };
  const auto now = [this] {
    return Moment{director().currentTime, director().playerManager->transform().position(),
                  director().aiManager->transform().position()};
  };
  const Moment before = now();
  world.applicationPause(true);
  EXPECT_TRUE(shown("Pause Menu Panel"));
  EXPECT_FALSE(shown("In Game Panel"));
  const Moment away = now();
  runFrames(120);
  EXPECT_EQ(now(), away) << "nothing moves while the game is away";
  world.applicationPause(false);
  runFrames(120);
  EXPECT_EQ(now(), away) << "nor once it is back, before Resume";
  EXPECT_TRUE(shown("Pause Menu Panel"));
  press("Resume Button");
  runFrames(60);
  EXPECT_LT(director().currentTime, away.timeLeft);
  EXPECT_LT(director().currentTime, before.timeLeft);
  EXPECT_NE(now().player, away.player);
  EXPECT_TRUE(shown("In Game Panel"));
}

TEST_F(MatchFlowTest, ATimedOutWinIsReportedRaisesTheLevelAndNamesTheNextRival) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  press("Play Button");
  playToTheEnd(400, 250);
  ASSERT_EQ(count("level_finish"), 1);
  const Event& finish = last("level_finish");
  EXPECT_EQ(finish.intValue("level"), 30);
  EXPECT_EQ(finish.stringValue("result"), "win");
  // Whole seconds of game time from the start to the decision, truncated (one frame has run since).
  EXPECT_EQ(finish.intValue("time"), static_cast<int>(world.time.time - 1.0 / 60.0 - director().startTime));
  EXPECT_GE(finish.intValue("time"), 3);
  EXPECT_EQ(finish.intValue("progress"), 61);
  EXPECT_EQ(keys::read(keys::LEVEL), 31);
  ASSERT_TRUE(shown("Win Menu Panel"));
  EXPECT_EQ(textOf("Win Player Score"), "400");
  EXPECT_EQ(textOf("Next Rival"), game_flow::NameGenerator().GetName(31) + " · Rank #70");
  EXPECT_TRUE(logged("Level: 31, Won400"));
}

TEST_F(MatchFlowTest, ATieLosesAndRetryStartsTheSameLevelAtOnce) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  press("Play Button");
  playToTheEnd(300, 300);
  // Equal scores, 300 to 300, count as a loss: a win needs more than the AI has, and the stored
  // level stays at 30.
  EXPECT_EQ(last("level_finish").stringValue("result"), "lose");
  EXPECT_EQ(keys::read(keys::LEVEL), 30);
  ASSERT_TRUE(shown("Lose Menu Panel"));
  EXPECT_TRUE(logged("Level: 30, Lose300"));

  press("Retry Button");
  waitForDirector();
  EXPECT_TRUE(director().isStarted) << "no Play needed after Retry";
  EXPECT_TRUE(shown("In Game Panel"));
  // One from Play and one from the restart after Retry.
  EXPECT_EQ(count("level_start"), 2);
  EXPECT_EQ(last("level_start").intValue("level"), 30);
}

TEST_F(MatchFlowTest, ARetriedMatchStartsEvenWhenItsFirstFramesAreShorterThanAPhysicsStep) {
  // A window draws nothing while a new scene settles, so its first frames after a reload can be a few
  // milliseconds long: the match that Retry starts at once may launch its first jumper before a physics
  // step has seen the two stand on the see-saw. Each retry draws the first jumper anew; both must fly.
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  press("Play Button");
  runFrames(30);
  bool playerStarted = false;
  bool aiStarted = false;
  for (int retry = 1; retry <= 8; ++retry) {
    press("Pause Button");
    press("Retry Button");
    // By id, not by address: the new director may well be made where the old one was.
    const engine::InstanceId before = director().instanceId();
    const auto retriedMatchStarted = [before] {
      const game_flow::GameManager* now = game_flow::GameManager::instance.get();
      return now != nullptr && now->instanceId() != before && now->isStarted;
    };
    for (int frame = 0; frame < 60 && !retriedMatchStarted(); ++frame) runFrames(1, 0.002f);
    ASSERT_TRUE(retriedMatchStarted()) << "retry " << retry;
    runFrames(4, 0.002f);
    float highestPlayer = 0.0f;
    float highestAi = 0.0f;
    for (int frame = 0; frame < 60 * 3; ++frame) {
      runFrames(1);
      highestPlayer = std::max(highestPlayer, director().playerManager->transform().position().y);
      highestAi = std::max(highestAi, director().aiManager->transform().position().y);
    }
    EXPECT_GT(std::max(highestPlayer, highestAi), 8.0f) << "retry " << retry << ": nobody took off";
    playerStarted = playerStarted || highestPlayer > 8.0f;
    aiStarted = aiStarted || highestAi > 8.0f;
  }
  EXPECT_TRUE(playerStarted && aiStarted) << "the retries should have let each side start at least once";
}

TEST_F(MatchFlowTest, TheRandomFingerLiftsOnceTheMatchIsDecided) {
  // It holds where the Retry and Next game buttons come in: a press there would start another match.
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  press("Play Button");
  playToTheEnd(300, 300);
  engine::Input::install(world, autoplay::makeAutoplayer("random", 3));
  int heldFrames = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    runFrames(1);
    heldFrames += engine::Input::pointerHeld() ? 1 : 0;
  }
  EXPECT_EQ(heldFrames, 0);
  EXPECT_TRUE(shown("Lose Menu Panel"));
}

TEST_F(MatchFlowTest, NextGameStartsTheNextLevelAtOnce) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(30);
  press("Play Button");
  playToTheEnd(400, 250);
  press("Next Game Button");
  waitForDirector();
  EXPECT_TRUE(director().isStarted);
  EXPECT_EQ(last("level_start").intValue("level"), 31);
}

TEST_F(MatchFlowTest, WinsGoOnPastTheLastLevelFileWithLevelsMadeByTheSameRules) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(levels::kLastShippedLevel);
  press("Play Button");
  for (int level = levels::kLastShippedLevel; level < levels::kLastShippedLevel + 2; ++level) {
    playToTheEnd(400, 250);
    ASSERT_EQ(keys::read(keys::LEVEL), level + 1);
    press("Next Game Button");
    waitForDirector();
    ASSERT_TRUE(director().isStarted) << "level " << level + 1 << " never started";
    EXPECT_EQ(last("level_start").intValue("level"), level + 1);
    ASSERT_TRUE(game_flow::GameConfig::instance);
    EXPECT_EQ(game_flow::GameConfig::instance->played.aiName, levels::generatedLevel(level + 1).aiName);
    EXPECT_GT(game_flow::GameConfig::instance->played.aiMaxScore, 0);
  }
}

TEST_F(MatchFlowTest, LevelTwoWithoutANameAsksForItAndAnEmptyNameIsYou) {
  startAt(2);
  ASSERT_TRUE(shown("Player Register Name Panel"));
  EXPECT_FALSE(shown("Start Menu Panel"));
  press("OK Button");
  // The "?" fallback would show up if nothing had been stored, so this proves that "you" was
  // really written.
  EXPECT_EQ(engine::settings().getString(keys::NAME, "?"), "you");
  EXPECT_FALSE(shown("Player Register Name Panel"));
  EXPECT_TRUE(shown("Unlock Panel"));
}

TEST_F(MatchFlowTest, AcknowledgingTheUnlockAtLevelFiveGivesTheThirdMove) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(5);
  ASSERT_TRUE(shown("Unlock Panel"));
  EXPECT_EQ(textOf("Unlocked Item Name"), "Pike");
  EXPECT_TRUE(shown("Unlock Object"));
  press("Unlock Button");
  // The press on the unlock button stores both values before the start menu comes up.
  EXPECT_EQ(keys::read(keys::ITEM), 3);
  EXPECT_EQ(keys::read(keys::LAST_DANCE), 4);
  EXPECT_TRUE(shown("Start Menu Panel"));
}

}  // namespace
