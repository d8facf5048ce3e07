// Mirroring the scene into the Bullet world: which bodies and colliders take part, their shapes and poses.
#include <algorithm>

#include "engine/bullet/bullet_math.h"
#include "engine/bullet/bullet_physics.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

constexpr int kAllGroups = -1;

// Inertia of a body with no solid collider: that of a ball of 0.5 m radius, so it still turns believably.
btVector3 ballInertia(float mass) { return btVector3(1, 1, 1) * (0.4f * mass * 0.25f); }

// Poses closer than this (10 µm, 10 µrad) are the same: recomputing a pose from the transforms of a
// turning body differs in the last bits every step, and each difference would cost an update.
bool nearlySame(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
  for (int row = 0; row < 3; ++row) {
    if ((a.getBasis()[row] - b.getBasis()[row]).length2() > kTolerance * kTolerance) return false;
  }
  return true;
}

}  // namespace

void BulletPhysics::syncToSimulation() {
  for (Rigidbody* component : rigidbodies()) {
    BodyRecord& body = bodyRecord(*component);
    const bool wanted = component->gameObject().activeInHierarchy();
    const float mass = std::max(component->mass, Rigidbody::kMinimumMass);
    if (wanted != body.inWorld || component->isKinematic != body.kinematic || mass != body.mass) body.dirty = true;
  }
  for (Collider* component : colliders()) syncCollider(colliderRecord(*component));
  for (Rigidbody* component : rigidbodies()) {
    BodyRecord& body = *bodies_.at(component);
    if (body.dirty || (body.childrenMoved && !body.compound)) {
      rebuild(body);
    } else if (body.childrenMoved) {
      for (size_t i = 0; i < body.solids.size(); ++i) {
        btTransform child = body.solids[i]->pose;
        child.setOrigin(child.getOrigin() - toBullet(body.centreOfMass));
        body.compound->updateChildTransform(static_cast<int>(i), child, false);
      }
      body.compound->recalculateLocalAabb();
      if (body.inWorld) dynamics_->updateSingleAabb(body.rigid.get());
    }
    body.childrenMoved = false;
    syncBodyPose(body);
  }
  retired_.clear();
  if (boundsStale_) {
    dynamics_->updateAabbs();
    boundsStale_ = false;
  }
}

BulletPhysics::BodyRecord& BulletPhysics::bodyRecord(Rigidbody& component) {
  auto& slot = bodies_[&component];
  if (slot) return *slot;
  slot = std::make_unique<BodyRecord>();
  BodyRecord& body = *slot;
  body.component = &component;
  body.position = component.transform().position();
  body.rotation = component.transform().rotation();
  btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, &emptyShape_, ballInertia(body.mass));
  info.m_startWorldTransform = toBullet(body.position, body.rotation);
  body.rigid = std::make_unique<btRigidBody>(info);
  body.rigid->setUserPointer(&body);
  body.rigid->setUserIndex(kBodyObject);
  return body;
}

BulletPhysics::ColliderRecord& BulletPhysics::colliderRecord(Collider& component) {
  auto& slot = colliders_[&component];
  if (!slot) {
    slot = std::make_unique<ColliderRecord>();
    slot->component = &component;
  }
  return *slot;
}

void BulletPhysics::syncCollider(ColliderRecord& record) {
  Collider& collider = *record.component;
  if (!collider.enabled() || !collider.gameObject().activeInHierarchy()) {
    if (record.placed) {
      unplace(record);
      tracker_.drop(collider);
    }
    return;
  }
  Rigidbody* attached = collider.attachedRigidbody();
  BodyRecord* body = attached ? &bodyRecord(*attached) : nullptr;
  const Transform& transform = collider.transform();
  // One walk up the parents serves both the collider's scale and its centre.
  const Matrix4 toWorld = transform.localToWorldMatrix();
  const ShapeKey key = shapeKeyOf(collider, worldScaleOf(toWorld));
  if (record.placed && (record.body != body || record.trigger != collider.isTrigger || !record.key.matches(key))) {
    unplace(record);
  }
  if (!record.placed) place(record, body, collider.isTrigger, key);

  const Vector3 position = Vector3(toWorld * glm::vec4(collider.center, 1.0f));
  const Quaternion rotation = transform.rotation();
  if (record.own) {
    const btTransform pose = toBullet(position, rotation);
    if (!nearlySame(pose, record.pose)) {
      record.pose = pose;
      record.own->setWorldTransform(pose);
      dynamics_->updateSingleAabb(record.own.get());
    }
    return;
  }
  const Transform& bodyTransform = body->component->transform();
  const Quaternion toBody = glm::inverse(bodyTransform.rotation());
  const btTransform pose = toBullet(toBody * (position - bodyTransform.position()), toBody * rotation);
  if (!nearlySame(pose, record.pose)) {
    record.pose = pose;
    body->childrenMoved = true;
  }
}

void BulletPhysics::place(ColliderRecord& record, BodyRecord* body, bool trigger, const ShapeKey& key) {
  record.placed = true;
  record.body = body;
  record.trigger = trigger;
  record.key = key;
  record.shape = buildShape(key);
  if (body && !trigger) {
    body->solids.push_back(&record);
    body->dirty = true;
    return;
  }
  record.own = std::make_unique<btCollisionObject>();
  record.own->setCollisionShape(record.shape.get());
  record.own->setWorldTransform(record.pose);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  record.own->setCollisionFlags(flags);
  record.own->setUserPointer(&record);
  record.own->setUserIndex(kColliderObject);
  record.own->forceActivationState(DISABLE_DEACTIVATION);
  dynamics_->addCollisionObject(record.own.get(), kAllGroups, kAllGroups);
}

void BulletPhysics::unplace(ColliderRecord& record) {
  if (record.own) {
    dynamics_->removeCollisionObject(record.own.get());
    record.own.reset();
    record.shape.reset();
  } else if (record.body) {
    std::erase(record.body->solids, &record);
    record.body->dirty = true;
    retired_.push_back(std::move(record.shape));
  }
  record.placed = false;
  record.body = nullptr;
  record.pose = btTransform::getIdentity();
}

void BulletPhysics::rebuild(BodyRecord& body) {
  btRigidBody& rigid = *body.rigid;
  if (body.inWorld) dynamics_->removeRigidBody(&rigid);
  body.inWorld = false;
  Rigidbody& component = *body.component;
  // A body let go by the game starts from rest: the velocity Bullet derived from its kinematic motion
  // would be huge after a teleport.
  if (body.kinematic && !component.isKinematic) {
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
  }
  body.kinematic = component.isKinematic;
  body.mass = std::max(component.mass, Rigidbody::kMinimumMass);

  // The centre of mass goes to the middle of the solids' bounds, so the body turns about its middle and
  // the swept sphere of continuous collision detection sits inside it.
  btVector3 low(0, 0, 0);
  btVector3 high(0, 0, 0);
  for (size_t i = 0; i < body.solids.size(); ++i) {
    btVector3 childLow, childHigh;
    body.solids[i]->shape->getAabb(body.solids[i]->pose, childLow, childHigh);
    if (i == 0) {
      low = childLow;
      high = childHigh;
    } else {
      low.setMin(childLow);
      high.setMax(childHigh);
    }
  }
  body.centreOfMass = fromBullet((low + high) * 0.5f);

  // One solid square on the body needs no compound: Bullet's convex paths (and its own continuous
  // collision detection) are cheaper than a compound's. Box, sphere and capsule are centred on their pose.
  if (body.compound) retired_.push_back(std::move(body.compound));
  btCollisionShape* shape = &emptyShape_;
  btVector3 inertia = ballInertia(body.mass);
  const bool square =
      body.solids.size() == 1 && nearlySame(btTransform(body.solids[0]->pose.getBasis()), btTransform::getIdentity());
  if (square) {
    body.centreOfMass = fromBullet(body.solids[0]->pose.getOrigin());
    shape = body.solids[0]->shape.get();
  } else if (!body.solids.empty()) {
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
    for (ColliderRecord* solid : body.solids) {
      btTransform child = solid->pose;
      child.setOrigin(child.getOrigin() - toBullet(body.centreOfMass));
      body.compound->addChildShape(child, solid->shape.get());
    }
    shape = body.compound.get();
  }
  if (!body.solids.empty()) shape->calculateLocalInertia(body.mass, inertia);
  rigid.setCollisionShape(shape);

  int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.kinematic) {
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    rigid.setMassProps(body.mass, inertia);
  }
  rigid.setCollisionFlags(flags);
  rigid.updateInertiaTensor();
  rigid.setDamping(0.0f, 0.0f);

  // Continuous collision detection for bodies that move more than their own thickness in one step: a
  // falling jumper or a small fast ball would otherwise pass through the thin plank.
  rigid.setCcdMotionThreshold(0.0f);
  if (!body.kinematic && !body.solids.empty()) {
    const btVector3 half = (high - low) * 0.5f;
    const float thickness = half[half.minAxis()];
    rigid.setCcdMotionThreshold(thickness);
    rigid.setCcdSweptSphereRadius(0.9f * thickness);
  }

  body.position = component.transform().position();
  body.rotation = component.transform().rotation();
  const btTransform pose = bodyPose(body, body.position, body.rotation);
  rigid.setWorldTransform(pose);
  rigid.setInterpolationWorldTransform(pose);

  if (component.gameObject().activeInHierarchy()) {
    dynamics_->addRigidBody(&rigid, kAllGroups, body.solids.empty() ? 0 : kAllGroups);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    body.inWorld = true;
  }
  body.dirty = false;
}

void BulletPhysics::syncBodyPose(BodyRecord& body) {
  if (!body.inWorld) return;
  const Transform& transform = body.component->transform();
  const Vector3 position = transform.position();
  const Quaternion rotation = transform.rotation();
  btRigidBody& rigid = *body.rigid;
  if (body.kinematic) {
    // Bullet derives the kinematic velocity from the pose of the last step to this one.
    rigid.setWorldTransform(bodyPose(body, position, rotation));
    dynamics_->updateSingleAabb(&rigid);
  } else if (position != body.position || rotation != body.rotation) {
    const btTransform pose = bodyPose(body, position, rotation);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    dynamics_->updateSingleAabb(&rigid);
    body.position = position;
    body.rotation = rotation;
  }
}

btTransform BulletPhysics::bodyPose(const BodyRecord& body, const Vector3& position, const Quaternion& rotation) const {
  return toBullet(position + rotation * body.centreOfMass, rotation);
}

}  // namespace engine
