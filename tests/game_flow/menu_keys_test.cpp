// The menus from the keyboard: Enter presses the main button of the panel that is up, once a finger could
// press it there; Escape pauses a running match and resumes it; a name is typed into the registration
// panel and confirmed with Enter; and the Enter that starts a match is no finger in it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"
#include "match_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

using flow_testing::MatchTest;

// Long enough for a result panel to have grown in (its entrance takes under two seconds of real time).
constexpr int kEntranceFrames = 2 * 60;

// Brings a match scene to a chosen state, sends it keys, touches or an application pause, and then
// reads the shown panels, the settings store and the time scale. Most tests store a name before
// startAt, because a start at level 2 without one stops at the registration panel. Scripted input
// is stamped on the unscaled clock and takes effect as frames run past its time, so the frame
// counts and the time offsets have to be changed together.
class MenuKeysTest : public MatchTest {};

// One round of the Enter test: bringUp leaves the panel on screen with its button ready, a single
// Enter follows, and expectAnswer checks what that button does. The panel text only labels
// failures.
struct EnterCase {
  const char* panel;
  std::function<void()> bringUp;
  std::function<void()> expectAnswer;
};

TEST_F(MenuKeysTest, EnterPressesTheMainButtonOfThePanelThatIsUp) {
  const EnterCase cases[] = {
      {"the registration: OK",
       [this] {
         // A failed ASSERT returns from this lambda alone, so the round still goes on to its Enter
         // and its checks.
         ASSERT_FALSE(engine::settings().hasKey(keys::NAME)) << "a first start";
         startAt(2);
       },
       [this] {
         // Nothing was typed, so confirming stores "you". The "?" is what an absent key would
         // give, which keeps a name never stored apart from the default one.
         EXPECT_EQ(engine::settings().getString(keys::NAME, "?"), "you");
         EXPECT_FALSE(shown("Player Register Name Panel"));
       }},
      {"the start menu: Play", [this] { startAt(25); },
       [this] {
         EXPECT_TRUE(director().isStarted);
         EXPECT_TRUE(shown("In Game Panel"));
       }},
      {"the unlock: its button", [this] { startAt(5); },
       [this] {
         EXPECT_FALSE(shown("Unlock Panel"));
         EXPECT_EQ(keys::read(keys::UNLOCK), 0);
         EXPECT_TRUE(shown("Start Menu Panel"));
       }},
      {"the pause: Resume",
       [this] {
         // Level 25 unlocks no item, so with a name stored the start menu comes up at once and
         // Play is there to press.
         startAt(25);
         press("Play Button");
         press("Pause Button");
       },
       [this] {
         EXPECT_FALSE(shown("Pause Menu Panel"));
         EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
       }},
      {"the win: Next game",
       [this] {
         startAt(25);
         press("Play Button");
         // The player's score comes first: 300 to 10 is a win here, 10 to 300 in the next case a
         // loss.
         endByTime(300, 10);
         runFrames(kEntranceFrames);
       },
       [] { EXPECT_EQ(keys::read(keys::NEXT_GAME), 1); }},
      {"the loss: Retry",
       [this] {
         startAt(25);
         press("Play Button");
         endByTime(10, 300);
         runFrames(kEntranceFrames);
       },
       [] { EXPECT_EQ(keys::read(keys::RETRY), 1); }},
      {"the failure: Retry",
       [this] {
         startAt(25);
         press("Play Button");
         // The failure is staged by hand: the flag on the player first, then the director's call
         // that ends the match.
         player().isFailed = true;
         director().GameFailed();
         runFrames(kEntranceFrames);
       },
       [] { EXPECT_EQ(keys::read(keys::RETRY), 1); }},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.panel);
    // The registration comes first, on the fresh store; every later panel is a named player's.
    if (&c != &cases[0]) engine::settings().setString(keys::NAME, "Ada");
    // The rounds share one store. The loss leaves RETRY at 1, and without this reset the failure's
    // check could pass on that old value.
    keys::write(keys::RETRY, 0);
    keys::write(keys::NEXT_GAME, 0);
    c.bringUp();
    tapKey(engine::Key::Enter);
    c.expectAnswer();
  }
}

TEST_F(MenuKeysTest, EnterOnAResultPanelStillGrowingInPressesNothing) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  endByTime(10, 300);
  // The panel has to be up already; otherwise the untouched RETRY below would only show that there
  // was nothing to press.
  ASSERT_TRUE(shown("Lose Menu Panel"));
  tapKey(engine::Key::Enter);
  runFrames(1);
  EXPECT_EQ(keys::read(keys::RETRY), 0) << "a key tapped as the match ends must not retry it";
  EXPECT_TRUE(shown("Lose Menu Panel"));
}

TEST_F(MenuKeysTest, EscapePausesARunningMatchAndResumesIt) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  // The first Escape comes before Play, when no match is running; the later two meet a running
  // match and a paused one.
  tapKey(engine::Key::Escape);
  EXPECT_TRUE(shown("Start Menu Panel")) << "Escape on the start menu does nothing";
  EXPECT_FALSE(shown("Pause Menu Panel"));
  press("Play Button");
  tapKey(engine::Key::Escape);
  EXPECT_TRUE(shown("Pause Menu Panel"));
  EXPECT_FALSE(shown("In Game Panel"));
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.0f);
  tapKey(engine::Key::Escape);
  EXPECT_FALSE(shown("Pause Menu Panel"));
  EXPECT_TRUE(shown("In Game Panel"));
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
}

TEST_F(MenuKeysTest, ANameTypedIntoTheFieldIsStoredWhenEnterConfirmsIt) {
  startAt(2);
  ASSERT_TRUE(shown("Player Register Name Panel"));
  const engine::Vector2 field = match.nameField->gameObject().getComponent<engine::UiRect>()->screenRect().center();
  const double now = world.time.unscaledTime;
  // The tap gives the field the focus before any letter arrives. The backspace then takes the "e"
  // off "Zoe", and two characters of more than one byte follow, which makes "Zoë李".
  input->press(now + 0.01, field).release(now + 0.05).type(now + 0.1, "Zoe").type(now + 0.15, "\bë李");
  input->key(now + 0.2, engine::Key::Enter);
  // At 60 frames a second nine frames reach 0.15 s: all the text is in, and the Enter at 0.2 s is
  // still to come. Four more frames pass it, at about 0.217 s.
  runFrames(9);
  ASSERT_EQ(engine::InputField::focused(), match.nameField.get());
  EXPECT_EQ(match.nameField->text(), "Zoë李");
  runFrames(4);
  EXPECT_EQ(engine::settings().getString(keys::NAME, "?"), "Zoë李");
  EXPECT_EQ(director().playerNameText->text, "Zoë李");
  EXPECT_FALSE(shown("Player Register Name Panel"));
  EXPECT_TRUE(shown("Unlock Panel")) << "Enter answered the registration once, not the unlock after it too";
}

TEST_F(MenuKeysTest, TheEnterThatPressedPlayIsNoFingerInTheMatch) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  const double now = world.time.unscaledTime;
  // Enter stays down for nearly a second, well into the match it starts. Space goes down only once
  // the match is running.
  input->keyDown(now + 0.01, engine::Key::Enter).keyUp(now + 1.0, engine::Key::Enter);
  input->keyDown(now + 1.5, engine::Key::Space).keyUp(now + 2.0, engine::Key::Space);
  runFrames(2);
  // Without a started match the loop below would find no finger for the wrong reason.
  ASSERT_TRUE(director().isStarted);
  bool heldInTheMatch = false;
  // Looks after every single frame, so a finger held for just one is caught. With the two frames
  // before, this ends at frame 52, about 0.87 s, while Enter is still down.
  for (int frame = 0; frame < 50; ++frame) {
    runFrames(1);
    heldInTheMatch = heldInTheMatch || engine::Input::fingerHeld();
  }
  EXPECT_FALSE(heldInTheMatch);
  // Frame 92 is about 1.53 s, inside the time Space is held (1.5 to 2.0 s). This shows that
  // fingerHeld does answer to keys, so the false above means something.
  runFrames(40);
  EXPECT_TRUE(engine::Input::fingerHeld()) << "a key pressed in the match is its finger";
}

TEST_F(MenuKeysTest, LeavingTheGameMidMatchPausesItUntilResume) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  runFrames(30);
  world.applicationPause(true);
  EXPECT_TRUE(shown("Pause Menu Panel"));
  EXPECT_FALSE(shown("In Game Panel"));
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.0f);
  // Frames run both while the game is away and after it is back, so a resume that came late would
  // show too.
  runFrames(30);
  world.applicationPause(false);
  runFrames(30);
  EXPECT_TRUE(shown("Pause Menu Panel")) << "coming back leaves the match paused";
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.0f);
  press("Resume Button");
  EXPECT_FLOAT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(shown("In Game Panel"));
}

TEST_F(MenuKeysTest, ResumeGivesBackTheTimeScaleThePauseFound) {
  engine::settings().setString(keys::NAME, "Ada");
  startAt(25);
  press("Play Button");
  // The world stands still for a lesson, or runs slowed past a booster, when the player leaves.
  for (const float scale : {0.0f, 0.3f}) {
    world.time.timeScale = scale;
    press("Pause Button");
    // The world already stands at 0 here. If this pause noted the scale again, Resume would give 0
    // instead of 0.3; the round with 0 catches a Resume that simply sets 1.
    world.applicationPause(true);
    world.applicationPause(false);
    press("Resume Button");
    EXPECT_FLOAT_EQ(world.time.timeScale, scale) << "a second pause while paused keeps what the first found";
  }
}

TEST_F(MenuKeysTest, LeavingTheGameOutsideARunningMatchOpensNoPause) {
  engine::settings().setString(keys::NAME, "Ada");
  // The start menu before Play, a match ended by time and a failed one: in none of them is there a
  // running match to pause.
  const std::function<void()> states[] = {
      [] {},
      [this] {
        press("Play Button");
        endByTime(300, 10);
      },
      [this] {
        press("Play Button");
        player().isFailed = true;
        director().GameFailed();
      },
  };
  for (const auto& reach : states) {
    startAt(25);
    reach();
    world.applicationPause(true);
    EXPECT_FALSE(shown("Pause Menu Panel"));
    // Brings the game back before the next state starts, so that each leaving is a new one.
    world.applicationPause(false);
  }
}

}  // namespace
