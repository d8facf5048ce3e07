// Making the boosters' templates: shapes, trigger volumes, behaviours and the board's bounce clip, and the
// unlock showcase's circle and board in the same looks.
#include "scene/boosters/booster_templates.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "boosters/broken_ring_controller.h"
#include "boosters/fly_saw_controller.h"
#include "boosters/ring_controller.h"
#include "boosters/ring_exit_detector.h"
#include "boosters/rings_parent_controller.h"
#include "boosters/third_ring_controller.h"
#include "boosters/unlock_airboard.h"
#include "engine/animation/animation.h"
#include "engine/mesh_shape.h"
#include "engine/physics/collider.h"
#include "engine/render/materials.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pictures.h"
#include "engine/ui/ui_system.h"
#include "fun/fun_types.h"
#include "scene/boosters/blade_spinner.h"
#include "scene/boosters/booster_values.h"
#include "scene/boosters/funny_objects_layout.h"
#include "scene/boosters/shard_scatter.h"
#include "scene/match/match_pictures.h"
#include "scene/match/ui_building.h"
#include "scene/match/unlock_pictures.h"
#include "scene/parts/burst_on_show.h"
#include "scene/parts/screen_pin.h"
#include "scene/parts/steady_emitter.h"
#include "vocabulary/scene_names.h"

namespace scene {
namespace {

namespace bv = booster_values;
using engine::GameObject;
using engine::Primitive;
using engine::Vector3;

constexpr const char* kGold = "Ring Gold";
constexpr const char* kGlow = "Ring Glow";
constexpr const char* kBoard = "Fly Saw Board";
constexpr const char* kTrim = "Fly Saw Trim";
constexpr const char* kBlade = "Fly Saw Blade";
constexpr const char* kJet = "Fly Saw Jet";
constexpr const char* kHub = "Fly Saw Hub";
constexpr const char* kBubble = "Funny Bubble";
constexpr const char* kBand = "Funny Band";
constexpr float kPi = 3.14159265f;
// The pass burst and the broken pieces live this long (seconds of scaled time) before they go.
constexpr float kBurstLifetime = 1.5f;
constexpr float kBrokenSawLifetime = 2.0f;

void defineMaterials(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  const std::pair<const char*, engine::Color> colours[] = {
      {kGold, bv::kRingGold},  {kGlow, bv::kRingGlow},      {kBoard, bv::kBoardColor},
      {kTrim, bv::kBoardTrim}, {kBlade, bv::kBladeColor},   {kJet, bv::kJetColor},
      {kHub, bv::kBladeHub},   {kBubble, bv::kBubbleColor}, {kBand, bv::kBubbleBand},
  };
  for (const auto& [name, colour] : colours) {
    if (!materials.has(name)) materials.define(name, {colour, nullptr, {1.0f, 1.0f}});
  }
}

GameObject& part(engine::World& world, const std::string& name, GameObject& parent, Vector3 at) {
  GameObject& object = world.createObject(name, &parent);
  object.transform().localPosition = at;
  return object;
}

// A point of a ring's middle line, tipped towards the camera like the drawn hoop.
Vector3 onTippedCircle(float angle, float radius) {
  const Vector3 flat{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
  return engine::fromEulerDegrees({bv::kRingTilt, 0.0f, 0.0f}) * flat;
}

void hoopLook(GameObject& hoop) {
  hoop.transform().setLocalEulerAngles({bv::kRingTilt, 0.0f, 0.0f});
  const float outer = 2.0f * (bv::kRingRadius + bv::kRingTube / 2.0f);
  hoop.addComponent<engine::MeshShape>(Primitive::Torus, Vector3(outer, bv::kRingTube, outer), kGold);
  // A thin bright rim on the inside: the hole reads as a hole even edge-on.
  const float inner = 2.0f * (bv::kRingRadius - bv::kRingTube * 0.35f);
  GameObject& glow = hoop.world().createObject("Glow", &hoop);
  glow.addComponent<engine::MeshShape>(Primitive::Torus, Vector3(inner, bv::kRingTube * 0.35f, inner), kGlow);
}

// The burst at each counted pass: sparks in the ring's gold, gone when they have faded.
GameObject& ringVfx(engine::World& world) {
  GameObject& root = world.createObject(std::string(boosters::names::kRingVfx));
  auto& burst = root.addComponent<engine::ParticleBurst>();
  burst.count = bv::kPassBurstCount;
  burst.color = bv::kRingSpark;
  burst.speed = bv::kPassBurstSpeed;
  burst.lifetime = bv::kPassBurstLife;
  burst.gravity = 2.0f;
  burst.size = 0.18f;
  root.addComponent<BurstOnShow>();
  world.destroy(root, kBurstLifetime);
  return root;
}

// A ring's broken twin: arcs of the hoop flying apart. Its behaviour clears the other rings as it appears.
GameObject& brokenRing(engine::World& world) {
  GameObject& root = world.createObject(std::string(boosters::names::kBrokenRing));
  const float arc = 2.0f * kPi * bv::kRingRadius / static_cast<float>(bv::kRingShards);
  for (int i = 0; i < bv::kRingShards; ++i) {
    const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(bv::kRingShards);
    GameObject& shard = part(world, "Shard " + std::to_string(i + 1), root, onTippedCircle(angle, bv::kRingRadius));
    // Each arc lies along the circle: a capsule along local y, turned to the tangent.
    shard.transform().setLocalEulerAngles({bv::kRingTilt, -angle * 180.0f / kPi, 90.0f});
    shard.addComponent<engine::MeshShape>(Primitive::Capsule, Vector3(bv::kRingTube, arc * 0.9f, bv::kRingTube), kGold);
  }
  auto& scatter = root.addComponent<ShardScatter>();
  scatter.speed = bv::kShardSpeed;
  scatter.spin = bv::kShardSpin;
  scatter.gravity = bv::kShardGravity;
  root.addComponent<boosters::BrokenRingController>();
  return root;
}

GameObject& ring(engine::World& world, GameObject& group, int number) {
  GameObject& ringObject = part(world, std::string(boosters::names::kRingPrefix) + std::to_string(number), group,
                                {0.0f, bv::kRingHeights[static_cast<size_t>(number - 1)], 0.0f});
  hoopLook(part(world, "Hoop", ringObject, Vector3(0.0f)));
  // The rim: balls along the tipped middle line, so only what reaches out past the hole touches it.
  for (int i = 0; i < bv::kRimSensors; ++i) {
    auto& ball = ringObject.addComponent<engine::SphereCollider>();
    ball.isTrigger = true;
    ball.radius = bv::kRimSensorRadius;
    ball.center =
        onTippedCircle(2.0f * kPi * static_cast<float>(i) / static_cast<float>(bv::kRimSensors), bv::kRingRadius);
  }
  // The broken twin stays in the group, so the group's next counted pass ends it.
  ringObject.addComponent<boosters::RingControllerV2>().brokenRingPrefab = brokenRing;
  return ringObject;
}

// The unlock showcase's circle: the three hoops as the ring group hangs them, with nothing to pass through
// or break, each giving off a steady twinkle of the sparks a pass would burst into.
GameObject& magicalCircle(engine::World& world) {
  GameObject& group = world.createObject("Magical Circle");
  for (int n = 1; n <= boosters::names::kRingCount; ++n) {
    GameObject& ringObject = part(world, std::string(boosters::names::kRingPrefix) + std::to_string(n), group,
                                  {0.0f, bv::kRingHeights[static_cast<size_t>(n - 1)], 0.0f});
    hoopLook(part(world, "Hoop", ringObject, Vector3(0.0f)));
    GameObject& twinkle = part(world, "Twinkle", ringObject, Vector3(0.0f));
    auto& sparks = twinkle.addComponent<engine::ParticleBurst>();
    sparks.color = bv::kRingSpark;
    sparks.speed = bv::kTwinkleSpeed;
    sparks.lifetime = bv::kTwinkleLife;
    sparks.gravity = bv::kTwinkleGravity;
    sparks.size = bv::kTwinkleSize;
    auto& emitter = twinkle.addComponent<SteadyEmitter>();
    emitter.interval = bv::kTwinkleInterval;
    emitter.perPuff = 1;
  }
  return group;
}

GameObject& ringGroup(engine::World& world) {
  GameObject& group = world.createObject("Ring Group");
  for (const float height : bv::kPassSlabHeights) {
    auto& slab = group.addComponent<engine::BoxCollider>();
    slab.isTrigger = true;
    slab.size = bv::kPassSlabSize;
    slab.center = {0.0f, height, 0.0f};
  }
  group.addComponent<boosters::RingsParentController>().ringVFXPrefab = ringVfx;
  for (int n = 1; n <= boosters::names::kRingCount; ++n) {
    GameObject& made = ring(world, group, n);
    if (n != boosters::names::kRingCount) continue;
    // The last ring's opening, level with the last counted slab: the pass shows on the score as it counts.
    GameObject& opening = part(world, "Ring3 Opening", made, Vector3(0.0f));
    auto& volume = opening.addComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = bv::kPassSlabSize;
    volume.center = {0.0f, bv::kPassSlabHeights.back(), 0.0f};
    opening.addComponent<boosters::ThirdRingController>();
  }
  GameObject& exit = part(world, std::string(boosters::names::kRingExitDetector), group, {0.0f, bv::kExitHeight, 0.0f});
  auto& volume = exit.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = bv::kExitSize;
  exit.addComponent<boosters::RingExitDetector>();
  return group;
}

// "Take 001": the board dips under the feet, springs back past its rest and settles.
std::shared_ptr<const engine::ClipLibrary> boardBounce() {
  static const auto clips = [] {
    auto library = std::make_shared<engine::ClipLibrary>();
    engine::AnimationClip bounce;
    bounce.name = std::string(boosters::FlySawController::kBounceClip);
    bounce.length = bv::kBounceSeconds;
    engine::BoneTrack board;
    board.bone = "Board";
    const float t = bv::kBounceSeconds;
    board.position = {{0.0f, Vector3(0.0f)},
                      {0.25f * t, Vector3(0.0f, -bv::kBounceDip, 0.0f)},
                      {0.6f * t, Vector3(0.0f, bv::kBounceRebound, 0.0f)},
                      {t, Vector3(0.0f)}};
    board.rotation = {{0.0f, Vector3(0.0f)}, {0.25f * t, Vector3(0.0f, 0.0f, 6.0f)}, {t, Vector3(0.0f)}};
    bounce.tracks.push_back(std::move(board));
    library->clips.push_back(std::move(bounce));
    library->link();
    return std::shared_ptr<const engine::ClipLibrary>(std::move(library));
  }();
  return clips;
}

// The board with a trim stripe along each long face, so the AI's board, turned half a turn, looks the same.
GameObject& sawBoard(engine::World& world, GameObject& parent, const std::string& name, Vector3 size) {
  GameObject& board = part(world, name, parent, Vector3(0.0f));
  board.addComponent<engine::MeshShape>(Primitive::Box, size, kBoard);
  for (const float face : {-1.0f, 1.0f}) {
    GameObject& trim = part(world, "Trim", board, {0.0f, 0.0f, face * size.z * 0.5f});
    trim.addComponent<engine::MeshShape>(Primitive::Box, Vector3(size.x * 1.01f, bv::kTrimHeight, 0.04f), kTrim);
  }
  return board;
}

// How the blade hangs under the board: upright, its axis turned to face the camera so it spins in the
// picture's plane, or laid flat just under the board like a rotor.
enum class BladeHang { Upright, Flat };

// The blade under the board with its teeth and hub; `spinning` gives it its spinner (the broken twin's is
// still).
GameObject& sawBlade(engine::World& world, GameObject& parent, bool spinning, BladeHang hang = BladeHang::Upright) {
  const bool upright = hang == BladeHang::Upright;
  GameObject& blade = part(world, "Blade", parent, {0.0f, upright ? -bv::kBladeDrop : -bv::kFlatBladeDrop, 0.0f});
  if (upright) blade.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  blade.addComponent<engine::MeshShape>(Primitive::Cylinder,
                                        Vector3(bv::kBladeDiameter, bv::kBladeThickness, bv::kBladeDiameter), kBlade);
  GameObject& hub = part(world, "Hub", blade, Vector3(0.0f));
  const float hubSize = bv::kBladeDiameter * 0.25f;
  hub.addComponent<engine::MeshShape>(Primitive::Cylinder, Vector3(hubSize, bv::kBladeThickness * 2.0f, hubSize), kHub);
  for (int i = 0; i < bv::kBladeTeeth; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(bv::kBladeTeeth);
    const float r = bv::kBladeDiameter * 0.5f;
    GameObject& tooth = part(world, "Tooth", blade, {r * std::cos(angle), 0.0f, r * std::sin(angle)});
    tooth.transform().setLocalEulerAngles({0.0f, -angle * 180.0f / kPi + 45.0f, 0.0f});
    tooth.addComponent<engine::MeshShape>(Primitive::Box, Vector3(bv::kToothSize, bv::kBladeThickness, bv::kToothSize),
                                          kBlade);
  }
  if (spinning) blade.addComponent<BladeSpinner>().degreesPerSecond = bv::kBladeSpin;
  return blade;
}

// The board as it flies: board, spinning blade, jets, the solid top it is landed on and its bounce clip.
engine::Animation& sawLook(engine::World& world, GameObject& root, BladeHang hang) {
  GameObject& board = sawBoard(world, root, "Board", bv::kBoardSize);
  sawBlade(world, board, true, hang);
  for (const float end : {-1.0f, 1.0f}) {
    GameObject& jet = part(world, "Jet", board, {end * bv::kBoardSize.x * 0.42f, -bv::kBoardSize.y, 0.0f});
    jet.addComponent<engine::MeshShape>(Primitive::Sphere, Vector3(0.22f, 0.14f, 0.22f), kJet);
  }
  root.addComponent<engine::BoxCollider>().size = bv::kBoardSize;
  return root.addComponent<engine::Animation>(boardBounce());
}

GameObject& flySaw(engine::World& world) {
  GameObject& root = world.createObject("Fly Saw Board");
  root.addComponent<boosters::FlySawController>().anim = sawLook(world, root, BladeHang::Upright);
  return root;
}

// The unlock showcase's board: the same board, bouncing under every landing, never broken, never slowing
// the match. It hangs low over the showcase's podium, so its blade spins flat under it instead of reaching
// down into the podium.
GameObject& airBoard(engine::World& world) {
  GameObject& root = world.createObject("Air Board");
  root.addComponent<boosters::UnlockAirboard>().anim = sawLook(world, root, BladeHang::Flat);
  return root;
}

// The saw's broken twin: two halves of the board and the blade thrown apart.
GameObject& brokenFlySaw(engine::World& world) {
  GameObject& root = world.createObject(std::string(boosters::names::kBrokenFlySaw));
  const Vector3 half{bv::kBoardSize.x * 0.48f, bv::kBoardSize.y, bv::kBoardSize.z};
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& piece = sawBoard(world, root, side < 0.0f ? "Left Half" : "Right Half", half);
    piece.transform().localPosition = {side * half.x * 0.55f, 0.0f, 0.0f};
    piece.transform().setLocalEulerAngles({0.0f, 0.0f, side * -20.0f});
  }
  sawBlade(world, root, false);
  auto& scatter = root.addComponent<ShardScatter>();
  scatter.speed = bv::kShardSpeed;
  scatter.spin = bv::kShardSpin * 0.5f;
  world.destroy(root, kBrokenSawLifetime);
  return root;
}

// One funny object: a bubble with a band, its trigger volume, and its icon on a canvas of its own that
// follows it on the screen (child 0, whose child 1 shows the icon).
void funnyObject(engine::World& world, GameObject& group, Vector3 at) {
  GameObject& object = part(world, std::string(boosters::names::kFunnyObject), group, at);
  const float d = 2.0f * bv::kFunnyObjectRadius;
  object.addComponent<engine::MeshShape>(Primitive::Sphere, Vector3(d), kBubble);
  GameObject& band = part(world, "Band", object, Vector3(0.0f));
  band.transform().setLocalEulerAngles({70.0f, 0.0f, 0.0f});
  band.addComponent<engine::MeshShape>(Primitive::Torus, Vector3(d * 1.1f, 0.06f, d * 1.1f), kBand);
  auto& volume = object.addComponent<engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = bv::kFunnyObjectRadius;

  // The spawner finds the icon as child 1 of child 0, so the holder goes first.
  GameObject& holder = part(world, "Icon Holder", object, Vector3(0.0f));
  holder.transform().setSiblingIndex(0);
  holder.addComponent<engine::Canvas>();
  GameObject& back = ui::piece(holder, "Icon Back", ui::centred({0.0f, 0.0f}, {bv::kIconSize, bv::kIconSize}));
  auto& disc = back.addComponent<engine::Image>();
  disc.sprite = pictures::disc(bv::kIconSize);
  disc.color = bv::kBubbleColor;
  disc.raycastTarget = false;
  back.addComponent<ScreenPin>().target = object;
  const float glyph = bv::kIconSize * 0.75f;
  GameObject& icon = ui::piece(holder, "Icon", ui::centred({0.0f, 0.0f}, {glyph, glyph}));
  icon.addComponent<engine::Image>().raycastTarget = false;
  icon.addComponent<ScreenPin>().target = object;
}

GameObject& funnyObjects(engine::World& world, float side) {
  GameObject& group = world.createObject("Funny Object Group");
  const float lane = side * bv::kLaneX;
  auto& volume = group.addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = bv::kFunnyGroupVolume;
  volume.center = {lane, 0.0f, 0.0f};
  // The player (side -1) shows its right side to the camera, the AI (side +1) its left. The layout puts
  // the objects above or below the volume once the group is placed.
  for (int i = 0; i < 3; ++i) funnyObject(world, group, Vector3(lane, 0.0f, side * bv::kFunnyObjectsBeside));
  auto& layout = group.addComponent<FunnyObjectsLayout>();
  layout.jumperName = side < 0.0f ? boosters::names::kPlayer : boosters::names::kAIObject;
  layout.spacing = bv::kFunnyObjectSpacing;
  layout.topUnderVolume = bv::kTopObjectUnderVolume;
  layout.lowestOverVolume = bv::kLowestObjectOverVolume;
  return group;
}

// A fun type's icon: the emoji of its unlock, as a picture. Without a text backend (headless) there is
// nothing to draw and the name stays undefined, which draws nothing.
std::string funIcon(engine::World& world, const fun::FunType& type) {
  const std::string name = "Fun Icon " + std::string(type.tag);
  if (engine::Pictures::has(name)) return name;
  const auto* ui = engine::UiSystem::of(world);
  engine::TextRasterizer* text = ui != nullptr ? ui->rasterizer() : nullptr;
  if (text == nullptr) return name;
  engine::Picture picture =
      text->render(std::string(unlockEmoji(type.unlockItem)), static_cast<int>(bv::kIconSize), engine::FontFace::Emoji);
  if (picture.width > 0 && picture.height > 0) engine::Pictures::define(name, std::move(picture));
  return name;
}

}  // namespace

BoosterTemplates boosterTemplates(engine::World& world) {
  defineMaterials(world);
  BoosterTemplates made;
  made.rings = ringGroup;
  made.flySaw = flySaw;
  made.brokenFlySaw = brokenFlySaw;
  made.magicalCircle = magicalCircle;
  made.airBoard = airBoard;
  made.playerFunnyObjects = [](engine::World& w) -> GameObject& { return funnyObjects(w, -1.0f); };
  made.aiFunnyObjects = [](engine::World& w) -> GameObject& { return funnyObjects(w, 1.0f); };
  for (const fun::FunType& type : fun::kFunTypes) {
    made.funnyTags.emplace_back(type.tag);
    made.iconSprites.push_back(funIcon(world, type));
  }
  return made;
}

}  // namespace scene
