// The keyboard developer aids.
#include "presentation/developer_aids.h"

#include <algorithm>

#include "engine/animation/parabola_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"

namespace presentation {
namespace {

// The physics step and the longest frame at full speed; both shrink with the time scale in a dip.
constexpr float kStepAtFullSpeed = 0.02f;
constexpr float kMaximumFrameAtFullSpeed = 0.15f;

}  // namespace

void SlowMotionManager::Update() {
  engine::Time& time = engine::World::current().time;
  // Climbs in unscaled time, so the dip does not slow its own recovery: with the defaults, from
  // 0.2 back to 1 takes 0.8 * 2 = 1.6 real seconds.
  time.timeScale = std::clamp(time.timeScale + (1.0f / slowMotionLenght) * time.unscaledDeltaTime, 0.0f, 1.0f);
  // The exact comparison works because clamp returns the bound itself. Until then the steps keep
  // the values the dip gave them, and they return to full size in one go.
  if (time.timeScale == 1.0f) {
    time.fixedDeltaTime = time.timeScale * kStepAtFullSpeed;
    time.maximumDeltaTime = time.timeScale * kMaximumFrameAtFullSpeed;
  }
  if (engine::Input::keyPressed(engine::Key::P)) DoSlowMotion();
}

void SlowMotionManager::DoSlowMotion() {
  engine::Time& time = engine::World::current().time;
  time.timeScale = slowFactor;
  // The step shrinks with the time scale so that physics keeps its rate in real time: at 0.2 a
  // step is 0.004 s of game time, still 0.02 s of real time.
  time.fixedDeltaTime = time.timeScale * kStepAtFullSpeed;
  time.maximumDeltaTime = time.timeScale * kMaximumFrameAtFullSpeed;
}

void TestCharacterScript::Update() {
  if (!engine::Input::keyPressed(engine::Key::Q)) return;
  if (auto* animator = anim.get()) animator->SetTrigger("jump");
}

void CharacterJump::Update() {
  if (!engine::Input::keyPressed(engine::Key::Z)) return;
  if (auto* follower = gameObject().getComponent<engine::ParabolaController>()) follower->FollowParabola();
}

// Places the image once, at the start; it does not follow this object afterwards.
void TestScript::Start() {
  engine::Camera* camera = engine::Camera::main();
  engine::GameObject* image = testImage.get();
  if (!camera || !image) return;
  const engine::Vector3 screen = camera->worldToScreenPoint(transform().position());
  // An image with a UI rect is placed through the rect, any other through its transform at depth
  // 0.
  if (auto* rect = image->getComponent<engine::UiRect>()) {
    rect->setPosition({screen.x, screen.y});
  } else {
    image->transform().setPosition({screen.x, screen.y, 0.0f});
  }
}

}  // namespace presentation
