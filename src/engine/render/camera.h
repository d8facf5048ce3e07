// The perspective camera the scene is seen through, and the projection the UI uses to place labels over
// the jumpers. The camera looks along its transform's forward (+z) with its up as the screen's up.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  using Component::Component;

  // Vertical field of view, in degrees.
  float fieldOfView = 60.0f;
  // Scene units in front of the camera between which anything is drawn.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // What the screen shows where nothing is drawn.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool enabled = true;

  // The first enabled camera on an active object tagged "MainCamera", else the first enabled camera on an
  // active object, in creation order; nullptr when there is none.
  static Camera* main();
  static Camera* mainIn(World& world);

  // The point in window pixels (origin at the bottom left); z is its distance in front of the camera in
  // scene units, negative behind it.
  Vector3 worldToScreenPoint(const Vector3& world) const;

  // The window's width over its height.
  float aspect() const;
  // From the scene into the camera's view space, which looks down its -z as OpenGL expects.
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
};

}  // namespace engine
