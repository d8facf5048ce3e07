// FlySawController: the fly saw, a flying board with a spinning blade in a jumper's descent. A jumper seen
// above it slows the world and zooms the camera out; at any contact time and camera go back to normal, the
// board plays its bounce and the saw goes a second later. Whether the contact was a landing or a hit is
// the jumper's to decide.
#pragma once

#include <optional>

#include "boosters/booster_links.h"
#include "engine/animation/animation.h"
#include "engine/behaviour.h"

namespace boosters {

class FlySawController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  static constexpr float kApproachRay = 15.0f;
  static constexpr float kEndDelay = 1.0f;
  // The board's bounce clip.
  static constexpr std::string_view kBounceClip = "Take 001";

  engine::Handle<engine::Animation> anim;  // (scene)
  std::optional<engine::RaycastHit> objectHit;
  engine::Handle<engine::Rigidbody> playerRB;
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<engine::Animator> playerAnim;
  bool isSlowDown = false;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  // A saw that goes before any contact (a new match, a saw passed by) takes its whirr with it.
  void OnDestroy() override;

 private:
  bool whirring_ = false;  // from the approach to the first contact
};

}  // namespace boosters
