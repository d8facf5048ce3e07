// The render demo's objects: a see-saw of primitives in front of the camera, rows of boxes fading into
// the fog behind it, and a panel of filled images and labels on top.
#include "app/render_demo.h"

#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/mesh_shape.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/particle_burst.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::Primitive;
using engine::Vector2;
using engine::Vector3;

// Keeps the demo moving in a window: the ring turns, the fill sweeps round, confetti bursts now and then
// and wherever the finger goes down, which is also logged, so the demo shows the window's input working.
class DemoMotion : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The three handles are filled in by buildRenderDemo and buildPanel after the component is
  // added. Start uses confetti and Update uses all three without a check, so each must be set
  // before the world first runs this behaviour.
  engine::Handle<GameObject> ring;
  engine::Handle<engine::ParticleBurst> confetti;
  engine::Handle<engine::Image> dial;

  // The first burst comes at once. Without it the demo would wait 1.5 seconds for the timer in
  // Update.
  void Start() override { confetti->emit(); }

  void Update() override {
    const float dt = gameObject().world().time.deltaTime;
    // 45 degrees a second is a full turn in 8 seconds. The turn is about the world's Y axis
    // because the ring is built tipped 90 degrees about X, so its own Y axis no longer points up.
    ring->transform().rotate(Vector3(0.0f, 45.0f * dt, 0.0f), engine::Space::World);
    sinceBurst_ += dt;
    // The timer restarts from zero and drops what it ran over, so a long frame gives one burst and
    // not several to catch up.
    if (sinceBurst_ >= 1.5f) {
      sinceBurst_ = 0.0f;
      confetti->emit();
    }
    // A third of the dial a second fills it in 3 seconds. Starting from the 0.25 that buildPanel
    // sets, it is full after about 2.25 seconds. The frame that finds it full sets it to empty,
    // and the next one starts adding again.
    dial->setFillAmount(dial->fillAmount() >= 1.0f ? 0.0f : dial->fillAmount() + dt / 3.0f);
    if (engine::Input::pointerPressed()) {
      const Vector2 at = engine::Input::pointerPosition();
      engine::Log::debug("Finger down at " + std::to_string(static_cast<int>(at.x)) + ", " +
                         std::to_string(static_cast<int>(at.y)));
      // This burst leaves sinceBurst_ alone, so the timed ones keep their rhythm however often the
      // finger goes down.
      confetti->emit();
    }
    if (engine::Input::keyPressed(engine::Key::Space)) engine::Log::debug("Space pressed");
  }

 private:
  float sinceBurst_ = 0.0f;
};

// Draws a grey and white checkerboard of 64 by 64 pixels, four bytes each, in squares of 8 pixels.
// The picture is filled while it can still be changed and is handed out as const.
std::shared_ptr<const engine::Picture> checkerPicture() {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = picture->height = 64;
  picture->rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Whole-number division gives the square's column and row, and an even sum is a light one.
      // Pixel (0, 0) is in square 0 + 0 and is 255; pixel (8, 0) is in square 1 + 0 and is 200.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      // Rows lie one after another with no padding, so pixel (1, 2) starts at byte (2 * 64 + 1) *
      // 4 = 516.
      std::uint8_t* pixel = &picture->rgba[(y * 64 + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = light ? 255 : 200;
      pixel[3] = 255;
    }
  }
  return picture;
}

// Makes one object of the scene with a primitive mesh. The material is given by name and must be
// one that buildRenderDemo defines. The object is returned for a caller that has to keep hold of
// it, as the ring's does.
GameObject& shape(engine::World& world, const char* name, Primitive primitive, Vector3 size, const char* material,
                  Vector3 position, Vector3 euler = Vector3(0.0f)) {
  GameObject& object = world.createObject(name);
  object.transform().localPosition = position;
  object.transform().setLocalEulerAngles(euler);
  // The size goes to the mesh and not to the transform's scale, which stays as the object was
  // created.
  object.addComponent<MeshShape>(primitive, size, material);
  return object;
}

// Makes a child of the canvas or of another piece. The anchor is a fraction of the parent, with y
// upwards: {0.5, 1.0} is the middle of its top edge, and a position of {0.0, -110.0} from there is
// 110 units down.
GameObject& uiPiece(engine::World& world, const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject& piece = world.createObject(name, &parent);
  auto& rect = piece.addComponent<engine::UiRect>();
  rect.setAnchor(anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return piece;
}

// Builds the UI and gives the motion its dial, so the motion must exist before the panel does.
void buildPanel(engine::World& world, DemoMotion& motion) {
  GameObject& canvas = world.createObject("Demo Canvas");
  canvas.addComponent<engine::Canvas>();
  canvas.addComponent<engine::UiRect>();

  GameObject& title = uiPiece(world, "Title", canvas, {0.5f, 1.0f}, {0.0f, -110.0f}, {1000.0f, 140.0f});
  auto& titleText = title.addComponent<engine::Text>();
  titleText.text = "Seesaw Duel";
  titleText.fontSize = 110.0f;
  titleText.color = {1.0f, 1.0f, 1.0f, 1.0f};

  struct Fill {
    const char* name;
    engine::FillMethod method;
    float amount;
    float x;
    Color color;
  };
  // One entry for each fill method. With centres 330 apart and backs 240 wide, 90 units stay free
  // between neighbours.
  for (const Fill& fill : {Fill{"Bar", engine::FillMethod::Horizontal, 0.65f, -330.0f, {0.98f, 0.80f, 0.18f, 1.0f}},
                           Fill{"Column", engine::FillMethod::Vertical, 0.4f, 0.0f, {0.35f, 0.85f, 0.45f, 1.0f}},
                           Fill{"Dial", engine::FillMethod::Radial360, 0.25f, 330.0f, {0.95f, 0.35f, 0.30f, 1.0f}}}) {
    GameObject& back = uiPiece(world, fill.name, canvas, {0.5f, 0.0f}, {fill.x, 220.0f}, {240.0f, 240.0f});
    back.addComponent<engine::Image>().color = {0.1f, 0.1f, 0.15f, 0.55f};
    // The coloured front is a child centred on its dark back. At 220 against 240 it leaves a
    // border of 10 units on each side, and the back still shows where the front is not filled.
    GameObject& front = uiPiece(world, fill.name, back, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f});
    auto& image = front.addComponent<engine::Image>();
    image.color = fill.color;
    image.fillMethod = fill.method;
    image.setFillAmount(fill.amount);
    // Only the radial front is animated; the bar and the column keep the amounts given above.
    if (fill.method == engine::FillMethod::Radial360) motion.dial = image;
  }

  GameObject& icon = uiPiece(world, "Icon", canvas, {0.5f, 0.0f}, {0.0f, 460.0f}, {160.0f, 160.0f});
  auto& emoji = icon.addComponent<engine::Text>();
  emoji.text = "\xF0\x9F\xA4\xB8";  // a person doing a cartwheel
  emoji.face = engine::FontFace::Emoji;
  emoji.fontSize = 140.0f;
}

}  // namespace

void buildRenderDemo(engine::World& world) {
  engine::Materials& materials = engine::Materials::of(world);
  // The shapes below ask for these materials by the same strings, so a name changed here has to be
  // changed there too. Only the grass has a picture; the others are plain colours.
  materials.define("Grass", {{0.45f, 0.75f, 0.35f, 1.0f}, checkerPicture(), {50.0f, 50.0f}});
  materials.define("Plank", {{0.85f, 0.55f, 0.30f, 1.0f}, nullptr});
  materials.define("Stone", {{0.60f, 0.60f, 0.65f, 1.0f}, nullptr});
  materials.define("Red", {{0.90f, 0.25f, 0.25f, 1.0f}, nullptr});
  materials.define("Blue", {{0.25f, 0.45f, 0.95f, 1.0f}, nullptr});
  materials.define("Gold", {{1.00f, 0.80f, 0.20f, 1.0f}, nullptr});
  materials.define("Glass", {{0.70f, 0.90f, 1.00f, 0.45f}, nullptr});

  // Sky blue behind, and fog of the same colour from 10 to 45 units, as the game's levels set it.
  const Color sky{0.62f, 0.80f, 0.95f, 1.0f};
  engine::RenderSettings& settings = engine::RenderSettings::of(world);
  settings.fog = true;
  settings.fogColor = sky;
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 45.0f;

  GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().localPosition = {0.0f, 4.6f, -18.0f};
  cameraObject.transform().setLocalEulerAngles({8.0f, 0.0f, 0.0f});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.backgroundColor = sky;
  camera.fieldOfView = 60.0f;

  GameObject& sun = world.createObject("Directional Light");
  sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.addComponent<engine::Light>().color = {1.0f, 0.95f, 0.85f, 1.0f};

  shape(world, "Ground", Primitive::Plane, {200.0f, 0.0f, 200.0f}, "Grass", {0.0f, 0.0f, 0.0f});
  // Tilted 12 degrees, the 9-unit plank has its ends about 4.5 * sin(12°) = 0.94 above and below
  // its middle. The low one is near 0.51, clear of the ground at 0.
  shape(world, "Plank", Primitive::Box, {9.0f, 0.3f, 1.2f}, "Plank", {0.0f, 1.45f, 0.0f}, {0.0f, 0.0f, 12.0f});
  // The quarter turn about X lays the cylinder's 1.2 units of height along Z, which matches the
  // plank's width.
  shape(world, "Pivot", Primitive::Cylinder, {0.9f, 1.2f, 0.9f}, "Stone", {0.0f, 0.6f, 0.0f}, {90.0f, 0.0f, 0.0f});
  shape(world, "Ball", Primitive::Sphere, {1.6f, 1.6f, 1.6f}, "Red", {-3.6f, 1.35f, -1.0f});
  shape(world, "Jumper", Primitive::Capsule, {0.8f, 2.4f, 0.8f}, "Blue", {3.6f, 3.6f, -0.2f});
  shape(world, "Bubble", Primitive::Sphere, {1.4f, 1.4f, 1.4f}, "Glass", {1.6f, 5.8f, -2.0f});
  GameObject& ring =
      shape(world, "Ring", Primitive::Torus, {3.0f, 0.4f, 3.0f}, "Gold", {0.0f, 8.5f, 0.0f}, {90.0f, 0.0f, 0.0f});
  for (int row = 0; row < 4; ++row) {
    for (int side = -1; side <= 1; side += 2) {
      // The rows stand at z 6, 18, 30 and 42. From the camera at z -18 that is 24, 36, 48 and 60
      // units ahead, so the first two are partly fogged and the last two are past the fog's end at
      // 45.
      const float depth = 6.0f + 12.0f * row;
      shape(world, "Crate", Primitive::Box, {2.0f, 2.0f, 2.0f}, "Stone", {side * 6.5f, 1.0f, depth},
            {0.0f, 20.0f * row, 0.0f});
    }
  }

  GameObject& confettiObject = world.createObject("Confetti");
  // The same point as the ring's centre, so the bursts come out of the ring.
  confettiObject.transform().localPosition = {0.0f, 8.5f, 0.0f};
  auto& confetti = confettiObject.addComponent<engine::ParticleBurst>();
  confetti.count = 40;
  confetti.color = {1.0f, 0.45f, 0.75f, 1.0f};
  confetti.speed = 4.0f;
  confetti.lifetime = 1.4f;
  confetti.gravity = 4.0f;
  confetti.size = 0.3f;

  GameObject& director = world.createObject("Demo Motion");
  auto& motion = director.addComponent<DemoMotion>();
  motion.ring = ring;
  motion.confetti = confetti;
  buildPanel(world, motion);
}

}  // namespace app
