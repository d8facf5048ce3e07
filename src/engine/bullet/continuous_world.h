// The Bullet dynamics world with continuous collision detection for compound bodies as well.
//
// Bullet sweeps a fast body's sphere along its step, and stops it at the first solid it would hit, only
// for convex shapes. A body of several colliders is a compound (so its colliders can be told apart), so
// this world does the same for compounds: a body that moves more than its CCD motion threshold in a step
// is swept with a sphere of its CCD swept-sphere radius and travels only as far as the hit allows.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

class ContinuousWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void integrateTransforms(btScalar timeStep) override;
};

}  // namespace engine
