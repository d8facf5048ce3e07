// Diffing touching pairs between steps and delivering the notifications.
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {
namespace {

// Turns the pairs reported after each step into Enter and Exit calls. update() brings the new
// pairs into one order without repeats, then compares them with touching_, the list kept from the
// previous call. Both lists must be sorted by before(), because the comparison walks them side by
// side. Each change then goes through deliver(), which calls notifySide() once for either side.
auto key(const TouchingPair& pair) { return std::make_tuple(pair.a->instanceId(), pair.b->instanceId(), pair.trigger); }

bool before(const TouchingPair& x, const TouchingPair& y) { return key(x) < key(y); }
bool same(const TouchingPair& x, const TouchingPair& y) { return key(x) == key(y); }

// The behaviours are listed before any is called, as a call may add components or deactivate objects.
template <class Call>
void notifySide(const Collider& self, Rigidbody* body, const Call& call) {
  GameObject* objects[] = {&self.gameObject(), body ? &body->gameObject() : nullptr};
  // A body on the collider's own object gives the same object twice, and its behaviours would be
  // called twice.
  if (objects[1] == objects[0]) objects[1] = nullptr;
  for (GameObject* object : objects) {
    if (!object || !object->activeInHierarchy()) continue;
    std::vector<InstanceId> behaviours;
    for (const auto& component : object->components()) {
      if (dynamic_cast<Behaviour*>(component.get())) behaviours.push_back(component->instanceId());
    }
    for (InstanceId id : behaviours) {
      // An earlier call may have destroyed this behaviour, so it is looked up by id instead of
      // through a stored pointer, and the active check is repeated before each call.
      auto* behaviour = dynamic_cast<Behaviour*>(static_cast<Object*>(object->world().liveInstance(id)));
      if (behaviour && object->activeInHierarchy()) call(*behaviour);
    }
  }
}

void deliver(const TouchingPair& pair, bool enter) {
  if (pair.trigger) {
    notifySide(*pair.a, pair.bodyA,
               [&](Behaviour& b) { enter ? b.OnTriggerEnter(*pair.b) : b.OnTriggerExit(*pair.b); });
    notifySide(*pair.b, pair.bodyB,
               [&](Behaviour& b) { enter ? b.OnTriggerEnter(*pair.a) : b.OnTriggerExit(*pair.a); });
    return;
  }
  Vector3 velocityA = pair.velocityA;
  Vector3 velocityB = pair.velocityB;
  // Enter uses the velocities recorded with the pair, Exit the bodies' present ones; a static side
  // counts as zero.
  if (!enter) {
    velocityA = pair.bodyA ? pair.bodyA->velocity() : Vector3(0.0f);
    velocityB = pair.bodyB ? pair.bodyB->velocity() : Vector3(0.0f);
  }
  // With A static and B moving at (0, -3, 0), A's behaviours read (0, -3, 0) and B's read (0, 3,
  // 0).
  const Collision aboutB{*pair.b, pair.bodyB, velocityB - velocityA};
  const Collision aboutA{*pair.a, pair.bodyA, velocityA - velocityB};
  notifySide(*pair.a, pair.bodyA,
             [&](Behaviour& b) { enter ? b.OnCollisionEnter(aboutB) : b.OnCollisionExit(aboutB); });
  notifySide(*pair.b, pair.bodyB,
             [&](Behaviour& b) { enter ? b.OnCollisionEnter(aboutA) : b.OnCollisionExit(aboutA); });
}

}  // namespace

void ContactTracker::update(std::vector<TouchingPair> touching) {
  for (TouchingPair& pair : touching) {
    // Colliders with ids 7 and 3 may arrive in either order; both become (3, 7), bodies and
    // velocities swapped along, so that they compare equal.
    if (pair.b->instanceId() < pair.a->instanceId()) {
      std::swap(pair.a, pair.b);
      std::swap(pair.bodyA, pair.bodyB);
      std::swap(pair.velocityA, pair.velocityB);
    }
  }
  // Firm entries first among equals, so that the one kept for a pair says whether any point was firm.
  std::sort(touching.begin(), touching.end(), [](const TouchingPair& x, const TouchingPair& y) {
    return before(x, y) || (same(x, y) && x.firm > y.firm);
  });
  // std::unique removes only neighbouring equals and keeps the first, so it depends on the sort
  // above.
  touching.erase(std::unique(touching.begin(), touching.end(), same), touching.end());

  std::vector<TouchingPair> ended;
  // Pairs stored earlier and absent now. `firm` is not part of the key, so a pair that is merely
  // near has not ended.
  std::set_difference(touching_.begin(), touching_.end(), touching.begin(), touching.end(), std::back_inserter(ended),
                      before);
  std::vector<TouchingPair> begun;
  std::vector<TouchingPair> kept;
  auto previous = touching_.begin();
  // `previous` only moves forward, as both lists are sorted alike. A new pair that is near but not
  // firm is not stored, so it can still begin at a later step.
  for (const TouchingPair& pair : touching) {
    while (previous != touching_.end() && before(*previous, pair)) ++previous;
    if (previous != touching_.end() && same(*previous, pair)) {
      kept.push_back(pair);
    } else if (pair.firm) {
      begun.push_back(pair);
      kept.push_back(pair);
    }
  }
  // Stored before any delivery, so a drop() made during a notification acts on the new list and is
  // not overwritten afterwards.
  touching_ = std::move(kept);
  for (const TouchingPair& pair : ended) deliver(pair, false);
  for (const TouchingPair& pair : begun) deliver(pair, true);
}

void ContactTracker::drop(const Collider& collider) {
  std::erase_if(touching_, [&](const TouchingPair& pair) { return pair.a == &collider || pair.b == &collider; });
}

// Compares the bodies recorded at the last update(), not those the hierarchy would give now.
void ContactTracker::drop(const Rigidbody& body) {
  std::erase_if(touching_, [&](const TouchingPair& pair) { return pair.bodyA == &body || pair.bodyB == &body; });
}

}  // namespace engine
