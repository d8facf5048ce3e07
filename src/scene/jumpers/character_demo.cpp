// The character demo's scene and the small behaviour that flies the acrobat.
#include "scene/jumpers/character_demo.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/animator.h"
#include "engine/input/scripted_input.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"
#include "jumpers/move_catalogue.h"
#include "scene/jumpers/acrobat_character.h"

namespace scene {
namespace {

// Flies the demo acrobat: take-off, moves while the finger is held, the landing pose when falling, and
// one log line for every clip event it hears.
class DemoAcrobat : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Rigidbody> rb;

  // The names clip events are called by, matched to the methods below. The table is static: built
  // on the first call and shared by all instances.
  const engine::CallTable& calls() const override {
    static const auto table = engine::CallTable::of<DemoAcrobat>({
        {"ExecuteJump", &DemoAcrobat::ExecuteJump},
        {"AcrobatStarting", &DemoAcrobat::AcrobatStarting},
        {"AcrobatStarted", &DemoAcrobat::AcrobatStarted},
        {"EndAnimation", &DemoAcrobat::EndAnimation},
        {"FinishAnimation", &DemoAcrobat::FinishAnimation},
        {"PauseAnimation", &DemoAcrobat::PauseAnimation},
        {"Test", &DemoAcrobat::Test},
        {"ResetState", &DemoAcrobat::ResetState},
        {"UnlockJump", &DemoAcrobat::UnlockJump},
    });
    return table;
  }

  // Only starts the take-off clip. The body gets its speed when ExecuteJump is called, and until
  // then airborne_ keeps Update idle.
  void Start() override {
    note("take-off trigger");
    anim->SetTrigger(jumpers::triggers::kJump);
  }

  void Update() override {
    if (!airborne_) return;
    const bool idle = anim->isName(jumpers::states::kIdle);
    if (idle && engine::Input::fingerHeld()) {
      // A move is triggered only from idle, so a held finger plays them one after another. The
      // remainder wraps the count, so the catalogue starts again at move 0 after its last.
      const jumpers::Move& move = jumpers::allMoves()[static_cast<size_t>(nextMove_++ % jumpers::kMoveCount)];
      note("finger held: " + std::string(move.trigger));
      anim->SetTrigger(move.trigger);
    } else if (idle && !landingPose_ && rb->velocity().y < 0.0f) {
      // Latched so that the trigger is set once, not on every falling frame spent in idle. A held
      // finger takes the branch above, so the pose waits for the release.
      landingPose_ = true;
      note("falling: landing");
      anim->SetTrigger(jumpers::triggers::kLanding);
    }
  }

  void OnCollisionEnter(const engine::Collision& collision) override {
    // Contacts before take-off, or while still rising faster than 0.1, such as leaving the plank,
    // are not landings. Clearing airborne_ below makes later contacts of the same landing pass
    // unnoticed.
    if (!airborne_ || rb->velocity().y > 0.1f) return;
    airborne_ = false;
    // The body of a move runs from AcrobatStarting to EndAnimation. Touching down between
    // EndAnimation and FinishAnimation already counts as clean.
    const bool inBody = moving_ && !closing_;
    note(std::string("landed on ") + collision.gameObject().name + (inBody ? " in the body of a move" : " cleanly"));
  }

  void ExecuteJump() {
    // The speed that just reaches the height point under gravity: v = sqrt(2 g h).
    const float g = std::abs(engine::Physics::gravity().y);
    // Gravity's y points down, hence the absolute value above. With g = 9.81 and a height point of
    // 10, v = sqrt(196.2), about 14.0 units per second.
    rb->setVelocity({0.0f, std::sqrt(2.0f * g * CharacterDemo::kHeightPoint), 0.0f});
    airborne_ = true;
    event("ExecuteJump");
  }
  void AcrobatStarting() {
    moving_ = true;
    // EndAnimation of the previous move left this true; without the reset, every move after the
    // first would count as closing from its start.
    closing_ = false;
    event("AcrobatStarting");
  }
  void AcrobatStarted() { event("AcrobatStarted"); }
  void EndAnimation() {
    closing_ = true;
    event("EndAnimation");
  }
  void FinishAnimation() {
    moving_ = false;
    event("FinishAnimation");
  }
  void PauseAnimation() { event("PauseAnimation"); }
  void Test() { event("Test"); }
  void ResetState() { event("ResetState"); }
  void UnlockJump() { event("UnlockJump"); }

 private:
  void event(const char* name) { note(std::string(name) + " (" + anim->currentStateName() + ")"); }
  void note(const std::string& what) {
    char line[160];
    // snprintf cuts a line that does not fit the buffer and still ends it with a null, so a long
    // object name only shortens the log line.
    std::snprintf(line, sizeof line, "%6.2f s  %-44s height %5.2f", engine::World::current().time.time, what.c_str(),
                  transform().position().y);
    engine::Log::debug(line);
  }

  int nextMove_ = 0;
  bool airborne_ = false;
  bool landingPose_ = false;
  bool moving_ = false;
  bool closing_ = false;
};

}  // namespace

void buildCharacterDemo(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller) {
  engine::GameObject& plank = world.createObject("Plank");
  // Half the 0.2 thickness below zero puts the plank's top at y = 0, so the logged height of the
  // feet is also their height above the plank.
  plank.transform().localPosition = {0.0f, -0.1f, 0.0f};
  plank.addComponent<engine::BoxCollider>().size = {8.0f, 0.2f, 1.0f};

  engine::GameObject& acrobat = buildAcrobat(world, "Player", "Player", "Costume Blue", std::move(controller));
  acrobat.transform().localPosition = {3.5f, 0.0f, 0.0f};
  auto& flier = acrobat.addComponent<DemoAcrobat>();
  // Both handles must be set before Start and Update run, as those use them without a check.
  // buildAcrobat has already added the two components.
  flier.anim = acrobat.getComponent<engine::Animator>();
  flier.rb = acrobat.getComponent<engine::Rigidbody>();
}

std::unique_ptr<engine::InputSource> characterDemoFinger() {
  auto finger = std::make_unique<engine::ScriptedInput>();
  // A 10-unit jump at 9.81 lasts about 2.86 s, so a release at 2.3 leaves at least half a second
  // for the last move to close and the landing pose to begin.
  finger->press(CharacterDemo::kPressAt).release(CharacterDemo::kReleaseAt);
  return finger;
}

}  // namespace scene
