// Building the see-saw and the two jumpers, and wiring their behaviours to one another, to the camera and
// to their badges, labels and move bar.
#include "scene/jumpers/jumpers_scene.h"

#include <string>
#include <utility>

#include "engine/animation/parabola_controller.h"
#include "engine/mesh_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/materials.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture_painting.h"
#include "engine/ui/pictures.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "jumpers/body_renderer.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/jumpers/acrobat_rig.h"
#include "scene/jumpers/jumper_values.h"
#include "scene/jumpers/lane_keeper.h"
#include "scene/jumpers/move_bar_tint.h"
#include "scene/jumpers/move_name_popup.h"
#include "scene/parts/screen_pin.h"
#include "scene/scenery/environment_scene.h"
#include "vocabulary/scene_names.h"

namespace scene {
namespace {

namespace values = jumper_values;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Builds the see-saw and both jumpers as one group of scene objects and joins their behaviours
// through handles. buildJumpers drives the work: looks first, then the see-saw, the acrobats, the
// position markers and the canvas pieces, and after them the behaviours that refer to all of
// these. The two sides go through the same helpers, which mirror positions by a Side's sign and
// name objects by its prefix. The result goes back as JumperParts, whose score labels have no
// display to fly to until connectScoreLabels gives them one.
constexpr const char* kPlankMaterial = "See-Saw Plank";
constexpr const char* kPivotMaterial = "See-Saw Pivot";
constexpr const char* kPlayerCostume = "Costume Player";
constexpr const char* kAICostume = "Costume AI";
constexpr const char* kBadgePicture = "Combo Badge";
constexpr const char* kMoveNameCard = "Move Name Card";
constexpr const char* kBarPicture = "Move Bar";

// The badge's one state: it pops for kBadgeSeconds and then calls DeactiveCombo, which hides the badge;
// showing the badge again starts the state over.
std::shared_ptr<const engine::AnimatorController> badgeController() {
  // The static lambda runs on the first call only, so the fourteen badges of both sides share one
  // const controller.
  static const auto controller = [] {
    auto built = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip pop;
    pop.name = "pop";
    pop.length = values::kBadgeSeconds;
    // The event sits at the very end of the clip: changing kBadgeSeconds moves the end of the pop
    // and the hiding together.
    pop.events.push_back({values::kBadgeSeconds, "DeactiveCombo", ""});
    built->clips.clips.push_back(std::move(pop));
    built->states.push_back({"Pop", "pop", "", 1.0f});
    built->defaultState = "Pop";
    // link() comes last, when the clip, the state and the default state are in place; anything
    // added after it would come too late for it.
    built->link();
    return std::shared_ptr<const engine::AnimatorController>(std::move(built));
  }();
  return controller;
}

// Shapes and images refer to their looks by name, so this has to run before they are built. A
// material name that is already defined is kept: a second run over the same world changes no
// material, and an earlier definition under one of these names wins over the colour given here.
void defineLook(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  auto defineOnce = [&materials](const std::string& name, engine::Color color) {
    if (!materials.has(name)) materials.define(name, {color, nullptr, {1.0f, 1.0f}});
  };
  defineOnce(kPlankMaterial, values::kPlankColor);
  defineOnce(kPivotMaterial, values::kPivotColor);
  defineOnce(kPlayerCostume, values::kPlayerCostume);
  defineOnce(kAICostume, values::kAICostume);
  defineOnce(std::string(kSkinMaterial), values::kSkin);
  defineOnce(std::string(kShoeMaterial), values::kShoe);
  engine::Pictures::defineOnce(kBadgePicture, [] { return engine::circle(static_cast<int>(values::kBadgeSize)); });
  engine::Pictures::defineOnce(kMoveNameCard, [] {
    // A corner radius of half the height rounds the short ends fully: a card 40 high gets corners
    // of 20. The casts drop a fraction of a pixel from the width and height, but not from the
    // radius.
    return engine::roundedRectangle(static_cast<int>(values::kMoveNameCard.x),
                                    static_cast<int>(values::kMoveNameCard.y), values::kMoveNameCard.y / 2.0f);
  });
  engine::Pictures::defineOnce(kBarPicture, [] {
    return engine::roundedRectangle(static_cast<int>(values::kMoveBarSize.x), static_cast<int>(values::kMoveBarSize.y),
                                    values::kMoveBarSize.y / 2.0f);
  });
}

// An empty object that only marks a place. The position is local to the parent, so a marker made
// under a jumper travels with it, while one made without a parent stays at a fixed spot in the
// world.
GameObject& marker(engine::World& world, const std::string& name, Vector3 position, GameObject* parent = nullptr) {
  GameObject& object = world.createObject(name, parent);
  object.transform().localPosition = position;
  return object;
}

// The rect goes on first and fixes where the piece hangs and how large it is; callers then add the
// picture, the words or the behaviours to the returned object.
GameObject& uiPiece(engine::World& world, const std::string& name, GameObject& parent, Vector2 anchor, Vector2 size) {
  GameObject& object = world.createObject(name, &parent);
  auto& rect = object.addComponent<engine::UiRect>();
  rect.setAnchor(anchor);
  rect.sizeDelta = size;
  return object;
}

engine::Image& flatImage(GameObject& object, const char* picture, engine::Color color) {
  auto& image = object.addComponent<engine::Image>();
  image.sprite = picture;
  image.color = color;
  // These pictures are decoration: as raycast targets they could catch touches meant for something
  // beneath them.
  image.raycastTarget = false;
  return image;
}

// Plain pointers to objects the world owns, used only while buildJumpers runs. Whatever has to
// last longer is stored as a handle in the parts or in a behaviour.
struct SeeSaw {
  GameObject* swing;
  GameObject* broken;
  GameObject* playerTilt;
  GameObject* aiTilt;
};

SeeSaw buildSeeSaw(engine::World& world) {
  GameObject& pivot = world.createObject("See-Saw Pivot");
  pivot.transform().localPosition = {0.0f, 0.0f, 0.0f};
  // The cylinder is drawn half its height above its object, so its foot rests at y = 0 and its top
  // at kPivotHeight. For a height of 1 it is raised by 0.5 and spans 0 to 1. The plank, its broken
  // twin and the tilt targets are all centred on that top, so a change of kPivotHeight moves them
  // together.
  pivot.addComponent<engine::MeshShape>(engine::Primitive::Cylinder, Vector3(0.6f, values::kPivotHeight, 0.9f),
                                        kPivotMaterial, Vector3(0.0f, values::kPivotHeight / 2.0f, 0.0f));

  // The plank turns about its middle on top of the pivot. It has no body of its own: as a kinematic body
  // its tilt would push the jumper taking off at that moment along with it, up to half again its launch
  // speed, and the height points would no longer be the heights reached. Turned as a static collider, it
  // only lifts what rests on it.
  GameObject& swing = world.createObject(std::string(boosters::names::kSwing));
  swing.transform().localPosition = {0.0f, values::kPivotHeight, 0.0f};
  swing.addComponent<engine::MeshShape>(engine::Primitive::Box, values::kPlankSize, kPlankMaterial);
  // The collider takes the same size as the drawn box; were the two to differ, the jumpers would
  // seem to float over the plank or sink into it.
  swing.addComponent<engine::BoxCollider>().size = values::kPlankSize;

  // The broken twin: two halves snapped at the pivot, drawn only; the game is over once it shows.
  GameObject& broken = world.createObject("Broken See-Saw");
  broken.transform().localPosition = {0.0f, values::kPivotHeight, 0.0f};
  // Each half is 0.1 shorter than half the plank and starts 0.1 away from the pivot, which leaves
  // a gap in the middle while the outer end stays where the whole plank ended. A plank 4 long
  // gives halves of 1.9 centred 1.05 from the middle, each spanning 0.1 to 2.0 before it is
  // turned.
  const Vector3 half{values::kPlankSize.x / 2.0f - 0.1f, values::kPlankSize.y, values::kPlankSize.z};
  for (int side : {-1, 1}) {
    GameObject& piece = world.createObject(side < 0 ? "Broken Half Left" : "Broken Half Right", &broken);
    piece.transform().localPosition = {static_cast<float>(side) * (half.x / 2.0f + 0.1f), -0.25f, 0.0f};
    // The left half turns by +18 degrees and the right by -18, each about its own middle, so both
    // outer ends droop and the snapped ends point upwards.
    piece.transform().setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(side) * -18.0f});
    piece.addComponent<engine::MeshShape>(engine::Primitive::Box, half, kPlankMaterial);
  }
  // Both halves are children of this object, so hiding or showing it does the same to them.
  broken.setActive(false);

  // A landing lowers the lander's end: the player stands at -x, so its tilt turns the plank's -x end down.
  GameObject& playerTilt = world.createObject("Player Target Rotation");
  // The tilt targets are poses only, with no shape or collider: the managers get them as
  // targetRotation. Being separate from the plank, they keep their angle while the plank turns.
  playerTilt.transform().localPosition = {0.0f, values::kPivotHeight, 0.0f};
  playerTilt.transform().setLocalEulerAngles({0.0f, 0.0f, values::kTiltDegrees});
  GameObject& aiTilt = world.createObject("AI Target Rotation");
  aiTilt.transform().localPosition = {0.0f, values::kPivotHeight, 0.0f};
  aiTilt.transform().setLocalEulerAngles({0.0f, 0.0f, -values::kTiltDegrees});
  return {&swing, &broken, &playerTilt, &aiTilt};
}

// A side of the match: -1 the player's (left end), +1 the AI's (right end).
struct Side {
  // Multiplied into x positions so that one formula serves both ends: with kStandX at 2 the player
  // stands at -2 and the AI at 2.
  float sign;
  const char* prefix;  // "Player" or "AI", for the names of the side's objects
};

// Marks one point above the side's standing spot for each entry of kHeightRises, in the table's
// order. A rise is measured from kStandHeight, not from the ground: a rise of 3 over a stand
// height of 1 puts the point at y = 4. Names count from 1 and the vector from 0, so the player's
// points[0] is "Player Height Point 1".
std::vector<engine::Handle<GameObject>> heightPoints(engine::World& world, const Side& side) {
  std::vector<engine::Handle<GameObject>> points;
  for (size_t i = 0; i < values::kHeightRises.size(); ++i) {
    points.emplace_back(marker(world, std::string(side.prefix) + " Height Point " + std::to_string(i + 1),
                               {side.sign * values::kStandX, values::kStandHeight + values::kHeightRises[i], 0.0f}));
  }
  return points;
}

// The carrier a failed jumper is thrown off on, hidden until then, and the victory leap's path.
void endOfMatch(engine::World& world, const Side& side, GameObject& character, jumpers::WinMotionController& motion) {
  const Vector3 stand{side.sign * values::kStandX, values::kStandHeight, 0.0f};
  GameObject& carrier = marker(world, std::string(side.prefix) + " Carrier", stand + Vector3(0.0f, 0.5f, 0.0f));
  auto& body = carrier.addComponent<engine::Rigidbody>();
  body.mass = values::kCarrierMass;
  // Keeps the box from tumbling when it is thrown.
  body.freezeRotation = true;
  carrier.addComponent<engine::BoxCollider>().size = values::kCarrierSize;
  carrier.setActive(false);

  GameObject& path = marker(world, std::string(side.prefix) + " Win Path", stand);
  // Flips x alone, so the player's leap heads towards -x and the AI's towards +x, with the same
  // height and depth.
  const Vector3 outward{side.sign, 1.0f, 1.0f};
  marker(world, "Start", Vector3(0.0f), &path);
  marker(world, "Peak", values::kWinLeapPeak * outward, &path);
  // The points are local to the path, which itself stands at kStandHeight. Taking that height off
  // again makes the end's y a world height: with a stand height of 1, an end at y = 0 becomes
  // local -1 and lands on world 0. The peak has no such correction, so its height counts from the
  // standing spot.
  marker(world, "End", values::kWinLeapEnd * outward - Vector3(0.0f, values::kStandHeight, 0.0f), &path);
  auto& leap = character.addComponent<engine::ParabolaController>();
  leap.parabolaRoot = path;
  leap.duration = values::kWinLeapSeconds;

  // The components are looked up once, here, so the character must already carry its body,
  // animator and both colliders; one added later would not be found.
  motion.rb = character.getComponent<engine::Rigidbody>();
  motion.jumper = carrier;
  motion.smooth = values::kWinTurnSmooth;
  motion.anim = character.getComponent<engine::Animator>();
  motion.capsuleCollider = character.getComponent<engine::CapsuleCollider>();
  motion.sphereCollider = character.getComponent<engine::SphereCollider>();
  motion.failJumpForce = side.sign < 0.0f ? values::kPlayerFailJumpForce : values::kAIFailJumpForce;
  motion.setEnabled(false);
}

// A floating score label on the jumpers' canvas, hidden until it is released.
jumpers::ScoreVFXController& floatingLabel(engine::World& world, GameObject& canvas, const std::string& name,
                                           Vector2 anchor, float textSize, engine::Color color) {
  // The box grows with the text, 4 times its size wide and 1.4 times high: text of 30 gets a box
  // of 120 by 42.
  GameObject& label = uiPiece(world, name, canvas, anchor, {textSize * 4.0f, textSize * 1.4f});
  auto& text = label.addComponent<engine::Text>();
  text.fontSize = textSize;
  text.color = color;
  // Only the speed is known here. buildJumpers fills in the two managers and connectScoreLabels
  // the score display, and both have to happen before a label is released.
  auto& flight = label.addComponent<jumpers::ScoreVFXController>();
  flight.speed = values::kLabelSpeed;
  label.setActive(false);
  return flight;
}

// The name of each move the jumper starts, on a small card pinned over its head.
void moveNames(engine::World& world, GameObject& canvas, const Side& side, GameObject& jumper, GameObject& head) {
  GameObject& card = uiPiece(world, std::string(side.prefix) + " Move Name", canvas, {0.0f, 0.0f},
                             values::kMoveNameCard);
  auto& face = flatImage(card, kMoveNameCard, values::kMoveNameCardColor);
  // Only the picture and the words are switched off, not the card object: the popup sits on the
  // card and has to keep running to notice the next move.
  face.setEnabled(false);
  GameObject& line = uiPiece(world, std::string(side.prefix) + " Move Name Words", card, {0.5f, 0.5f},
                             values::kMoveNameCard);
  auto& words = line.addComponent<engine::Text>();
  words.fontSize = values::kMoveNameText;
  words.color = values::kMoveNameInk;
  words.setEnabled(false);
  auto& popup = card.addComponent<MoveNamePopup>();
  popup.jumper = jumper.getComponent<engine::Animator>();
  popup.words = words;
  popup.textColor = values::kMoveNameInk;
  popup.cardColor = values::kMoveNameCardColor;
  popup.seconds = values::kMoveNameSeconds;
  popup.rise = values::kMoveNameRise;
  // The side's sign is -1 for the player on the left: its name goes to the right, the AI's to the left.
  popup.across = -side.sign * values::kMoveNameAcross;
  // The popup writes this pin's lift every frame a name shows, and has to run before the pin for
  // the card to be placed with that frame's lift.
  auto& pin = card.addComponent<ScreenPin>();
  pin.target = head;
  pin.offset = {0.0f, values::kMoveNameAboveHead, 0.0f};
}

struct ComboSide {
  GameObject* panel;
  std::array<engine::Handle<jumpers::ScoreVFXController>, kComboBadgeCount> labels;
};

// Seven badges (children 0 to 6 of the panel, all hidden) and the floating label each releases.
ComboSide comboBadges(engine::World& world, GameObject& canvas, const Side& side, Vector2 anchor,
                      GameObject& labelStart) {
  ComboSide built{};
  GameObject& panel = uiPiece(world, std::string(side.prefix) + " Combo Panel", canvas, anchor,
                              {values::kBadgeSize, values::kBadgeSize});
  built.panel = &panel;
  for (int i = 0; i < kComboBadgeCount; ++i) {
    const std::string number = std::to_string(i + 1);
    // The label hangs on the canvas and not in the panel. Inside the panel it would shift the
    // badges' child numbers, which have to stay 0 to 6, and hiding the panel would hide a label
    // still in flight.
    auto& flight = floatingLabel(world, canvas, std::string(side.prefix) + " Score Label " + number, anchor,
                                 values::kLabelText, values::kComboColors[static_cast<size_t>(i)]);
    // Badge, label and colour go by the same index, so kComboColors needs at least
    // kComboBadgeCount entries, and a label has the colour of the badge that releases it.
    built.labels[static_cast<size_t>(i)] = flight;
    engine::Text& text = *flight.gameObject().getComponent<engine::Text>();

    // All badges of a side lie on the same spot, the middle of the panel; a badge shown while
    // another is still up overlaps it.
    GameObject& badge = uiPiece(world, std::string(side.prefix) + " Combo " + number, panel, {0.5f, 0.5f},
                                {values::kBadgeSize, values::kBadgeSize});
    flatImage(badge, kBadgePicture, values::kComboColors[static_cast<size_t>(i)]);
    GameObject& caption = uiPiece(world, "Caption", badge, {0.5f, 0.5f}, {values::kBadgeSize, values::kBadgeSize});
    auto& captionText = caption.addComponent<engine::Text>();
    // Ten points for each step: i = 0 reads "+10" and i = 6 reads "+70".
    captionText.text = "+" + std::to_string(10 * (i + 1));
    captionText.fontSize = values::kBadgeText;
    captionText.color = {1.0f, 1.0f, 1.0f, 1.0f};
    auto& combo = badge.addComponent<jumpers::ComboVFXController>();
    combo.startPosition = labelStart;
    combo.scoreText = text;
    combo.scoreTextColors.assign(values::kComboColors.begin(), values::kComboColors.end());
    badge.addComponent<engine::Animator>(badgeController());
    badge.setActive(false);
  }
  return built;
}

}  // namespace

JumperParts buildJumpers(engine::World& world, const EnvironmentParts& environment,
                         std::shared_ptr<const engine::AnimatorController> character) {
  // Pairs with endBuild at the bottom: a return added in between would leave the build open.
  world.beginBuild();
  defineLook(world);
  JumperParts parts;
  const SeeSaw seeSaw = buildSeeSaw(world);
  parts.swing = seeSaw.swing;
  parts.brokenSeesaw = seeSaw.broken;

  const Side playerSide{-1.0f, "Player"};
  const Side aiSide{1.0f, "AI"};

  // The jumpers face each other across the plank; the match director shows them when it wakes.
  GameObject& player = buildAcrobat(world, std::string(boosters::names::kPlayer), std::string(boosters::names::kPlayer), kPlayerCostume, character);
  player.transform().localPosition = {-values::kStandX, values::kStandHeight, 0.0f};
  player.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
  GameObject& ai = buildAcrobat(world, std::string(boosters::names::kAIObject), std::string(boosters::names::kAITag), kAICostume, std::move(character));
  ai.transform().localPosition = {values::kStandX, values::kStandHeight, 0.0f};
  ai.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
  parts.player = player;
  parts.ai = ai;
  for (GameObject* jumper : {&player, &ai}) {
    auto& keeper = jumper->addComponent<LaneKeeper>();
    keeper.body = jumper->getComponent<engine::Rigidbody>();
    // Read after the jumpers have been placed, since the lane is wherever they stand now. The
    // lane's second value is z, not y. LaneKeeper compares the lane with the world position, so
    // taking the local one is right as long as the jumpers have no parent that is moved or turned.
    keeper.lane = {jumper->transform().localPosition.x, jumper->transform().localPosition.z};
  }

  // The end positions, jump points and the AI's limitor all start on the two standing spots, but
  // each is an object of its own, so moving one leaves the others where they are.
  parts.playerEndPosition = marker(world, "Player End Position", {-values::kStandX, values::kStandHeight, 0.0f});
  parts.aiEndPosition = marker(world, "AI End Position", {values::kStandX, values::kStandHeight, 0.0f});
  parts.playerJumpPoint = marker(world, "Player Jump Point", {-values::kStandX, values::kStandHeight, 0.0f});
  parts.aiJumpPoint = marker(world, "AI Jump Point", {values::kStandX, values::kStandHeight, 0.0f});
  parts.playerHeightPoints = heightPoints(world, playerSide);
  parts.aiHeightPoints = heightPoints(world, aiSide);
  parts.aiLimitor = marker(world, "AI Limitor", {values::kStandX, values::kStandHeight, 0.0f});

  // The jumpers' own overlay, drawn under the match's panels.
  GameObject& canvasObject = world.createObject("Jumpers Canvas");
  canvasObject.addComponent<engine::Canvas>();
  parts.jumperCanvas = canvasObject;
  // Children of the jumpers, straight above their origin, so they follow each jump and are not
  // swung aside by the jumper's turn. The score labels start from them and the move name cards are
  // pinned to them.
  GameObject& playerHead = marker(world, "Player Label Start", {0.0f, values::kLabelStartHeight, 0.0f}, &player);
  GameObject& aiHead = marker(world, "AI Label Start", {0.0f, values::kLabelStartHeight, 0.0f}, &ai);
  const ComboSide playerCombo = comboBadges(world, canvasObject, playerSide, values::kPlayerBadgeAnchor, playerHead);
  const ComboSide aiCombo = comboBadges(world, canvasObject, aiSide, values::kAIBadgeAnchor, aiHead);
  parts.playerComboPanel = playerCombo.panel;
  parts.aiComboPanel = aiCombo.panel;
  parts.playerScoreLabels = playerCombo.labels;
  parts.aiScoreLabels = aiCombo.labels;
  moveNames(world, canvasObject, playerSide, player, playerHead);
  moveNames(world, canvasObject, aiSide, ai, aiHead);
  // Made the same way as the combo labels but belonging to no badge, so it is kept apart from the
  // arrays and has to be wired separately below.
  parts.playerBonusLabel = floatingLabel(world, canvasObject, "Player Bonus Label", values::kPlayerBadgeAnchor,
                                         values::kBonusLabelText, values::kBonusLabelColor);
  parts.aiBonusLabel = floatingLabel(world, canvasObject, "AI Bonus Label", values::kAIBadgeAnchor,
                                     values::kBonusLabelText, values::kBonusLabelColor);

  GameObject& bar =
      uiPiece(world, "Animation Progress Canvas", canvasObject, values::kMoveBarAnchor, values::kMoveBarSize);
  flatImage(bar, kBarPicture, values::kMoveBarBack);
  // As large as the back and centred on it, so a full bar covers the back completely; a change of
  // size has to reach both.
  GameObject& fill = uiPiece(world, "Animation Bar", bar, {0.5f, 0.5f}, values::kMoveBarSize);
  engine::Image& fillImage = flatImage(fill, kBarPicture, values::kMoveBarFill);
  fillImage.fillMethod = engine::FillMethod::Horizontal;
  // Starts empty, so the first showing of the bar does not flash a full one.
  fillImage.setFillAmount(0.0f);
  bar.setActive(false);
  parts.animationProgressCanvas = bar;
  parts.animationBarImage = fillImage;

  // All four behaviours are added before any is wired, because they point at one another: the
  // player's manager needs the AI's, and the AI's needs the player's and the decisions.
  auto& playerManager = player.addComponent<jumpers::PlayerManager>();
  auto& aiManager = ai.addComponent<jumpers::AIManager>();
  auto& decisions = ai.addComponent<fun::AIBehaviourController>();
  auto& playerFun = player.addComponent<fun::PlayerFunController>();
  parts.playerManager = playerManager;
  parts.aiManager = aiManager;
  parts.aiBehaviourController = decisions;
  parts.playerFunController = playerFun;

  playerManager.rb = player.getComponent<engine::Rigidbody>();
  playerManager.anim = player.getComponent<engine::Animator>();
  playerManager.aIManager = aiManager;
  playerManager.seeSaw = seeSaw.swing;
  playerManager.brokenSeesaw = seeSaw.broken;
  playerManager.targetRotation = seeSaw.playerTilt;
  playerManager.cameraScript = environment.cameraScript;
  playerManager.playerComboPanel = playerCombo.panel;
  // Takes the points gathered above, in their order, so this has to come after heightPoints has
  // filled the parts.
  playerManager.firstPointPattern = parts.playerHeightPoints;
  playerManager.animationProgressCanvas = bar;
  playerManager.animationBarImage = fillImage;
  // Sits on the fill, so only the moving part changes colour and the back keeps its own. The body
  // colour is the one the fill was built with, which avoids a jump in colour on the first frame.
  auto& tint = fill.addComponent<MoveBarTint>();
  tint.player = playerManager;
  tint.fill = fillImage;
  tint.bodyColor = values::kMoveBarFill;
  tint.safeColor = values::kMoveBarSafe;

  aiManager.rb = ai.getComponent<engine::Rigidbody>();
  aiManager.aIBehaviourController = decisions;
  aiManager.playerManager = playerManager;
  aiManager.seeSaw = seeSaw.swing;
  aiManager.brokenSeesaw = seeSaw.broken;
  // Each manager gets the tilt that lowers its own end. Swapping the two would make the plank dip
  // on the side opposite the landing.
  aiManager.targetRotation = seeSaw.aiTilt;
  aiManager.anim = ai.getComponent<engine::Animator>();
  aiManager.aiLimitor = parts.aiLimitor;
  aiManager.cameraScript = environment.cameraScript;
  aiManager.aiComboPanel = aiCombo.panel;
  aiManager.firstPointPattern = parts.aiHeightPoints;

  decisions.jumpPoint = parts.aiJumpPoint;
  decisions.aiManager = aiManager;
  decisions.rb = ai.getComponent<engine::Rigidbody>();
  decisions.anim = ai.getComponent<engine::Animator>();
  decisions.aiRenderer = ai.getComponent<jumpers::BodyRenderer>();
  // The same costume name buildAcrobat was given for the AI; if the two differed, going back to
  // the default would change its clothes.
  decisions.aiDefaultMaterial = kAICostume;
  // The text is on the same object as the label's flight, so the words written here are the ones
  // that fly.
  decisions.bonusScoreText = parts.aiBonusLabel->gameObject().getComponent<engine::Text>();
  decisions.bonusStartPosition = aiHead;

  playerFun.rb = player.getComponent<engine::Rigidbody>();
  playerFun.anim = player.getComponent<engine::Animator>();
  playerFun.playerRenderer = player.getComponent<jumpers::BodyRenderer>();
  playerFun.playerManager = playerManager;
  playerFun.playerDefaultMaterial = kPlayerCostume;
  playerFun.cameraScript = environment.cameraScript;
  playerFun.animationProgressCanvas = bar;
  playerFun.bonusScoreText = parts.playerBonusLabel->gameObject().getComponent<engine::Text>();
  playerFun.bonusStartPosition = playerHead;

  // The list holds copies of the two arrays, yet the handles in them still lead to the same
  // fourteen labels, so the wiring reaches the real ones.
  for (auto& labels : {playerCombo.labels, aiCombo.labels}) {
    for (const auto& label : labels) {
      label->playerManager = playerManager;
      label->aiManager = aiManager;
    }
  }
  for (auto* label : {parts.playerBonusLabel.get(), parts.aiBonusLabel.get()}) {
    label->playerManager = playerManager;
    label->aiManager = aiManager;
  }

  auto& playerMotion = player.addComponent<jumpers::WinMotionController>();
  endOfMatch(world, playerSide, player, playerMotion);
  auto& aiMotion = ai.addComponent<jumpers::WinMotionController>();
  // Set for the AI alone: the player's motion has no decisions to refer to, and endOfMatch fills
  // only what both sides share.
  aiMotion.aiBehaviourController = decisions;
  endOfMatch(world, aiSide, ai, aiMotion);
  parts.playerWinMotion = playerMotion;
  parts.aiWinMotion = aiMotion;

  // Hidden only now, when all their components are added and wired.
  player.setActive(false);
  ai.setActive(false);
  world.endBuild();
  return parts;
}

// Runs after buildJumpers, once the match's canvas exists. The seven combo labels and the bonus
// label of a side get the same display and animator; a second call simply replaces the earlier
// targets.
void connectScoreLabels(const JumperParts& parts, engine::GameObject& playerScoreDisplay,
                        engine::Animator* playerScoreAnim, engine::GameObject& aiScoreDisplay,
                        engine::Animator* aiScoreAnim) {
  auto aim = [](jumpers::ScoreVFXController* label, engine::GameObject& display, engine::Animator* anim) {
    // A handle gives null when it is empty or its label is gone; such a label is skipped and the
    // others are still aimed.
    if (label == nullptr) return;
    label->scorePoint = display;
    label->mainScoreAnim = anim;
  };
  for (const auto& label : parts.playerScoreLabels) aim(label.get(), playerScoreDisplay, playerScoreAnim);
  for (const auto& label : parts.aiScoreLabels) aim(label.get(), aiScoreDisplay, aiScoreAnim);
  aim(parts.playerBonusLabel.get(), playerScoreDisplay, playerScoreAnim);
  aim(parts.aiBonusLabel.get(), aiScoreDisplay, aiScoreAnim);
}

}  // namespace scene
