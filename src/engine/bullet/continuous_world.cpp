// Swept-sphere clamping of compound bodies, in the manner of Bullet's own for convex ones.
#include "engine/bullet/continuous_world.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

// The nearest solid the sweep meets, other than the body itself and what the body may not collide with;
// a surface the body moves away from is no hit.
class FirstObstacle : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  FirstObstacle(btCollisionObject& body, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
                btDispatcher& dispatcher, btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to),
        body_(body),
        pairs_(pairs),
        dispatcher_(dispatcher),
        allowedPenetration_(allowedPenetration) {
    m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
    m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (other == &body_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
    if (!pairs_.needsBroadphaseCollision(proxy, body_.getBroadphaseHandle())) return false;
    return dispatcher_.needsResponse(&body_, other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    if (result.m_hitCollisionObject == &body_ || !result.m_hitCollisionObject->hasContactResponse()) return 1.0f;
    const btVector3 motion = m_convexToWorld - m_convexFromWorld;
    if (result.m_hitNormalLocal.dot(motion) >= -allowedPenetration_) return 1.0f;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  btCollisionObject& body_;
  btOverlappingPairCache& pairs_;
  btDispatcher& dispatcher_;
  btScalar allowedPenetration_;
};

}  // namespace

void ContinuousWorld::integrateTransforms(btScalar timeStep) {
  // A clamped body integrates this step with its velocity scaled to the free fraction of the motion, and
  // gets its full velocity back afterwards, so that the contact solver meets it at the next step.
  std::vector<std::pair<btRigidBody*, btVector3>> clamped;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    if (body.isStaticOrKinematicObject() || body.getCollisionShape()->isConvex()) continue;
    const btScalar threshold = body.getCcdSquareMotionThreshold();
    if (threshold == 0 || !body.getBroadphaseHandle()) continue;
    btTransform predicted;
    body.predictIntegratedTransform(timeStep, predicted);
    const btScalar motion = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
    if (motion <= threshold) continue;

    btSphereShape sphere(body.getCcdSweptSphereRadius());
    FirstObstacle obstacle(body, body.getWorldTransform().getOrigin(), predicted.getOrigin(),
                           *getBroadphase()->getOverlappingPairCache(), *getDispatcher(),
                           getDispatchInfo().m_allowedCcdPenetration);
    btTransform sweptTo = predicted;
    sweptTo.setBasis(body.getWorldTransform().getBasis());
    convexSweepTest(&sphere, body.getWorldTransform(), sweptTo, obstacle);
    if (obstacle.hasHit() && obstacle.m_closestHitFraction < 1.0f) {
      clamped.emplace_back(&body, body.getLinearVelocity());
      body.setLinearVelocity(body.getLinearVelocity() * obstacle.m_closestHitFraction);
    }
  }
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
  for (auto& [body, velocity] : clamped) body->setLinearVelocity(velocity);
}

}  // namespace engine
