// The jumpers' fixture scene.
#include "support/jumper_fixture.h"

#include "engine/animation/animation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scenery/environment_scene.h"

namespace jumper_testing {

// Builds the world the jumper tests share: input, interface, physics and animation first, then a
// camera, the jumpers, and a config and match director wired by hand. The director and config are
// also published through static pointers, which the constructor sets and the destructor clears.
// Tests can then show the jumpers or hand them a contact directly.
std::shared_ptr<const engine::AnimatorController> characterController() {
  static const auto loaded = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
  EXPECT_TRUE(loaded) << loaded.error;
  return loaded.value;
}

JumperTest::JumperTest() {
  auto input = std::make_unique<Finger>();
  // Taken before the move, which leaves `input` null; the world's input owns the object from then
  // on.
  finger = input.get();
  engine::Input::install(world, std::move(input));
  engine::installUi(world, nullptr, nullptr);
  engine::installPhysics(world);
  engine::installAnimation(world);
  engine::Physics::setGravity({0.0f, -9.81f, 0.0f});

  engine::GameObject& camera = world.createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0.0f, 6.0f, -18.0f};
  camera.addComponent<engine::Camera>();

  parts = scene::buildJumpers(world, scene::EnvironmentParts{}, characterController());
  player = parts.playerManager.get();
  ai = parts.aiManager.get();

  engine::GameObject& configObject = world.createObject("Game Config");
  // Switched off before the component is added; the static instance is assigned by hand below.
  configObject.setActive(false);
  config = &configObject.addComponent<game_flow::GameConfig>();
  game_flow::GameConfig::instance = config;
  config->played.aiMinScore = 90;
  config->played.aiMaxScore = 150;

  engine::GameObject& directorObject = world.createObject("Game Manager");
  directorObject.setActive(false);
  director = &directorObject.addComponent<game_flow::GameManager>();
  game_flow::GameManager::instance = director;
  jumpers::MatchLink::director = director;
  director->playerManager = player;
  director->aiManager = ai;
  // Set directly, so tests begin with the match already under way.
  director->isStarted = true;
}

// The statics outlive each fixture, so they are cleared lest they point at objects of a world that
// is gone.
JumperTest::~JumperTest() {
  game_flow::GameManager::instance = nullptr;
  jumpers::MatchLink::director = nullptr;
  game_flow::GameConfig::instance = nullptr;
}

void JumperTest::showJumpers() {
  parts.player->setActive(true);
  parts.ai->setActive(true);
}

// Calls the collision handler itself, with no physics step, so a test chooses exactly when and
// what the jumper hits.
void JumperTest::touch(engine::Behaviour& jumper, engine::GameObject& other) {
  auto* collider = other.getComponent<engine::Collider>();
  // On failure this returns from touch only; the calling test is marked failed but carries on.
  ASSERT_NE(collider, nullptr) << other.name << " has no collider";
  const engine::Collision contact{*collider, other.getComponent<engine::Rigidbody>(), engine::Vector3(0.0f)};
  jumper.OnCollisionEnter(contact);
}

}  // namespace jumper_testing
