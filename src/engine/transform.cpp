// Transform arithmetic: the parent chain turns local values into world values and back.
#include "engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// A point is scaled first, then rotated, then moved, since the rightmost matrix applies first.
// Nothing is cached: each call climbs to the root, so a parent's change shows at once in its
// children.
Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                  glm::scale(Matrix4(1.0f), localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::transformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Needs a non-zero scale on each axis up the chain, as a zero leaves the matrix without an
// inverse.
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

Vector3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition) : localPosition; }

void Transform::setPosition(const Vector3& worldPosition) {
  localPosition = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::setRotation(const Quaternion& worldRotation) {
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
}

void Transform::translate(const Vector3& offset, Space space) {
  // A Self offset is rotated but not scaled: under a parent scaled by 2, an offset of length 1
  // moves one world unit, and localPosition changes by 0.5.
  setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(const Vector3& degrees, Space space) {
  const Quaternion turn = fromEulerDegrees(degrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    localRotation = localRotation * turn;
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // would make the object its own ancestor
  }
  // Read before parent_ changes, because both are worked out through the old parent. localScale is
  // not adjusted, so the world size can change.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal, so the index counts only the other siblings: in A, B, C, moving A
  // to 5 gives 2 and the order B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

}  // namespace engine
