// Wiring the fun acts into the scene.
#include "scene/fun/fun_scene.h"

#include <string>

#include "fun/fun_performer.h"
#include "scene/fun/fun_props.h"

namespace scene {
namespace {

// One side's controller: its props (the twins in that side's costume), its two shown objects and its
// material table, whose names are the materials' own.
void dress(engine::World& world, fun::FunPerformer& performer, engine::GameObject& jumper,
           std::shared_ptr<const engine::AnimatorController> character, const std::string& costume) {
  const FunProps props = funProps(world, std::move(character), costume);
  wearFunProps(performer, props);
  performer.transitionParticlePrefab = props.transitionParticle;
  performer.zorvelKastStuff = zorvelKastStuff(world, jumper);
  performer.peeObject = peeObject(world, jumper);
}

}  // namespace

void buildFunActs(engine::World& world, const JumperParts& jumpers,
                  std::shared_ptr<const engine::AnimatorController> character) {
  world.beginBuild();
  dress(world, *jumpers.playerFunController, *jumpers.player, character,
        jumpers.playerFunController->playerDefaultMaterial);
  dress(world, *jumpers.aiBehaviourController, *jumpers.ai, character,
        jumpers.aiBehaviourController->aiDefaultMaterial);
  world.endBuild();
}

}  // namespace scene
