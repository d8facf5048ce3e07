// The world's rigid-body simulation on Bullet: mirrors the scene's bodies and colliders into a Bullet
// world before each step, steps it, writes the results back and reports the contacts that began and ended.
//
// How the scene maps onto Bullet:
// - a Rigidbody is one btRigidBody. Its shape is its one solid collider's own shape when that collider
//   sits square on the body, else a compound of its solid colliders (an empty shape, in no pair, when it
//   has none); its centre of mass sits at the centre of their bounds;
// - a static collider, and every trigger volume (static or riding on a body), is a collision object of its
//   own; triggers have no contact response;
// - a broadphase filter keeps out the pairs that can never report: parts of the same body, two static
//   colliders, two solids of which neither is dynamic.
// Teleports, kinematic motion and moved static colliders are read from the transforms at every step and
// ray test; shapes are rebuilt only when a collider's size, kind, owner or trigger flag changes.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/bullet/collider_shapes.h"
#include "engine/bullet/continuous_world.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_backend.h"

namespace engine {

class BulletPhysics final : public PhysicsBackend {
 public:
  explicit BulletPhysics(World& world);
  ~BulletPhysics() override;

  void physicsStep(float step) override;
  void forget(Component& component) override;
  std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance) override;

 private:
  struct ColliderRecord;

  // What one Bullet collision object stands for, read back through its user pointer and user index.
  enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };

  struct BodyRecord {
    Rigidbody* component = nullptr;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;  // null when the body uses one solid's shape, or none
    std::vector<ColliderRecord*> solids;        // in the compound's child order
    bool inWorld = false;
    bool kinematic = false;  // as built
    float mass = 1.0f;       // as built, kg
    bool dirty = true;       // shape, mass or kind must be rebuilt before the next use
    bool childrenMoved = false;
    Vector3 centreOfMass{0.0f};  // in the object's frame (rotated, not scaled), metres
    Vector3 position{0.0f};      // the object's pose last exchanged with its transform
    Quaternion rotation = identityRotation();
    btVector3 velocityAtStepStart{0, 0, 0};
  };

  struct ColliderRecord {
    Collider* component = nullptr;
    bool placed = false;
    BodyRecord* body = nullptr;  // the body it moves with; nullptr when static
    bool trigger = false;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> own;         // static colliders and triggers; solids live in the body's compound
    btTransform pose = btTransform::getIdentity();  // own object: in the world; solid: relative to the body's object
  };

  class PairFilter : public btOverlapFilterCallback {
   public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  };

  // --- mirroring the scene (bullet_sync.cpp) ---
  void syncToSimulation();
  BodyRecord& bodyRecord(Rigidbody& body);
  ColliderRecord& colliderRecord(Collider& collider);
  void syncCollider(ColliderRecord& record);
  void place(ColliderRecord& record, BodyRecord* body, bool trigger, const ShapeKey& key);
  void unplace(ColliderRecord& record);
  void rebuild(BodyRecord& body);
  void syncBodyPose(BodyRecord& body);
  btTransform bodyPose(const BodyRecord& body, const Vector3& position, const Quaternion& rotation) const;

  // --- the step (bullet_physics.cpp) ---
  void prepareBodies(float step);
  void readBack();
  void reportContacts();
  ColliderRecord* colliderAt(const btCollisionObject* object, int childIndex) const;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<ContinuousWorld> dynamics_;
  PairFilter filter_;
  btEmptyShape emptyShape_;

  std::unordered_map<const Rigidbody*, std::unique_ptr<BodyRecord>> bodies_;
  std::unordered_map<const Collider*, std::unique_ptr<ColliderRecord>> colliders_;
  // Shapes taken out of a compound that is still in the world; freed once the compound is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> retired_;
  ContactTracker tracker_;
  bool boundsStale_ = false;  // bodies moved in a step since the broadphase bounds were last refreshed
};

}  // namespace engine
