// The per-world lists of bodies and colliders. An entry lives only while its world has physics
// components, so a world's address is never left behind as a key.
#include "engine/physics/physics_registry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_registry {
namespace {

// Holds the physics components of each world in creation order. enrol() creates the world's entry
// when its first component arrives, and leave() goes through remove(), which erases the entry once
// both lists are empty. The getters return references to the live lists, so creating or destroying
// a component while walking one can invalidate the iteration.
struct Components {
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
};

std::unordered_map<const World*, Components>& registry() {
  static std::unordered_map<const World*, Components> all;
  return all;
}

// `list` is a pointer to member that selects bodies or colliders, so one function serves both.
template <class T>
void remove(const World* world, std::vector<T*> Components::*list, T* item) {
  auto found = registry().find(world);
  if (found == registry().end()) return;
  std::erase(found->second.*list, item);
  if (found->second.bodies.empty() && found->second.colliders.empty()) registry().erase(found);
}

}  // namespace

void enrol(Rigidbody& body) { registry()[&body.gameObject().world()].bodies.push_back(&body); }
void enrol(Collider& collider) { registry()[&collider.gameObject().world()].colliders.push_back(&collider); }
void leave(Rigidbody& body) { remove(&body.gameObject().world(), &Components::bodies, &body); }
void leave(Collider& collider) { remove(&collider.gameObject().world(), &Components::colliders, &collider); }

const std::vector<Rigidbody*>& rigidbodies(const World& world) {
  // Static because a reference to it is returned; find() is used as operator[] would add an entry
  // for the world.
  static const std::vector<Rigidbody*> none;
  auto found = registry().find(&world);
  return found == registry().end() ? none : found->second.bodies;
}

const std::vector<Collider*>& colliders(const World& world) {
  static const std::vector<Collider*> none;
  auto found = registry().find(&world);
  return found == registry().end() ? none : found->second.colliders;
}

}  // namespace engine::physics_registry
