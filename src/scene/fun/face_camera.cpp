// Turning to the camera.
#include "scene/fun/face_camera.h"

#include "engine/transform.h"

namespace scene {

void FaceCamera::OnEnable() { face(); }

void FaceCamera::LateUpdate() { face(); }

void FaceCamera::face() { transform().setRotation(engine::fromEulerDegrees({0.0f, 180.0f, 0.0f})); }

}  // namespace scene
