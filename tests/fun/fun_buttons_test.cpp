// The fun-button panel: what the player is offered in each fun mode, what a press does, the three seconds
// of the fun character and the jumper's return, panels set up with short lists, and the sinking funny objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_rect.h"
#include "fun/fun_controller.h"
#include "fun/three_funny_objects.h"
#include "presentation/camera_script.h"
#include "scene/fun/fun_panel.h"
#include "support/jumper_fixture.h"

namespace {

using fun::FunController;

// Indexed by button position. There are four entries, so the fifth button of the test further down
// has no tag here and is checked against "Untagged" instead.
constexpr const char* kPositionTags[] = {"Left", "Up", "Right", "Down"};
// The push of the jumper's return: newtons for one physics step of 0.02 s on its 1 kg body, 8 m/s up.
constexpr float kAllVelocity = 400.0f;
constexpr float kPushedSpeed = kAllVelocity * 0.02f;

// Starts every test with the jumper's slow-down, camera and height set to the opposite of what the
// return leaves behind, so a return that forgets one of them is caught.
class FunButtonsTest : public jumper_testing::JumperTest {
 protected:
  FunButtonsTest() {
    // The acts are drawn at random; a fixed seed makes each run draw the same ones, so a failure
    // can be repeated.
    engine::Random::seed(7);
    camera = &world.findByName("Main Camera")->addComponent<presentation::CameraScript>();
    player->cameraScript = camera;
    built = scene::buildFunPanel(world, parts);
    controller = built.controller.get();
    showJumpers();
    runFrames(1);
    // High in a flight, slowed on the approach to the funny objects, the camera wide on the jumper.
    engine::Vector3 at = parts.player->transform().position();
    at.y = 20.0f;
    parts.player->transform().setPosition(at);
    // These are the states the return has to undo: DirectModes later expects isSlowed false,
    // following on, zooming off and the zoom at kZoomOut.
    player->isSlowed = true;
    player->allVelocity = kAllVelocity;
    camera->isFollowing = false;
    camera->isZooming = true;
    camera->zoom = presentation::CameraScript::kZoomIn;
  }

  // The jumper shows the panel, as at the start of a fun act, and the panel has its first frame.
  void showPanel(int mode) {
    // The mode goes in before the panel is shown, because the single frame run here is already
    // enough for a direct mode to hide the jumper.
    director->funMode = mode;
    player->PreTransitionProcess();
    runFrames(1);
  }

  engine::GameObject& panel() const { return *built.panel; }
  engine::Image& panelImage() const { return *panel().getComponent<engine::Image>(); }
  // Lists the panel's children in child order, so index i is position i only while no position was
  // skipped. Hidden buttons would be listed too, so a test has to look at activeSelf to see
  // whether one is shown.
  std::vector<engine::GameObject*> buttons() const {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : panel().transform().children()) found.push_back(&child->gameObject());
    return found;
  }
  static const std::string& background(const engine::GameObject& button) {
    return button.getComponent<engine::Image>()->sprite;
  }
  // The act's picture sits on the button's first child, while the button's own image is the
  // background. The two are chosen separately: the background by position, the picture by the
  // drawn act.
  static const std::string& icon(const engine::GameObject& button) {
    return button.transform().child(0)->gameObject().getComponent<engine::Image>()->sprite;
  }
  bool playerShown() const { return parts.player->activeSelf(); }
  // A null result is an expected answer here: tests use it to show that no act has begun or that
  // the act is over.
  engine::GameObject* funCharacter() const { return world.findByName("Fun Character"); }

  scene::FunPanel built;
  // Both pointers own nothing; they are set in the constructor and stay null until then.
  FunController* controller = nullptr;
  presentation::CameraScript* camera = nullptr;
};

TEST_F(FunButtonsTest, ThePanelStartsHiddenAndIsTheJumpersFunController) {
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_EQ(player->funController.get(), &panel());
}

// Asks for three buttons while four acts are still drawn, which shows that the two counts are
// independent: the buttons take the first three draws and the fourth goes unused.
TEST_F(FunButtonsTest, ButtonModeOffersOneButtonPerPositionEachWithADifferentAct) {
  controller->numberOfButtons = 3;
  showPanel(FunController::kButtonMode);

  const std::vector<int>& drawn = controller->previousIndexes;
  ASSERT_EQ(drawn.size(), 4u);
  // A set drops duplicates, so it has four members only if all four draws differ.
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
  for (const int act : drawn) {
    EXPECT_GE(act, 0);
    EXPECT_LT(act, FunController::kActCount);
  }

  const std::vector<engine::GameObject*> made = buttons();
  ASSERT_EQ(made.size(), 3u);
  std::set<std::string> icons;
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::GameObject& button = *made[i];
    EXPECT_EQ(button.name, "Fun Button " + std::to_string(i));
    EXPECT_EQ(button.tag, kPositionTags[i]);
    EXPECT_EQ(background(button), controller->buttonOffSprites[i]);
    // The icon follows the act and not the position: if the draw began with 5, button 0 would show
    // buttonSprites[5] on the background buttonOffSprites[0].
    EXPECT_EQ(icon(button), controller->buttonSprites.at(static_cast<size_t>(drawn[i])));
    icons.insert(icon(button));
    // On its point's place on the screen.
    const engine::Vector2 point = controller->buttonsPoints[i]->getComponent<engine::UiRect>()->position();
    const engine::Vector2 at = button.getComponent<engine::UiRect>()->position();
    EXPECT_NEAR(at.x, point.x, 0.01f);
    EXPECT_NEAR(at.y, point.y, 0.01f);
  }
  // Different act numbers alone would not prove this; the icon list must also hold a different
  // picture for each of them.
  EXPECT_EQ(icons.size(), 3u);

  // The backdrop at its own size; nothing happens to the jumper until a button is pressed.
  EXPECT_EQ(panelImage().sprite, controller->BGSprite);
  const engine::Picture* backdrop = engine::Pictures::find(controller->BGSprite);
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(panel().getComponent<engine::UiRect>()->sizeDelta,
            engine::Vector2(static_cast<float>(backdrop->width), static_cast<float>(backdrop->height)));
  EXPECT_TRUE(playerShown());
  EXPECT_EQ(funCharacter(), nullptr);
  // The message belongs to setups that cannot supply every button asked for. Three buttons out of
  // four complete positions is a full result, so nothing may be logged.
  EXPECT_FALSE(logged("fun buttons made"));
}

// Draws again and again on one controller, so the size check also shows that each draw replaces
// the last instead of adding to it. With equal chances an act is left out of one draw in three, so
// missing it 200 times running is practically impossible.
TEST_F(FunButtonsTest, TheDrawNeverRepeatsAnActAndCanDrawEveryAct) {
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) {
    controller->GenerateNonRepeativeIndex();
    const std::vector<int>& drawn = controller->previousIndexes;
    ASSERT_EQ(drawn.size(), 4u);
    ASSERT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
    // Rand keeps the last act drawn, so it has to agree with the end of the list.
    EXPECT_EQ(controller->Rand, drawn.back());
    seen.insert(drawn.begin(), drawn.end());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

// Nine different acts cannot be drawn from six, so the count has to be cut before drawing. The cut
// value is written back to the field, and the one log line names the number that was asked for.
TEST_F(FunButtonsTest, ALenghtAboveTheSixActsIsClampedToSix) {
  controller->Lenght = 9;
  controller->GenerateNonRepeativeIndex();
  EXPECT_EQ(controller->Lenght, 6);
  const std::vector<int>& drawn = controller->previousIndexes;
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(timesLogged("Lenght 9"), 1);
}

class DirectModes : public FunButtonsTest, public testing::WithParamInterface<int> {};

TEST_P(DirectModes, GoStraightToTheActAndBringTheJumperBackAfterThreeSecondsOfScaledTime) {
  // Half speed separates the two clocks: three scaled seconds last six real ones, so a timer
  // running on real time would end too early and fail.
  world.time.timeScale = 0.5f;
  const engine::Vector3 from = parts.player->transform().position();
  showPanel(GetParam());
  // Both clocks are read after the panel's first frame, in which the act has already begun; the
  // tolerances of a few frames below cover that offset.
  const double scaledStart = world.time.time;
  const double realStart = world.time.unscaledTime;

  EXPECT_TRUE(buttons().empty());
  EXPECT_TRUE(panelImage().sprite.empty());
  EXPECT_FALSE(playerShown());
  ASSERT_NE(funCharacter(), nullptr);
  const engine::Vector3 standIn = funCharacter()->transform().position();
  EXPECT_NEAR(standIn.x, from.x, 1e-4f);
  // The fun character appears half a unit above the place the jumper had before the panel was
  // shown.
  EXPECT_NEAR(standIn.y, from.y + 0.5f, 1e-4f);
  EXPECT_NEAR(standIn.z, from.z, 1e-4f);

  // The limit of 4 lies above the three scaled seconds but below the six real ones, so the wait
  // succeeds only if runUntil counts scaled time.
  ASSERT_TRUE(runUntil([&] { return playerShown(); }, 4.0f));
  EXPECT_NEAR(world.time.time - scaledStart, 3.0, 2.0 * kFrame);
  EXPECT_NEAR(world.time.unscaledTime - realStart, 6.0, 3.0 * kFrame) << "three seconds of time at half speed";
  EXPECT_EQ(funCharacter(), nullptr);
  EXPECT_FALSE(player->isFun);
  EXPECT_FALSE(player->isSlowed);
  EXPECT_FALSE(camera->isZooming);
  EXPECT_FLOAT_EQ(camera->zoom, presentation::CameraScript::kZoomOut);
  EXPECT_TRUE(camera->isFollowing);
  EXPECT_FALSE(player->rb->isKinematic);

  // The push acts on the next physics step (the body is let go from rest), gravity on this one and the next.
  world.time.timeScale = 1.0f;
  // At full speed two frames of 1/60 s cover at least one 0.02 s physics step, which at half speed
  // they might not. Gravity takes about 0.2 m/s per step, so after two steps the 8 m/s has become
  // about 7.6, inside the 0.5 allowed.
  runFrames(2);
  EXPECT_NEAR(player->rb->velocity().y, kPushedSpeed, 0.5f);
}

// The director's fun mode, as the test's name.
std::string modeName(const testing::TestParamInfo<int>& info) {
  // GoogleTest does not accept a minus sign in a test name, so -1 becomes "ModeMinus1".
  return "Mode" + (info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param));
}

INSTANTIATE_TEST_SUITE_P(Modes, DirectModes, testing::Values(0, 1, 3), modeName);

class OtherModes : public FunButtonsTest, public testing::WithParamInterface<int> {};

TEST_P(OtherModes, DoNothing) {
  showPanel(GetParam());
  // Longer than the three seconds of an act, so an act started by mistake would have run its whole
  // course by now.
  runFor(4.0f);
  EXPECT_TRUE(buttons().empty());
  EXPECT_TRUE(panelImage().sprite.empty());
  EXPECT_TRUE(playerShown());
  EXPECT_EQ(funCharacter(), nullptr);
  // The return clears isFun, so finding it still set shows that no act came and went unseen during
  // the wait.
  EXPECT_TRUE(player->isFun);
}

INSTANTIATE_TEST_SUITE_P(Modes, OtherModes, testing::Values(4, -1), modeName);

TEST_F(FunButtonsTest, PressingAButtonClearsThePanelAndStartsTheAct) {
  showPanel(FunController::kButtonMode);
  // The buttons are collected before the press, so the same objects can be checked once they are
  // hidden.
  const std::vector<engine::GameObject*> made = buttons();
  ASSERT_EQ(made.size(), 4u);
  engine::GameObject& pressed = *made[1];

  ASSERT_TRUE(pressed.getComponent<engine::Button>()->press());
  for (const engine::GameObject* button : made) EXPECT_FALSE(button->activeSelf()) << button->name;
  EXPECT_FALSE(panelImage().enabled());
  EXPECT_EQ(background(pressed), controller->buttonOnSprites[1]);
  // Only the pressed position changes its look; a neighbour is hidden with its unpressed
  // background still on.
  EXPECT_EQ(background(*made[0]), controller->buttonOffSprites[0]);
  EXPECT_FALSE(playerShown());
  EXPECT_NE(funCharacter(), nullptr);

  ASSERT_TRUE(runUntil([&] { return playerShown(); }, 3.5f));
  EXPECT_EQ(funCharacter(), nullptr);
}

struct ActCase {
  const char* name;
  // A pointer to the act's method, which takes the pressed button's object. The test calls it
  // directly, without going through the button's press.
  void (FunController::*act)(engine::GameObject&);
  // Chosen freely, since the pressed look depends on the position and not on the act; the six
  // cases between them use all four positions.
  int position;  // the pressed button's
};

void PrintTo(const ActCase& c, std::ostream* os) { *os << c.name; }

class EveryAct : public FunButtonsTest, public testing::WithParamInterface<ActCase> {};

TEST_P(EveryAct, HidesTheButtonsAndTheBackdropAndShowsThePressedLookOfItsPosition) {
  showPanel(FunController::kButtonMode);
  const std::vector<engine::GameObject*> made = buttons();
  ASSERT_EQ(made.size(), 4u);
  engine::GameObject& pressed = *made[static_cast<size_t>(GetParam().position)];

  (controller->*GetParam().act)(pressed);
  for (const engine::GameObject* button : made) EXPECT_FALSE(button->activeSelf()) << button->name;
  EXPECT_FALSE(panelImage().enabled());
  EXPECT_EQ(background(pressed), controller->buttonOnSprites[static_cast<size_t>(GetParam().position)]);
  EXPECT_FALSE(playerShown());
  EXPECT_NE(funCharacter(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Acts, EveryAct,
                         testing::Values(ActCase{"DoTarvoDance", &FunController::DoTarvoDance, 0},
                                         ActCase{"TurnToSpiderman", &FunController::TurnToSpiderman, 1},
                                         ActCase{"DoRobatDance", &FunController::DoRobatDance, 2},
                                         ActCase{"TurnToZombie", &FunController::TurnToZombie, 3},
                                         ActCase{"FlutteringWing", &FunController::FlutteringWing, 1},
                                         ActCase{"FlyWithBallon", &FunController::FlyWithBallon, 3}),
                         [](const testing::TestParamInfo<ActCase>& info) { return std::string(info.param.name); });

TEST_F(FunButtonsTest, AButtonBeyondTheFourPositionsKeepsTheTemplatesTagAndItsLookWhenPressed) {
  // Draws all six acts so that the fifth position has one. The three lists below are lengthened to
  // five for the same reason: a short list would leave the fifth button out.
  controller->Lenght = 6;
  controller->numberOfButtons = 5;
  controller->buttonsPoints.push_back(controller->buttonsPoints[0]);
  controller->buttonOffSprites.push_back(controller->buttonOffSprites[0]);
  controller->buttonOnSprites.push_back(controller->buttonOnSprites[0]);
  showPanel(FunController::kButtonMode);

  const std::vector<engine::GameObject*> made = buttons();
  ASSERT_EQ(made.size(), 5u);
  engine::GameObject& fifth = *made[4];
  EXPECT_EQ(fifth.name, "Fun Button 4");
  EXPECT_EQ(fifth.tag, "Untagged");
  ASSERT_TRUE(fifth.getComponent<engine::Button>()->press());
  // The pressed list does have an entry for index 4, yet the look stays unpressed, because the
  // position is recognised by its tag and this button has none of the four.
  EXPECT_EQ(background(fifth), controller->buttonOffSprites[4]);
  EXPECT_FALSE(playerShown());
}

// Panels set up with lists too short for the buttons asked for: only whole buttons are made, one line says so.
struct ShortCase {
  const char* name;
  // Cuts one list or count on an otherwise complete panel. A lambda without captures converts to
  // this plain function pointer.
  void (*spoil)(FunController&);
  size_t buttons;  // made, when every drawn act has its icon
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class ShortLists : public FunButtonsTest, public testing::WithParamInterface<ShortCase> {};

// The shortest supply sets the number of buttons: with four asked for and three points, three are
// made. The pressed backgrounds count too, though they are needed only at the press.
TEST_P(ShortLists, MakeOnlyTheButtonsTheyCanAndSaySoOnce) {
  GetParam().spoil(*controller);
  showPanel(FunController::kButtonMode);

  const std::vector<engine::GameObject*> made = buttons();
  EXPECT_EQ(made.size(), GetParam().buttons);
  EXPECT_EQ(timesLogged("fun buttons made"), 1);
  const auto& off = controller->buttonOffSprites;
  for (const engine::GameObject* button : made) {
    // Looks for the background in the list, so a button left with a picture from elsewhere would
    // fail.
    EXPECT_NE(std::find(off.begin(), off.end(), background(*button)), off.end()) << button->name;
  }
  // The setups without a template or without drawn acts end here, as there is nothing to press.
  if (made.empty()) return;
  // The last position made is the one nearest the end of every list.
  engine::GameObject& last = *made.back();
  ASSERT_TRUE(last.getComponent<engine::Button>()->press());
  const auto& on = controller->buttonOnSprites;
  EXPECT_NE(std::find(on.begin(), on.end(), background(last)), on.end());
}

INSTANTIATE_TEST_SUITE_P(
    Setups, ShortLists,
    testing::Values(ShortCase{"MoreButtonsThanActsDrawn", [](FunController& c) { c.Lenght = 2; }, 2},
                    ShortCase{"FewerPoints", [](FunController& c) { c.buttonsPoints.resize(3); }, 3},
                    ShortCase{"FewerBackgrounds", [](FunController& c) { c.buttonOffSprites.resize(1); }, 1},
                    ShortCase{"FewerPressedBackgrounds", [](FunController& c) { c.buttonOnSprites.resize(2); }, 2},
                    ShortCase{"NoButtonTemplate", [](FunController& c) { c.funButtonPrefab = nullptr; }, 0},
                    ShortCase{"NoActsDrawn", [](FunController& c) { c.Lenght = 0; }, 0}),
    [](const testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

// Icons remain for acts 0 to 2 only. A position whose act has none is skipped without moving the
// others up: a draw of 4, 0, 5, 2 would give "Fun Button 1" and "Fun Button 3". That is why
// buttons are matched by name here and not by index.
TEST_F(FunButtonsTest, AnActWithoutAnIconGetsNoButton) {
  controller->buttonSprites.resize(3);
  showPanel(FunController::kButtonMode);

  std::set<std::string> made;
  for (const engine::GameObject* button : buttons()) {
    made.insert(button->name);
    EXPECT_NE(std::find(controller->buttonSprites.begin(), controller->buttonSprites.end(), icon(*button)),
              controller->buttonSprites.end());
  }
  for (size_t i = 0; i < controller->previousIndexes.size(); ++i) {
    const bool hasIcon = controller->previousIndexes[i] < 3;
    EXPECT_EQ(made.count("Fun Button " + std::to_string(i)), hasIcon ? 1u : 0u) << "position " << i;
  }
  // Four different acts out of six, icons for three: at least one act goes without.
  EXPECT_LT(made.size(), 4u);
  EXPECT_EQ(timesLogged("fun buttons made"), 1);
}

class FunnyObjectsTest : public testing_support::WorldTest {};

// The quarter turn tells the group's own axis from the world's: sinking against an up of -x moves
// it towards +x, 2 units in one second, from 1 to 3. The height must stay at 10, which a fall
// along the world's y would change.
TEST_F(FunnyObjectsTest, SinkAlongTheirOwnUpAxisAtTheirSpeed) {
  engine::GameObject& group = world.createObject("Funny Object Group");
  group.transform().localPosition = {1.0f, 10.0f, 0.0f};
  // Tipped a quarter turn: its own up points along the world's -x.
  group.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
  group.addComponent<fun::ThreeFunnyObjects>().speed = 2.0f;

  runFrames(60);  // one second: 50 physics steps of 0.02 s
  const engine::Vector3 at = group.transform().position();
  EXPECT_NEAR(at.x, 3.0f, 1e-3f);
  EXPECT_NEAR(at.y, 10.0f, 1e-3f);
  EXPECT_NEAR(at.z, 0.0f, 1e-3f);
}

}  // namespace
