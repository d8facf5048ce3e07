// The fun demo's grid of looks and the small behaviour that replays each act, dressing its acrobat the way
// the act code does: templates made unturned at the feet (plus the act's offset) under the jumper, the
// balloon under the rig's first bone, the shown objects switched on, the body's materials swapped bone by
// bone.
#include "app/fun_demo.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/environment_demo.h"
#include "engine/animation/animator.h"
#include "engine/mesh_shape.h"
#include "engine/render/materials.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "scene/fun/fun_props.h"
#include "scene/jumpers/acrobat_rig.h"
#include "scene/jumpers/jumper_values.h"
#include "scene/match/ui_building.h"
#include "scene/parts/screen_pin.h"
#include "scene/scenery/environment_scene.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kCostume = "Fun Demo Costume";
// The grid: columns across the picture, rows up the sky, each cell room for the balloon above a jumper
// and its label below. The camera stands at the game's depth and widens until the grid fits.
constexpr int kColumns = 4;
constexpr float kCellWidth = 2.7f;
constexpr float kCellHeight = 4.4f;
constexpr float kLowestFeet = 6.0f;
constexpr float kCameraDepth = -18.0f;
constexpr float kLabelBelow = 0.35f;  // units under the feet
constexpr float kLabelSize = 40.0f;   // reference pixels
// Dark ink on a pale tag: it reads on the haze, the blue sky and the night sky alike.
constexpr engine::Color kLabelColour{0.08f, 0.1f, 0.22f, 1.0f};
constexpr engine::Color kTagColour{1.0f, 1.0f, 1.0f, 0.7f};

enum class Prop { None, Hat, Cape, Balloon, Wings, Twins, Penguin, Fart, Explosion, Wizard, Pee };

struct Look {
  const char* label;
  const char* state;     // the act's clip
  const char* material;  // on every part of the body; null keeps the costume
  Prop prop;
  float laneYaw;              // 90 the player's lane, -90 the AI's
  float redressEvery = 0.0f;  // seconds between fresh props (a burst), 0: once a turn
};

constexpr float kPlayer = 90.0f;
constexpr float kAI = -90.0f;

const Look kLooks[] = {
    {"Zombie", "Zombie", "Zombie", Prop::None, kPlayer},
    {"Spiderman", "Spiderman", "Spiderman", Prop::None, kPlayer},
    {"Skeleton", "Skeleton", "Skeleton", Prop::None, kPlayer},
    {"Dark", "Velmo", "Dark", Prop::Hat, kPlayer},
    {"White", "Robat Dance", "White", Prop::None, kPlayer},
    {"Hat", "Velmo", nullptr, Prop::Hat, kPlayer},
    {"Cape", "Superman", nullptr, Prop::Cape, kPlayer},
    {"Balloon", "Balloon", nullptr, Prop::Balloon, kPlayer},
    {"Wings", "Wing Fly", nullptr, Prop::Wings, kPlayer},
    {"Wizard", "Zorvel Kast", nullptr, Prop::Wizard, kPlayer},
    {"Twins", "Idle", nullptr, Prop::Twins, kPlayer},
    {"Penguin", "Idle", nullptr, Prop::Penguin, kPlayer},
    {"Fart", "Fart", nullptr, Prop::Fart, kPlayer},
    {"Pee", "Pee", nullptr, Prop::Pee, kPlayer},
    {"Explosion", "Idle", nullptr, Prop::Explosion, kPlayer, 0.8f},
    {"Penguin (AI)", "Idle", nullptr, Prop::Penguin, kAI},
};

// The rig's own bones (found before anything a prop adds under the jumper) and their shapes.
std::vector<engine::MeshShape*> bodyShapes(GameObject& jumper) {
  std::vector<engine::MeshShape*> shapes;
  std::function<GameObject*(engine::Transform&, std::string_view)> find = [&find](engine::Transform& under,
                                                                                  std::string_view name) {
    for (engine::Transform* child : under.children()) {
      if (child->gameObject().name == name) return &child->gameObject();
      if (GameObject* found = find(*child, name)) return found;
    }
    return static_cast<GameObject*>(nullptr);
  };
  for (const std::string_view bone : scene::kAcrobatBones) {
    if (GameObject* part = find(jumper.transform(), bone)) {
      if (auto* shape = part->getComponent<engine::MeshShape>()) shapes.push_back(shape);
    }
  }
  return shapes;
}

// Plays one look's act again and again, turning between the ways an act faces the jumper. It also hears
// the fun clips' calls to the jumper, which here have nothing to do.
class FunLook : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> anim;
  std::string state;
  float laneYaw = 90.0f;
  float redressEvery = 0.0f;
  // Puts the act's props on the jumper; returns what it made, to be taken away at the next dressing.
  std::function<std::vector<engine::Handle<GameObject>>(GameObject&)> dress;

  const engine::CallTable& calls() const override {
    static const auto table = engine::CallTable::of<FunLook>({
        {"ResumeJump", &FunLook::Quiet},
        {"ResetState", &FunLook::Quiet},
        {"DisplayFartSmoke", &FunLook::Quiet},
        {"ProcesAfterFun", &FunLook::QuietAbout},
    });
    return table;
  }

  void Start() override { replay(); }

  void Update() override {
    const float dt = gameObject().world().time.deltaTime;
    sinceTurn_ += dt;
    sinceDress_ += dt;
    if (sinceTurn_ >= FunDemo::kTurnSeconds) {
      sinceTurn_ = 0.0f;
      ++turn_;
      replay();
    } else if (redressEvery > 0.0f && sinceDress_ >= redressEvery) {
      redress();
    }
  }

  void Quiet() {}
  void QuietAbout(std::string /*funName*/) {}

 private:
  void replay() {
    // Side on in the lane, then three-quarters, then facing the camera, and round again.
    const float yaws[] = {laneYaw, laneYaw * 1.5f, 180.0f};
    transform().setLocalEulerAngles({0.0f, yaws[turn_ % 3], 0.0f});
    redress();
    if (anim) anim->Play(state, 0.0f);
  }

  void redress() {
    sinceDress_ = 0.0f;
    for (const auto& made : props_) {
      if (made) gameObject().world().destroy(*made);
    }
    props_ = dress ? dress(gameObject()) : std::vector<engine::Handle<GameObject>>{};
  }

  std::vector<engine::Handle<GameObject>> props_;
  int turn_ = 0;
  float sinceTurn_ = 0.0f;
  float sinceDress_ = 0.0f;
};

// The act code's placements.
GameObject& place(const engine::ObjectTemplate& prop, GameObject& jumper, Vector3 offset,
                  engine::Transform* parent = nullptr) {
  return jumper.world().instantiate(prop, jumper.transform().position() + offset, engine::identityRotation(),
                                    parent ? parent : &jumper.transform());
}

using Dressing = std::function<std::vector<engine::Handle<GameObject>>(GameObject&)>;

Dressing dressingFor(Prop prop, const scene::FunProps& props, engine::World& world, GameObject& jumper) {
  using Made = std::vector<engine::Handle<GameObject>>;
  switch (prop) {
    case Prop::None:
      return {};
    case Prop::Hat:
      return [hat = props.velmoHat](GameObject& j) { return Made{place(hat, j, Vector3(0.0f))}; };
    case Prop::Cape:
      return [cape = props.supermanCape](GameObject& j) { return Made{place(cape, j, Vector3(0.0f))}; };
    case Prop::Balloon:
      return [balloon = props.balloon](GameObject& j) {
        return Made{place(balloon, j, {0.0f, 2.0f, 0.0f}, j.transform().child(0))};
      };
    case Prop::Wings:
      return [wings = props.wings](GameObject& j) {
        GameObject& made = place(wings, j, Vector3(0.0f));
        made.transform().setLocalEulerAngles(Vector3(0.0f));
        return Made{made};
      };
    case Prop::Twins:
      return [twins = props.splitCharacters](GameObject& j) { return Made{place(twins, j, {0.0f, 0.5f, 0.0f})}; };
    case Prop::Penguin:
      return [penguin = props.penguin](GameObject& j) {
        GameObject& made = place(penguin, j, Vector3(0.0f));
        made.transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        return Made{made};
      };
    case Prop::Fart:
      return [fart = props.fart](GameObject& j) { return Made{place(fart, j, {0.0f, -0.64f, 0.0f})}; };
    case Prop::Explosion:
      return [burst = props.transitionParticle](GameObject& j) { return Made{place(burst, j, {0.0f, 1.0f, 0.0f})}; };
    case Prop::Wizard:
    case Prop::Pee: {
      engine::Handle<GameObject> shown =
          prop == Prop::Wizard ? scene::zorvelKastStuff(world, jumper) : scene::peeObject(world, jumper);
      // Shown afresh each turn, as each act shows it; it stays the jumper's, so nothing is made.
      return [shown](GameObject&) {
        shown->setActive(false);
        shown->setActive(true);
        return Made{};
      };
    }
  }
  return {};
}

void defineDemoLook(engine::World& world) {
  namespace jv = scene::jumper_values;
  engine::Materials& materials = engine::Materials::of(world);
  materials.define(std::string(scene::kSkinMaterial), {jv::kSkin, nullptr});
  materials.define(std::string(scene::kShoeMaterial), {jv::kShoe, nullptr});
  materials.define(kCostume, {jv::kPlayerCostume, nullptr});
}

}  // namespace

void buildFunDemo(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller) {
  const scene::EnvironmentParts environment = scene::buildEnvironment(world);
  styleForStoredLevel(world, environment);
  defineDemoLook(world);
  const scene::FunProps props = scene::funProps(world, controller, kCostume);

  const int rows = (static_cast<int>(std::size(kLooks)) + kColumns - 1) / kColumns;
  const float bottom = kLowestFeet - kLabelBelow - 0.3f;
  const float top = kLowestFeet + static_cast<float>(rows - 1) * kCellHeight + 4.0f;
  environment.cameraScript->setEnabled(false);
  environment.mainCamera->transform().localPosition = {0.0f, (bottom + top) / 2.0f, kCameraDepth};
  environment.mainCamera->transform().setLocalEulerAngles(Vector3(0.0f));
  const float tall = std::max(top - bottom, kColumns * kCellWidth / environment.camera->aspect());
  environment.camera->fieldOfView = glm::degrees(2.0f * std::atan(tall / 2.0f / -kCameraDepth));

  GameObject& canvas = world.createObject("Fun Demo Labels");
  canvas.addComponent<engine::Canvas>();
  int cell = 0;
  for (const Look& look : kLooks) {
    const int column = cell % kColumns;
    const int row = cell / kColumns;
    ++cell;
    GameObject& jumper = scene::buildAcrobatRig(world, look.label, kCostume);
    jumper.transform().localPosition = {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellWidth,
                                        kLowestFeet + static_cast<float>(rows - 1 - row) * kCellHeight, 0.0f};
    const std::vector<engine::MeshShape*> body = bodyShapes(jumper);
    for (engine::MeshShape* shape : body) {
      if (look.material) shape->material = look.material;
      // The twins and the penguin stand in for the jumper, whose body the act hides.
      if (look.prop == Prop::Twins || look.prop == Prop::Penguin) shape->visible = false;
    }
    auto& act = jumper.addComponent<FunLook>();
    act.anim = jumper.addComponent<engine::Animator>(controller);
    act.state = look.state;
    act.laneYaw = look.laneYaw;
    act.redressEvery = look.redressEvery;
    act.dress = dressingFor(look.prop, props, world, jumper);

    const engine::Vector2 tagSize{250.0f, kLabelSize * 1.35f};
    engine::Image& tag = scene::ui::card(canvas, std::string(look.label) + " Tag",
                                         scene::ui::centred({0.0f, 0.0f}, tagSize), kTagColour, tagSize.y / 2.0f);
    scene::ui::label(tag.gameObject(), "Label", look.label, scene::ui::centred({0.0f, 0.0f}, tagSize),
                     {kLabelSize, kLabelColour});
    auto& pin = tag.gameObject().addComponent<scene::ScreenPin>();
    pin.target = jumper;
    pin.offset = {0.0f, -kLabelBelow, 0.0f};
  }
}

}  // namespace app
