// CameraScript: the main camera's behaviour. It keeps the camera at a fixed depth beside the see-saw,
// follows the height of the jumper whose turn it is, and eases the field of view between the normal
// value and a zoom value. Jumpers, boosters and fun acts switch its modes; it decides nothing itself.
#pragma once

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/render/camera.h"

namespace presentation {

class CameraScript : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The lowest the camera goes, so the see-saw and the ground stay in view (scene units).
  static constexpr float kMinimumHeight = 4.6f;
  // The camera's fixed depth: the side view of the see-saw.
  static constexpr float kDepth = -18.0f;
  // Fields of view (degrees): the normal view, close on a fun act, wide on a booster's approach.
  static constexpr float kZoomNormal = 60.0f;
  static constexpr float kZoomIn = 40.0f;
  static constexpr float kZoomOut = 75.0f;

  engine::Handle<engine::GameObject> target;  // the jumper followed; set by the jumpers at each jump
  float followingYOffset = 2.0f;              // added to the target's height
  bool isFollowing = true;
  bool isZooming = false;
  engine::Handle<engine::Camera> gameCamera;
  float zoom = 60.0f;    // degrees, while zooming
  float normal = 60.0f;  // degrees, otherwise
  float smooth = 3.0f;   // easing rate, per second

  void Update() override;
  void FixedUpdate() override;

  void SwitchToNormal();
  void SwitchToZoomIn();
  void SwitchToZoomOut();
};

}  // namespace presentation
