// FollowBone: keeps a fun prop on a bone of the jumper that wears it (a hat on the head, a cape and wings on
// the chest, a wand in the hand), at a fixed pose in the bone's frame, however the act's clip moves the
// bone. The prop stays where the act put it in the hierarchy, so hiding or destroying its root takes it
// away; only its pose is taken from the bone, after each frame's animation.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace scene {

class FollowBone : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // A bone of the acrobat rig (kAcrobatBones), looked for under the nearest ancestor that has one of that
  // name, outside this prop: the jumper the prop was put on.
  std::string boneName;
  engine::Vector3 offset{0.0f};       // scene units, in the bone's frame
  engine::Vector3 eulerOffset{0.0f};  // degrees, turning the prop in the bone's frame

  // Placed at once too: a prop made in the middle of a frame is drawn on its bone in that frame.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void place();

  engine::Handle<engine::GameObject> bone_;
};

}  // namespace scene
