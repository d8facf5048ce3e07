// Every body and collider of each world, so the simulation finds the ones the scene creates at any time.
// Components enrol when they are made and leave when they are destroyed; lists keep creation order.
#pragma once

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class World;

namespace physics_registry {

void enrol(Rigidbody& body);
void enrol(Collider& collider);
void leave(Rigidbody& body);
void leave(Collider& collider);

const std::vector<Rigidbody*>& rigidbodies(const World& world);
const std::vector<Collider*>& colliders(const World& world);

}  // namespace physics_registry
}  // namespace engine
