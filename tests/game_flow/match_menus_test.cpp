// The menus around a match: what the start-up shows, the one-time registration, the unlock panel and the
// moves it hands out, the reloads of Retry, Next game and Main menu, pause, the sound switch, the debug key,
// odd values in the store, the level's colours and the debug editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/files.h"
#include "engine/input/scripted_input.h"
#include "engine/mesh_shape.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "match_fixture.h"
#include "presentation/audio_manager.h"
#include "scene/match/match_pictures.h"
#include "support/scratch_folder.h"
#include "vocabulary/settings_keys.h"

namespace {

using flow_testing::MatchTest;

// The helpers look things up afresh on each call, through the world or the current director, so
// they answer for the scene that stands now, even after a reload has replaced the one before.
class MatchMenusTest : public MatchTest {
 protected:
  // The result of the search is dereferenced at once, so a scene must have been built before this
  // or any helper based on it is called.
  presentation::AudioManager& sounds() const { return *world.findObjectOfType<presentation::AudioManager>(); }
  // An unknown name throws instead of returning something silent, so a misspelt sound ends the
  // test with its name in the message.
  const engine::AudioSource& source(const std::string& name) const {
    for (const auto& sound : sounds().sounds) {
      if (sound.name == name) return *sound.source;
    }
    throw std::runtime_error("no sound " + name);
  }
  // The volume the table's entry gives the sound: what "on" means for it.
  float mixVolume(const std::string& name) const {
    // This is the volume written in the table, not the live one of the source. Muting therefore
    // leaves it alone, and tests can compare the live volume against it before and after the
    // switch.
    for (const auto& sound : sounds().sounds) {
      if (sound.name == name) return sound.volume;
    }
    throw std::runtime_error("no sound " + name);
  }
  std::string soundPicture() const { return director().musicButton->sprite; }
  bool sunShown() const { return director().directionalLight->gameObject().activeSelf(); }
};

// One row: a level and the exact text its opponent's rank label must show.
struct RankCase {
  int level;
  const char* info;
};

// The rank counts down from #100 at level 1 to #1 at level 100; past it every rival is a champion.
TEST_F(MatchMenusTest, TheStartMenuNamesTheOpponentWithItsRankAndThePlayersLevel) {
  // The rank works out as 101 minus the level: level 1 gives 100 and level 100 gives 1. Level 101
  // would give 0, so it is the first that must say Champion, and 102 shows that this is no special
  // case of one level.
  for (const RankCase& c :
       {RankCase{1, "Rank #100"}, RankCase{100, "Rank #1"}, RankCase{101, "Champion"}, RankCase{102, "Champion"}}) {
    // No name is stored in this test, yet levels 100 to 102 must open on the start menu: the
    // registration panel is among those checked as hidden below.
    startAt(c.level);
    ASSERT_TRUE(shown("Start Menu Panel")) << c.level;
    EXPECT_EQ(textOf("Opponent Rank"), c.info);
    EXPECT_EQ(director().currentAIInfoText->text, c.info);
    EXPECT_EQ(textOf("Opponent Name"), director().currentAIName);
    EXPECT_EQ(textOf("Level"), "Level " + std::to_string(c.level));
    for (const char* hidden : {"In Game Panel", "Unlock Panel", "Player Register Name Panel", "Pause Menu Panel",
                               "Win Menu Panel", "Lose Menu Panel", "Fail Menu Panel", "Editor Panel"}) {
      EXPECT_FALSE(shown(hidden)) << hidden << " at level " << c.level;
    }
  }
}

// The capital letter matters: "You" is the text the label already had, while a blank name given at
// registration is stored and shown as "you". Seeing "You" together with a missing key proves that
// nothing was written.
TEST_F(MatchMenusTest, AFirstStartAtLevelOnePlaysUnnamed) {
  startAt(1);
  EXPECT_TRUE(shown("Start Menu Panel"));
  EXPECT_FALSE(engine::settings().hasKey(keys::NAME));
  EXPECT_EQ(director().playerNameText->text, "You") << "the name label keeps the scene's text";
}

// Walks the fixed order of the start-up panels: registration first, then the unlock. Three spaces
// count as an empty name.
TEST_F(MatchMenusTest, LevelTwoWithoutANameAsksForItAndAnEmptyNameIsYou) {
  startAt(2);
  ASSERT_TRUE(shown("Player Register Name Panel"));
  EXPECT_FALSE(shown("Start Menu Panel"));
  EXPECT_FALSE(shown("Unlock Panel")) << "the unlock check waits for the name";
  match.nameField->setText("   ");
  press("OK Button");
  // The fallback "?" differs from every expected name, so a key that was never written cannot pass
  // for a stored one.
  EXPECT_EQ(engine::settings().getString(keys::NAME, "?"), "you");
  EXPECT_EQ(director().playerNameText->text, "you");
  EXPECT_EQ(director().playerNameWinMenuText->text, "you");
  EXPECT_EQ(director().playerNameLoseMenuText->text, "you");
  EXPECT_FALSE(shown("Player Register Name Panel"));
  EXPECT_TRUE(shown("Unlock Panel")) << "level 2 brings its unlock next";
  EXPECT_EQ(textOf("Unlocked Item Name"), "Flying Fart");
}

// Blanks only matter when the name is nothing but blanks. Around real letters they stay, both in
// the store and on the label, and so does a letter outside ASCII.
TEST_F(MatchMenusTest, ATypedNameIsKeptAsTyped) {
  startAt(2);
  match.nameField->setText(" Zoë ");
  press("OK Button");
  EXPECT_EQ(engine::settings().getString(keys::NAME, "?"), " Zoë ");
  EXPECT_EQ(director().playerNameText->text, " Zoë ");
}

// A store edited by hand, or a replay's, may hold any name: the labels show its letters, twelve at most.
TEST_F(MatchMenusTest, AStoredNameIsShownWithoutItsControlCharactersAndCutToTwelveLetters) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  // The explicit length of 5 keeps the zero character inside the first string; without it the
  // string would end after "ab". The second case is cut from 10000 letters to 12. The third has a
  // three-byte sequence in front and a bell character behind, and only the letters between them
  // remain.
  for (const Case& c : {Case{std::string("ab\0cd", 5), "abcd"}, Case{std::string(10000, 'n'), std::string(12, 'n')},
                        Case{"\xe2\x80\xaeRTL\a", "RTL"}}) {
    engine::settings().setString(keys::NAME, c.stored);
    startAt(1);
    for (auto* label :
         {&director().playerNameText, &director().playerNameWinMenuText, &director().playerNameLoseMenuText}) {
      EXPECT_EQ((*label)->text, c.shown) << c.shown;
    }
  }
}

// The name field takes twelve letters; a name set in it some other way is kept to twelve too.
TEST_F(MatchMenusTest, TheNameKeptFromTheFieldIsTwelveLettersAtMost) {
  startAt(2);
  // With the field's own limit lifted, the whole text gets in, so the cut has to happen when the
  // name is accepted. "Bartholomew" has 11 letters, which makes the space after it the twelfth: it
  // is kept, not trimmed.
  match.nameField->characterLimit = 0;
  match.nameField->setText("Bartholomew the Bold");
  press("OK Button");
  EXPECT_EQ(engine::settings().getString(keys::NAME, "?"), "Bartholomew ");
  EXPECT_EQ(director().playerNameText->text, "Bartholomew ");
}

// Follows one unlock from its panel to the store. While the panel waits, the unlock flag is 1 and
// the directional light is off. The button writes the move values, marks the item as seen, clears
// the flag, turns the light on again and leads to the start menu.
TEST_F(MatchMenusTest, AcknowledgingTheUnlockAtLevelFiveHandsOutTheThirdMove) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(5);
  ASSERT_TRUE(shown("Unlock Panel"));
  EXPECT_FALSE(shown("Start Menu Panel"));
  EXPECT_TRUE(shown("Unlock Object"));
  EXPECT_FALSE(sunShown());
  EXPECT_EQ(keys::read(keys::UNLOCK), 1);
  EXPECT_EQ(textOf("Unlocked Item Name"), "Pike");
  EXPECT_EQ(director().unlockItemImage->gameObject().getComponent<engine::Animator>()->currentStateName(), "Pike");

  press("Unlock Button");
  EXPECT_EQ(keys::read(keys::ITEM), 3);
  EXPECT_EQ(keys::read(keys::LAST_DANCE), 4);
  // This key is kept per item, and it is what makes the second start at the same level below skip
  // the panel.
  EXPECT_EQ(keys::read(keys::unlockItem("Pike")), 1);
  EXPECT_EQ(keys::read(keys::UNLOCK), 0);
  EXPECT_TRUE(sunShown());
  EXPECT_FALSE(shown("Unlock Panel"));
  EXPECT_FALSE(shown("Unlock Object"));
  EXPECT_TRUE(shown("Start Menu Panel"));

  // Seen once is enough: the next start goes to the start menu.
  startAt(5);
  // The scene is new here but the store is the same, so the result can only come from what the
  // button press wrote.
  EXPECT_TRUE(shown("Start Menu Panel"));
  EXPECT_FALSE(shown("Unlock Panel"));
}

TEST_F(MatchMenusTest, AnActUnlockChangesNoMove) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(6);
  EXPECT_EQ(textOf("Unlocked Item Name"), "Zumper");
  press("Unlock Button");
  EXPECT_EQ(keys::read(keys::unlockItem("Zumper")), 1);
  // The test asks whether the keys exist instead of reading them: a read would also answer for a
  // key nobody wrote, and so could not show that the act left both untouched.
  EXPECT_FALSE(engine::settings().hasKey(keys::ITEM.name));
  EXPECT_FALSE(engine::settings().hasKey(keys::LAST_DANCE.name));
}

// Every unlock says what the item is and where the player meets it: every move level, a fun act and both
// boosters, and again after another unlock was shown before it.
TEST_F(MatchMenusTest, TheUnlockPanelSaysWhatKindOfThingTheItemIsAndWhereToMeetIt) {
  struct Case {
    int level;
    const char* kind;
    const char* hint;
  };
  // Only the two texts of this entry are used. Its level 0 is never started; the loop below pairs
  // the texts with each real move level.
  const Case move{0, "A NEW MOVE", "You play it on your next jump"};
  std::vector<Case> cases{{2, "A NEW FUN ACT", "Catch a funny object to see it"},
                          {3, "A NEW BOOSTER", "Drop through its rings for a bonus"},
                          {4, "A NEW BOOSTER", "Land on it in mid-air for a bonus"},
                          {24, "A NEW FUN ACT", "Catch a funny object to see it"}};
  // The levels come from the game's own list, so a move level added there is covered here without
  // a change to the test.
  for (int level : game_flow::kMoveUnlockLevels) cases.push_back({level, move.kind, move.hint});
  // The name is needed for the level 2 row: without one, registration would come first and the
  // unlock panel would not be up yet.
  engine::settings().setString(keys::NAME, "Ada");
  for (const Case& c : cases) {
    startAt(c.level);
    ASSERT_TRUE(shown("Unlock Panel")) << c.level;
    EXPECT_EQ(textOf("Unlock Kind"), c.kind) << textOf("Unlocked Item Name");
    EXPECT_EQ(textOf("Unlock Hint"), c.hint) << textOf("Unlocked Item Name");
  }
}

TEST_F(MatchMenusTest, TheBirdAndTheBalloonShowTheirExtras) {
  struct Case {
    int level;
    const char* item;
    bool birdExtra, balloonExtra;
  };
  engine::settings().setString(keys::NAME, "Ada");
  // Each row checks both extras, so an item must show its own and also leave the other hidden. The
  // last row is an item that has neither.
  for (const Case& c :
       {Case{14, "Alfa Bird", true, false}, Case{8, "UP!", false, true}, Case{6, "Zumper", false, false}}) {
    startAt(c.level);
    ASSERT_EQ(textOf("Unlocked Item Name"), c.item);
    EXPECT_EQ(shown("Alfa Bird Extra"), c.birdExtra) << c.item;
    EXPECT_EQ(shown("UP! Extra"), c.balloonExtra) << c.item;
  }
}

// Level 500 lies on the list but has no item. 1001 and -3 lie beyond its two ends, and the lookup
// must answer them with an empty name as well.
TEST_F(MatchMenusTest, ALevelWithoutAnItemOrOutsideTheListUnlocksNothing) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(500);
  EXPECT_TRUE(shown("Start Menu Panel"));
  EXPECT_FALSE(shown("Unlock Panel"));
  EXPECT_EQ(director().unlockItemAt(1001), "") << "past the list";
  EXPECT_EQ(director().unlockItemAt(-3), "");
}

TEST_F(MatchMenusTest, RetryReloadsAndStartsAtOnceAtTheSameLevel) {
  engine::settings().setString(keys::NAME, "Ada");
  // Marking the item as seen beforehand lets level 7 open on the start menu, where the Play button
  // can be pressed, instead of on an unlock panel.
  keys::write(keys::unlockItem("Flip Back"), 1);
  startAt(7);
  press("Play Button");
  endByTime(10, 200);
  ASSERT_TRUE(shown("Lose Menu Panel"));
  press("Retry Button");
  // The flag must be read before the reload: the press only sets it, and the new director puts it
  // back to 0 as soon as it has acted on it.
  EXPECT_EQ(keys::read(keys::RETRY), 1);
  runThroughReload();
  EXPECT_TRUE(director().isStarted);
  EXPECT_TRUE(shown("In Game Panel"));
  EXPECT_FALSE(shown("Start Menu Panel"));
  EXPECT_EQ(keys::read(keys::RETRY), 0) << "the flag is used once";
  const auto starts = eventsNamed("level_start");
  // The first event belongs to the Play button, the second to the automatic start. The list
  // outlives the reload because the test holds it, not the scene.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].intValue("level"), 7);
}

TEST_F(MatchMenusTest, RetryFromAPausedMatchRunsAtNormalSpeed) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  press("Pause Button");
  ASSERT_TRUE(shown("Pause Menu Panel"));
  EXPECT_FALSE(shown("In Game Panel"));
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.0f);
  press("Retry Button");
  runThroughReload();
  // The pause left the time scale at 0. If that value survived the reload, the new match would
  // have started but would stand still.
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(director().isStarted);
}

TEST_F(MatchMenusTest, NextGameStartsTheNewLevelAtOnceWhenNamedAndNothingIsNew) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  endByTime(300, 10);
  press("Next Game Button");
  runThroughReload();
  // The win raises the level from 25 to 26 before the reload, so the new director already starts
  // with the new one.
  EXPECT_EQ(director().playerLevel, 26);
  // Level 26 brings a move: its panel comes first, and Play afterwards.
  EXPECT_FALSE(director().isStarted);
  EXPECT_TRUE(shown("Unlock Panel"));
  press("Unlock Button");
  press("Play Button");
  endByTime(300, 10);
  press("Next Game Button");
  runThroughReload();
  EXPECT_EQ(director().playerLevel, 27);
  EXPECT_TRUE(director().isStarted);
  EXPECT_TRUE(shown("In Game Panel"));
  // Unlike the retry flag, which goes back to 0 on use, this one stays at 1 after the start it
  // caused.
  EXPECT_EQ(keys::read(keys::NEXT_GAME), 1) << "the automatic start leaves the flag alone";
}

// The win leads from level 1 to level 2, where a missing name must be asked for. That takes
// precedence over the automatic start, so the one level_start event is still that of the Play
// button.
TEST_F(MatchMenusTest, NextGameAfterTheFirstWinAsksForTheName) {
  startAt(1);
  press("Play Button");
  endByTime(90, 10);
  press("Next Game Button");
  runThroughReload();
  EXPECT_FALSE(director().isStarted);
  EXPECT_TRUE(shown("Player Register Name Panel"));
  EXPECT_TRUE(eventsNamed("level_start").size() == 1u);
}

TEST_F(MatchMenusTest, MainMenuFromThePauseGoesBackToTheStartMenuAtNormalSpeed) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  press("Pause Button");
  press("Main Menu Button");
  runThroughReload();
  EXPECT_TRUE(shown("Start Menu Panel"));
  EXPECT_FALSE(director().isStarted);
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
  // With this flag at 0 the reload has no reason to start a match, which is why it stops at the
  // start menu.
  EXPECT_EQ(keys::read(keys::NEXT_GAME), 0);
}

TEST_F(MatchMenusTest, ResumeGoesBackToTheMatch) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  press("Pause Button");
  press("Resume Button");
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(shown("In Game Panel"));
  EXPECT_FALSE(shown("Pause Menu Panel"));
  EXPECT_TRUE(source("Click").isPlaying());
}

TEST_F(MatchMenusTest, ResumeGivesBackThePaceTheMatchWasPausedAt) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  // The middle value is the telling one: a world already stopped at 0 must come back at 0, so
  // resuming may not simply set 1.
  for (float pace : {0.3f, 0.0f, 1.0f}) {  // a slowed approach, a lesson's stopped world, the plain match
    world.time.timeScale = pace;
    press("Pause Button");
    EXPECT_EQ(world.time.timeScale, 0.0f);
    // A few frames pass while paused, to show that the remembered pace lasts beyond the frame of
    // the press.
    runFrames(3);
    press("Resume Button");
    EXPECT_EQ(world.time.timeScale, pace);
  }
}

TEST_F(MatchMenusTest, LeavingTheAppForgetsAPendingStart) {
  // Both going to the background and coming back clear the flags. They are written after the
  // start-up, so the start itself cannot be what cleared them.
  for (bool paused : {true, false}) {
    startAt(25);
    keys::write(keys::NEXT_GAME, 1);
    keys::write(keys::RETRY, 1);
    world.applicationPause(paused);
    EXPECT_EQ(keys::read(keys::NEXT_GAME), 0) << paused;
    EXPECT_EQ(keys::read(keys::RETRY), 0) << paused;
  }
  keys::write(keys::RETRY, 1);
  world.applicationQuit();
  EXPECT_EQ(keys::read(keys::RETRY), 0);
}

// Switching off sets the volumes to 0 and stores 0; switching on brings back each sound's own
// table volume, not a common one. Resume does play the click, so its absence here is particular to
// this button.
TEST_F(MatchMenusTest, TheSoundButtonSwitchesTheSoundAndItsPictureWithoutAClick) {
  startAt(25);
  EXPECT_EQ(soundPicture(), scene::pictures::kSoundOn);
  EXPECT_TRUE(source("Main Music").isPlaying());
  EXPECT_FLOAT_EQ(source("Main Music").volume(), mixVolume("Main Music"));
  press("Sound Button");
  EXPECT_EQ(keys::read(keys::MUSIC), 0);
  EXPECT_EQ(soundPicture(), scene::pictures::kSoundOff);
  EXPECT_FLOAT_EQ(source("Main Music").volume(), 0.0f);
  EXPECT_FLOAT_EQ(source("Click").volume(), 0.0f);
  press("Sound Button");
  EXPECT_EQ(keys::read(keys::MUSIC), 1);
  EXPECT_EQ(soundPicture(), scene::pictures::kSoundOn);
  EXPECT_FLOAT_EQ(source("Main Music").volume(), mixVolume("Main Music"));
  EXPECT_FLOAT_EQ(source("Click").volume(), mixVolume("Click"));
  EXPECT_FALSE(source("Click").isPlaying()) << "the sound button makes no click";

  // The switch is stored: the next start is silent from the first frame.
  press("Sound Button");
  startAt(25);
  EXPECT_EQ(soundPicture(), scene::pictures::kSoundOff);
  EXPECT_FLOAT_EQ(source("Main Music").volume(), 0.0f);
}

// Only 0 and 1 are switch positions. With 7 in the store the start mutes nothing, and a press
// neither changes the value nor the picture.
TEST_F(MatchMenusTest, ASoundSwitchOfAnotherValueLeavesSoundAndButtonAlone) {
  keys::write(keys::MUSIC, 7);
  startAt(25);
  EXPECT_EQ(soundPicture(), scene::pictures::kSoundOn) << "the scene's picture";
  EXPECT_FLOAT_EQ(source("Main Music").volume(), mixVolume("Main Music")) << "nothing muted";
  press("Sound Button");
  EXPECT_EQ(keys::read(keys::MUSIC), 7);
  EXPECT_EQ(soundPicture(), scene::pictures::kSoundOn);

  // A win is not celebrated with the music-gated sounds either, and still ends normally.
  press("Play Button");
  endByTime(300, 10);
  EXPECT_TRUE(shown("Win Menu Panel"));
  EXPECT_FLOAT_EQ(source("Main Music").volume(), mixVolume("Main Music"));
}

TEST_F(MatchMenusTest, OneShotFlagsOfOtherValuesStartNothing) {
  struct Case {
    const char* name;
    int retry, nextGame, unlock;
  };
  engine::settings().setString(keys::NAME, "Ada");
  // Only the exact value 1 asks for a start, so 7, -1 and 2 are ignored. In the last row the
  // next-game flag is a valid 1, but an unlock flag other than 0 holds the start back.
  for (const Case& c : {Case{"retry 7", 7, 0, 0}, Case{"retry -1", -1, 0, 0}, Case{"next game 2", 0, 2, 0},
                        Case{"next game with unlock 7", 0, 1, 7}}) {
    // All three flags are written in every pass, so no row inherits a value from the row before.
    keys::write(keys::RETRY, c.retry);
    keys::write(keys::NEXT_GAME, c.nextGame);
    keys::write(keys::UNLOCK, c.unlock);
    startAt(25);
    EXPECT_FALSE(director().isStarted) << c.name;
    EXPECT_TRUE(shown("Start Menu Panel")) << c.name;
  }
}

TEST_F(MatchMenusTest, ALevelThatCannotBeLoadedKeepsTheLoadingPanelUpAndSaysWhy) {
  const testing_support::ScratchFolder assets("damaged-level");
  std::filesystem::create_directory(assets.path() / "levels");
  // The closing brace is missing, which makes the JSON invalid. The stream is a temporary, so it
  // is closed, and the text is on disk, by the end of this statement.
  std::ofstream(assets.path() / "levels" / "Level25.json") << R"({"aiName": "Pip")";
  engine::setAssetsPath(assets.path().string());
  // The usual start helper runs until the level configuration opens its gate, which does not
  // happen with a damaged file. So the level is stored and the scene loaded by hand, followed by a
  // fixed number of frames.
  keys::write(keys::LEVEL, 25);
  world.loadScene();
  runFrames(60);
  EXPECT_TRUE(shown("Loading Panel"));
  EXPECT_FALSE(shown("Game Manager"));
  EXPECT_EQ(textOf("Loading Text"), "This level could not be loaded");
  EXPECT_NE(textOf("Loading Detail").find("Level25.json"), std::string::npos);
}

// Both buttons read the level file again: Retry goes on to the match the player was on the way to (here
// after a win's Next game), Main Menu stops at the start menu. Until the file can be read they come back.
TEST_F(MatchMenusTest, ALevelThatCannotBeLoadedOffersRetryAndMainMenu) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    bool startsAtOnce;
  };
  // The Enter key has to act as Retry does. The actions are stored as functions because they may
  // run only later, once the file has been repaired.
  const Case cases[] = {
      {"Retry", [this] { press("Retry Button"); }, true},
      {"Enter", [this] { tapKey(engine::Key::Enter); }, true},
      {"Main Menu", [this] { press("Main Menu Button"); }, false},
  };
  const testing_support::ScratchFolder assets("unloadable-level");
  std::filesystem::create_directory(assets.path() / "levels");
  const auto level = assets.path() / "levels" / "Level25.json";
  engine::setAssetsPath(assets.path().string());
  engine::settings().setString(keys::NAME, "Ada");
  for (const Case& c : cases) {
    // Each pass ends with a good file, so the next one has to damage it again before loading.
    std::ofstream(level) << R"({"aiName": "Pip")";
    keys::write(keys::LEVEL, 25);
    keys::write(keys::NEXT_GAME, 1);
    // In the first pass no scene has been built and the loading panel is still unset; later passes
    // replace the scene that the previous one left running.
    if (match.loadingPanel) {
      world.reloadScene();
    } else {
      world.loadScene();
    }
    runFrames(10);
    ASSERT_TRUE(shown("Loading Buttons")) << c.name;
    EXPECT_FALSE(shown("Game Manager")) << c.name;

    // Still damaged: the level is read again, and the buttons come back.
    press("Retry Button");
    runFrames(10);
    ASSERT_TRUE(shown("Loading Buttons")) << c.name;
    EXPECT_EQ(textOf("Loading Text"), "This level could not be loaded") << c.name;

    // The added brace is the whole repair. The opponent's name alone is enough for the level to
    // load, and it is checked below to prove that the new text was read.
    std::ofstream(level, std::ios::trunc) << R"({"aiName": "Pip"})";
    c.answer();
    runThroughReload();
    EXPECT_FALSE(shown("Loading Panel")) << c.name;
    EXPECT_EQ(director().currentAIName, "Pip") << c.name;
    EXPECT_EQ(director().isStarted, c.startsAtOnce) << c.name;
    EXPECT_EQ(shown("Start Menu Panel"), !c.startsAtOnce) << c.name;
    // This flag decides between the outcomes: Retry and Enter leave it at 1, so the match starts
    // at once, while Main Menu resets it to 0.
    EXPECT_EQ(keys::read(keys::NEXT_GAME), c.startsAtOnce ? 1 : 0) << c.name;
  }
}

TEST_F(MatchMenusTest, TheDebugKeyRewritesTheLevelOnlyWhenTheAppAllowsIt) {
  for (bool allowed : {false, true}) {
    game_flow::GameManager::debugKeys = allowed;
    startAt(25);
    // Level 3 leaves the fourth tutorial step alone, so its reset shows after the reload.
    director().testLevel = 3;
    keys::write(keys::TUTORIAL_4, 1);
    // The key is due 0.05 seconds ahead, within the ten frames run below. It must be added before
    // the script is handed over, since the move leaves this pointer empty. Unscaled time keeps the
    // moment independent of the match's pace.
    auto script = std::make_unique<engine::ScriptedInput>();
    script->key(world.time.unscaledTime + 0.05, engine::Key::F);
    engine::Input::install(world, std::move(script));
    runFrames(10);
    // Only the allowed case reloads, so only there is a reload to wait for.
    if (allowed) runThroughReload();
    EXPECT_EQ(keys::read(keys::LEVEL), allowed ? 3 : 25) << allowed;
    EXPECT_EQ(keys::read(keys::TUTORIAL_4), allowed ? 0 : 1) << allowed;
  }
}

TEST_F(MatchMenusTest, TheLevelsStyleColoursTheSceneAndShowsOneSkyElement) {
  struct Case {
    int level, ground, colour;
  };
  // Each row names a level, the number in its ground material and its colour in sixteenths of full
  // red: 16 gives 1.0, 13 gives 0.8125 and 0 gives 0. The light, the header, both mountain images
  // and the fog must all agree on that value.
  for (const Case& c : {Case{5, 0, 16}, Case{16, 1, 13}, Case{81, 6, 0}}) {
    startAt(c.level);
    const game_flow::GameManager& d = director();
    EXPECT_EQ(d.ground->getComponent<engine::MeshShape>()->material, "Ground " + std::to_string(c.ground)) << c.level;
    const float red = static_cast<float>(c.colour) / 16.0f;
    EXPECT_FLOAT_EQ(d.directionalLight->color.r, red) << c.level;
    EXPECT_FLOAT_EQ(d.headerGradiant->color.r, red);
    EXPECT_FLOAT_EQ(d.mountainFrontImage->color.r, red);
    EXPECT_FLOAT_EQ(d.mountainBackImage->color.r, red);
    const engine::RenderSettings& look = engine::RenderSettings::of(world);
    EXPECT_FLOAT_EQ(look.fogColor.r, red);
    EXPECT_TRUE(look.fog);
    EXPECT_FLOAT_EQ(look.fogStartDistance, 10.0f);
    EXPECT_FLOAT_EQ(look.fogEndDistance, 45.0f);
    EXPECT_FLOAT_EQ(look.haloStrength, 0.375f);
    // Counting the active elements catches both a sky left empty and two elements shown together,
    // whichever one the level picks.
    int skies = 0;
    for (const auto& sky : d.skyElements) skies += sky->activeSelf() ? 1 : 0;
    EXPECT_EQ(skies, 1) << c.level;
  }
}

TEST_F(MatchMenusTest, TheEditorWritesItsChoicesAndMovesOn) {
  startAt(25);
  game_flow::EditorManager& editor = *match.editorManager;
  // Only a shown button can be pressed, so the panel has to be opened by hand before Save is used.
  match.editorPanel->setActive(true);
  // The dropdown writes its choice to the store at once, without waiting for Save.
  editor.dropdown->setValue(1);
  EXPECT_EQ(editor.funMode, 1);
  EXPECT_EQ(keys::read(keys::MODE), 1);
  editor.toggle->setIsOn(true);
  press("Save Button");
  EXPECT_EQ(keys::read(keys::REGISTER), 1);
  runThroughReload();
  EXPECT_FALSE(shown("Editor Panel")) << "the game's own flow never shows the editor";
  EXPECT_EQ(director().funMode, 2) << "the game's fun mode is the scene's, not the editor's";
}

TEST_F(MatchMenusTest, ANewDirectorReplacesTheOldOne) {
  startAt(25);
  game_flow::GameManager& first = director();
  engine::GameObject& second = world.createObject("Second Director");
  auto& newer = second.addComponent<game_flow::GameManager>();
  // The newcomer takes over the shared instance as soon as it is added, before any frame runs; the
  // older director goes only during the next frame.
  EXPECT_EQ(game_flow::GameManager::instance.get(), &newer);
  // The handle turns false when its object is destroyed, so it can be asked after the frame. The
  // plain reference must not be used from then on.
  const engine::Handle<game_flow::GameManager> old = first;
  runFrames(1);
  EXPECT_FALSE(old) << "the older director is destroyed";
}

}  // namespace
