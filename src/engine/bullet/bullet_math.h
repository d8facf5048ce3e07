// Conversions between the scene's vectors and quaternions and Bullet's.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math.h"

namespace engine {

// Converts vectors, rotations and poses field by field in both directions, without changing axes
// or scale.
inline btVector3 toBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(toBullet(rotation), toBullet(position));
}

inline Vector3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The scene's quaternion constructor takes w first, Bullet's takes it last; swapping the order
// would silently give another rotation.
inline Quaternion fromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
