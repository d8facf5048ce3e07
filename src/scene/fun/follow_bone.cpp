// Finding the wearer's bone and taking its pose.
#include "scene/fun/follow_bone.h"

#include <string_view>

#include "engine/transform.h"

namespace scene {
namespace {

// Depth first below `under`, never entering `skipped` (the prop itself).
engine::GameObject* findBelow(engine::Transform& under, std::string_view name, const engine::Transform& skipped) {
  for (engine::Transform* child : under.children()) {
    if (child == &skipped) continue;
    if (child->gameObject().name == name) return &child->gameObject();
    if (engine::GameObject* found = findBelow(*child, name, skipped)) return found;
  }
  return nullptr;
}

}  // namespace

void FollowBone::OnEnable() { place(); }

void FollowBone::LateUpdate() { place(); }

void FollowBone::place() {
  // Looked for when first needed rather than when made: the prop's fields are set after it is added.
  for (engine::Transform* up = transform().parent(); up != nullptr && !bone_; up = up->parent()) {
    bone_ = findBelow(*up, boneName, transform());
  }
  engine::GameObject* bone = bone_.get();
  if (bone == nullptr) return;
  transform().setPosition(bone->transform().transformPoint(offset));
  transform().setRotation(bone->transform().rotation() * engine::fromEulerDegrees(eulerOffset));
}

}  // namespace scene
