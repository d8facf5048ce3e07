// The Bullet world's life and each physics step: push the bodies' inputs, step, read back, report contacts;
// and the ray test.
#include "engine/bullet/bullet_physics.h"

#include "engine/bullet/bullet_math.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/world.h"

namespace engine {
namespace {

// A manifold point begins a contact only this close, in metres; Bullet keeps points up to about 2 cm apart
// so that the solver sees a contact coming. A begun contact lasts while a point stays within the release
// distance (see ContactTracker).
constexpr float kTouchingDistance = 0.001f;
constexpr float kReleaseDistance = 0.02f;

// The nearest hit on a solid collider, with the compound child it belongs to.
struct FirstSolidHit : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Only a nearer hit than the last reaches here; for a compound the child is the "triangle index".
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  int childIndex = -1;
};

// Bullet's default pools hold 4096 contact manifolds and as many collision algorithms, 4.4 MB made at the
// start, where a match has a few dozen pairs of shapes touching at once; past its pools Bullet allocates
// what it needs, so the simulation is the same either way.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

BulletPhysics::BulletPhysics(World& world)
    : PhysicsBackend(world),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(smallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<ContinuousWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                  configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  dynamics_->setGravity(toBullet(gravity));
}

BulletPhysics::~BulletPhysics() {
  // The Bullet world lets go of its objects when it is destroyed, so it goes first, the objects after.
  for (auto& [component, record] : colliders_) {
    if (record->own) dynamics_->removeCollisionObject(record->own.get());
  }
  for (auto& [component, body] : bodies_) {
    if (body->inWorld) dynamics_->removeRigidBody(body->rigid.get());
  }
  dynamics_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  configuration_.reset();
}

void BulletPhysics::physicsStep(float step) {
  boundsStale_ = false;  // the step's own collision detection refreshes every bound
  syncToSimulation();
  prepareBodies(step);
  dynamics_->stepSimulation(step, 0);
  boundsStale_ = true;
  readBack();
  reportContacts();
}

void BulletPhysics::prepareBodies(float step) {
  const btVector3 worldGravity = toBullet(gravity);
  for (Rigidbody* component : rigidbodies()) {
    BodyRecord& body = *bodies_.at(component);
    auto& state = simulationState(*component);
    const Vector3 force = state.force;
    state.force = Vector3(0.0f);
    if (!body.inWorld) continue;
    btRigidBody& rigid = *body.rigid;
    if (body.kinematic) {
      state.velocityChanged = false;
      continue;
    }
    if (state.velocityChanged) {
      rigid.setLinearVelocity(toBullet(state.velocity));
      rigid.setAngularVelocity(toBullet(state.angularVelocity));
      state.velocityChanged = false;
    }
    if (component->freezeRotation) {
      rigid.setAngularFactor(0.0f);
      rigid.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      rigid.setAngularFactor(1.0f);
    }
    if (component->drag > 0.0f) rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + component->drag * step));
    rigid.setGravity(component->useGravity ? worldGravity : btVector3(0, 0, 0));
    // Bullet integrates the force over this one step and clears it afterwards.
    rigid.applyCentralForce(toBullet(force));
    body.velocityAtStepStart = rigid.getLinearVelocity();
  }
}

void BulletPhysics::readBack() {
  for (Rigidbody* component : rigidbodies()) {
    BodyRecord& body = *bodies_.at(component);
    if (!body.inWorld) continue;
    const btRigidBody& rigid = *body.rigid;
    auto& state = simulationState(*component);
    state.velocity = fromBullet(rigid.getLinearVelocity());
    state.angularVelocity = fromBullet(rigid.getAngularVelocity());
    if (body.kinematic) {
      body.velocityAtStepStart = rigid.getLinearVelocity();
      continue;
    }
    const btTransform& pose = rigid.getWorldTransform();
    // A frozen body keeps the transform's rotation exactly; Bullet's renormalising would make it creep.
    const Quaternion rotation = component->freezeRotation ? body.rotation : fromBullet(pose.getRotation());
    Transform& transform = component->transform();
    transform.setPosition(fromBullet(pose.getOrigin()) - rotation * body.centreOfMass);
    if (!component->freezeRotation) transform.setRotation(rotation);
    body.position = transform.position();
    body.rotation = transform.rotation();
  }
}

void BulletPhysics::reportContacts() {
  std::vector<TouchingPair> touching;
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      if (point.getDistance() > kReleaseDistance) continue;
      ColliderRecord* a = colliderAt(manifold->getBody0(), point.m_index0);
      ColliderRecord* b = colliderAt(manifold->getBody1(), point.m_index1);
      if (!a || !b || a == b) continue;
      const auto velocityOf = [](const ColliderRecord* record) {
        return record->body ? fromBullet(record->body->velocityAtStepStart) : Vector3(0.0f);
      };
      touching.push_back({a->component, b->component, a->body ? a->body->component : nullptr,
                          b->body ? b->body->component : nullptr, velocityOf(a), velocityOf(b),
                          a->trigger || b->trigger, point.getDistance() <= kTouchingDistance});
    }
  }
  tracker_.update(std::move(touching));
}

BulletPhysics::ColliderRecord* BulletPhysics::colliderAt(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object->getUserPointer());
  const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
  if (childIndex >= 0 && childIndex < static_cast<int>(body->solids.size())) return body->solids[childIndex];
  return body->solids.size() == 1 ? body->solids.front() : nullptr;
}

std::optional<RaycastHit> BulletPhysics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
  syncToSimulation();
  const btVector3 from = toBullet(origin);
  const btVector3 to = toBullet(origin + direction * maxDistance);
  FirstSolidHit hit(from, to);
  dynamics_->rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  ColliderRecord* record = colliderAt(hit.m_collisionObject, hit.childIndex);
  if (!record) return std::nullopt;
  return RaycastHit{fromBullet(hit.m_hitPointWorld), glm::normalize(fromBullet(hit.m_hitNormalWorld)),
                    hit.m_closestHitFraction * maxDistance, record->component};
}

void BulletPhysics::forget(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) {
    auto found = colliders_.find(collider);
    if (found != colliders_.end()) {
      if (found->second->placed) unplace(*found->second);
      colliders_.erase(found);
    }
    tracker_.drop(*collider);
    return;
  }
  auto* rigidbody = dynamic_cast<Rigidbody*>(&component);
  if (!rigidbody) return;
  auto found = bodies_.find(rigidbody);
  if (found == bodies_.end()) return;
  BodyRecord& body = *found->second;
  // In creation order, so that Bullet's object list, and with it the solver's order, is the same every run.
  for (Collider* collider : colliders()) {
    auto record = colliders_.find(collider);
    if (record != colliders_.end() && record->second->placed && record->second->body == &body) {
      unplace(*record->second);
    }
  }
  if (body.inWorld) dynamics_->removeRigidBody(body.rigid.get());
  bodies_.erase(found);
  tracker_.drop(*rigidbody);
}

bool BulletPhysics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
      !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
    return false;
  }
  struct Side {
    const BodyRecord* body;
    bool trigger;
    bool onlyTriggers;
  };
  const auto sideOf = [](const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == kBodyObject)
      return Side{static_cast<const BodyRecord*>(object->getUserPointer()), false, false};
    const auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
    return Side{record->body, record->trigger, record->trigger && record->component->sensesOnlyTriggers};
  };
  const Side a = sideOf(proxy0);
  const Side b = sideOf(proxy1);
  if (!a.body && !b.body) return false;  // two static colliders
  if (a.body == b.body) return false;    // parts of one body
  if ((a.onlyTriggers && !b.trigger) || (b.onlyTriggers && !a.trigger)) return false;
  if (a.trigger || b.trigger) return true;
  const bool aDynamic = a.body && !a.body->kinematic;
  const bool bDynamic = b.body && !b.body->kinematic;
  return aDynamic || bDynamic;
}

void installPhysics(World& world) {
  if (PhysicsBackend::of(world)) {
    Log::debug("Physics is already installed in this world");
    return;
  }
  world.addSystem(std::make_unique<BulletPhysics>(world));
}

}  // namespace engine
