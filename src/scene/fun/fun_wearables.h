// The fun props a jumper wears: the dancer's hat, the superhero cape, the balloon and the wings. Each builds
// one prop's tree (root tagged "Fun") for funProps to hand out as a template; the act places the root at
// the jumper's feet and the prop then finds its own bone.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

engine::GameObject& buildDancerHat(engine::World& world);
engine::GameObject& buildHeroCape(engine::World& world);
// Its root is meant to sit 2 above the feet, under the pelvis, where the balloon clip raises the hands.
engine::GameObject& buildBalloon(engine::World& world);
engine::GameObject& buildWings(engine::World& world);

}  // namespace scene
