// The boosters' fixture scene.
#include "support/booster_fixture.h"

#include "engine/world.h"

namespace booster_testing {

// The base constructor has already run, so the jumpers and the "Main Camera" object exist to be
// wired up here. Both jumpers share the one camera script.
BoosterTest::BoosterTest() {
  boosters = scene::buildBoosters(world, parts);
  engine::GameObject* cameraObject = world.findByName("Main Camera");
  camera = &cameraObject->addComponent<presentation::CameraScript>();
  camera->gameCamera = cameraObject->getComponent<engine::Camera>();
  player->cameraScript = camera;
  ai->cameraScript = camera;
}

// The mode must be one of the three constants: any other spawns nothing, yet the result is still
// dereferenced. The booster is found by name, so an earlier one of the same kind should be gone
// first.
engine::GameObject& BoosterTest::spawn(boosters::BoosterSpawner& spawner, int mode, float top) {
  spawner.boosterMode = mode;
  spawner.maxHeight = top;
  if (mode == boosters::kRingMode) spawner.SpawnRing();
  if (mode == boosters::kFlySawMode) spawner.SpawnFlySaw();
  if (mode == boosters::kFunMode) spawner.SpawnFunnyObjects();
  const char* name = mode == boosters::kRingMode ? "Rings" : mode == boosters::kFlySawMode ? "Fly Saw" : "Funny Objects";
  return *world.findByName(name);
}

// Keeps the jumper's x and sets z to 0; a booster at height 10 with `above` 2 puts it at 12. A
// positive speed means downward.
void BoosterTest::dropOnto(engine::Behaviour& jumper, const engine::GameObject& booster, float above, float speed) {
  const engine::Vector3 at = booster.transform().position();
  jumper.transform().setPosition({jumper.transform().position().x, at.y + above, 0.0f});
  auto* body = jumper.gameObject().getComponent<engine::Rigidbody>();
  body->setVelocity({0.0f, -speed, 0.0f});
  if (auto* p = dynamic_cast<jumpers::PlayerManager*>(&jumper)) p->playerTurn = true;
  if (auto* a = dynamic_cast<jumpers::AIManager*>(&jumper)) a->aiTurn = true;
}

// A name that was never in the world counts as gone at once.
bool BoosterTest::runUntilGone(const std::string& name, float seconds) {
  return runUntil([&] { return world.findByName(name) == nullptr; }, seconds);
}

}  // namespace booster_testing
