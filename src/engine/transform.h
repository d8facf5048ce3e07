// Where a scene object is: local position, rotation and scale under an optional parent, and its children.
#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vector3 localPosition{0.0f, 0.0f, 0.0f};
  Quaternion localRotation = identityRotation();
  Vector3 localScale{1.0f, 1.0f, 1.0f};

  Vector3 position() const;
  void setPosition(const Vector3& worldPosition);
  Quaternion rotation() const;
  void setRotation(const Quaternion& worldRotation);

  Vector3 localEulerAngles() const { return toEulerDegrees(localRotation); }
  void setLocalEulerAngles(const Vector3& degrees) { localRotation = fromEulerDegrees(degrees); }
  Vector3 eulerAngles() const { return toEulerDegrees(rotation()); }
  void setEulerAngles(const Vector3& degrees) { setRotation(fromEulerDegrees(degrees)); }

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  // Moves by an offset, measured along the object's own axes (Self) or the world's.
  void translate(const Vector3& offset, Space space = Space::Self);
  // Turns by Euler angles in degrees about the object's own axes (Self) or the world's.
  void rotate(const Vector3& degrees, Space space = Space::Self);

  Matrix4 localToWorldMatrix() const;
  Vector3 transformPoint(const Vector3& local) const;
  Vector3 inverseTransformPoint(const Vector3& world) const;

  Transform* parent() const { return parent_; }
  // Re-parents (nullptr: to the scene root), keeping the world pose unless told otherwise.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();

  int childCount() const { return static_cast<int>(children_.size()); }
  // The i-th child in sibling order; nullptr past the end.
  Transform* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  const std::vector<Transform*>& children() const { return children_; }

 private:
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
