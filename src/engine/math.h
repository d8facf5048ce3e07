// Vectors, quaternions and the Euler-angle convention of the scene (degrees, applied Z, then X, then Y).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// The rotation of Euler angles in degrees: roll about Z first, then pitch about X, then yaw about Y.
Quaternion fromEulerDegrees(const Vector3& degrees);
// The inverse of fromEulerDegrees, each angle in [0, 360).
Vector3 toEulerDegrees(const Quaternion& rotation);

inline Quaternion identityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

}  // namespace engine
