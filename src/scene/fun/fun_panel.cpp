// The fun panel's layout on the 1080 × 1920 canvas and its wiring. The buttons form a cross a little below
// the middle of the screen, under a caption, on a soft backdrop that covers them all and no more.
#include "scene/fun/fun_panel.h"

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "scene/fun/fun_character.h"
#include "scene/fun/fun_pictures.h"
#include "scene/jumpers/jumpers_scene.h"
#include "scene/match/match_values.h"
#include "scene/match/ui_building.h"

namespace scene {
namespace {

using engine::GameObject;
using engine::Vector2;

// Just under the match's canvas: over the jumpers' badges and bar, under the menus, so a result or the
// pause menu is never hidden behind a choice left open. The in-game bar keeps to the top edge, clear of it.
constexpr int kFunSortingOrder = match_values::kMatchSortingOrder - 1;

// All four drawn acts get a button: a cross of four reads as a choice from every side, and each button is
// 300 px across (150 in the 540 × 960 window), a thumb's width with room to spare.
constexpr int kNumberOfButtons = 4;
constexpr int kActsDrawn = 4;
constexpr float kButtonDiameter = 300.0f;
// The cross: its middle 60 px below the screen's, each button's centre 310 px from it, leaving a 20 px gap
// between neighbours' rims and 80 px to the screen's sides.
constexpr Vector2 kCrossCentre{0.0f, -60.0f};
constexpr float kCrossReach = 310.0f;
// Offsets from the cross's middle by button position: left, up, right, down (the controller's tag order).
constexpr std::array<Vector2, 4> kButtonOffsets = {Vector2{-kCrossReach, 0.0f}, Vector2{0.0f, kCrossReach},
                                                   Vector2{kCrossReach, 0.0f}, Vector2{0.0f, -kCrossReach}};
// The backdrop covers the cross with 90 px to spare at the sides and below, and the caption 130 px below its
// top edge, 120 px over the upper button.
constexpr Vector2 kBackdropSize{1000.0f, 1250.0f};
constexpr float kBackdropMiddle = 25.0f;  // its centre's height over the screen's
constexpr float kCaptionFromTop = 130.0f;
// Emoji come about 136 × 128 px; half as large again they fill the face inside its rim. The face sits 7 px
// above the middle of its picture, on its darker base.
constexpr float kIconScale = 1.5f;
constexpr Vector2 kIconSize{136.0f, 128.0f};
constexpr float kFaceLift = 7.0f;

GameObject& funButton(engine::World& world) {
  GameObject& button = world.createObject("Fun Button");
  button.addComponent<engine::UiRect>().sizeDelta = {kButtonDiameter, kButtonDiameter};
  button.addComponent<engine::Image>();
  button.addComponent<engine::Button>();
  // Child 0: the act's icon, which the controller fills in.
  GameObject& icon = world.createObject("Fun Button Icon", &button);
  auto& rect = icon.addComponent<engine::UiRect>();
  rect.sizeDelta = kIconSize;
  rect.anchoredPosition = {0.0f, kFaceLift};
  icon.transform().localScale = {kIconScale, kIconScale, 1.0f};
  icon.addComponent<engine::Image>().raycastTarget = false;
  return button;
}

}  // namespace

FunPanel buildFunPanel(engine::World& world, const JumperParts& jumpers) {
  const fun_pictures::FunPictures pictures =
      fun_pictures::definePictures(world, kBackdropSize, kCaptionFromTop, kButtonDiameter);

  GameObject& canvasObject = world.createObject("Fun Canvas");
  canvasObject.addComponent<engine::Canvas>().sortingOrder = kFunSortingOrder;

  // No size until the button mode gives it its backdrop: in the modes that go straight to the act the panel
  // shows nothing over it.
  GameObject& panel = ui::piece(canvasObject, "Fun Panel", ui::centred({0.0f, kBackdropMiddle}, {0.0f, 0.0f}));
  panel.addComponent<engine::Image>();
  std::vector<engine::Handle<GameObject>> points;
  for (size_t i = 0; i < kButtonOffsets.size(); ++i) {
    const std::string name = "Fun Button Point " + std::string(fun::FunController::kButtonTags[i]);
    points.emplace_back(&ui::piece(canvasObject, name,
                                   ui::centred(kCrossCentre + kButtonOffsets[i], {kButtonDiameter, kButtonDiameter})));
  }

  auto& controller = panel.addComponent<fun::FunController>();
  controller.player = jumpers.player;
  controller.funButtonPrefab = funButton;
  controller.buttonsPoints = points;
  controller.numberOfButtons = kNumberOfButtons;
  controller.buttonOffSprites = pictures.buttonOff;
  controller.buttonOnSprites = pictures.buttonOn;
  controller.buttonSprites = pictures.actIcons;
  controller.funCharacterPrefab = buildFunCharacter;
  controller.BGSprite = pictures.backdrop;
  controller.Lenght = kActsDrawn;
  panel.setActive(false);

  if (auto* player = jumpers.playerManager.get()) player->funController = panel;
  return {panel, controller};
}

}  // namespace scene
