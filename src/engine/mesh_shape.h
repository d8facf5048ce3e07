// What the renderer draws for a scene object: one primitive shape with a material, in the object's own frame.
// Data only; the renderer reads it every frame, so changing a field changes the next picture.
#pragma once

#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Torus, Plane };

// The shape fills the box `size` (full extents along the object's local x, y, z, in scene units, before the
// object's scale) centred on `center`:
// - Box: that box. Sphere: the ellipsoid touching its faces (a ball when all three sizes agree).
// - Capsule, Cylinder: along local y, size.y the whole length (a capsule's caps included), size.x and
//   size.z the width and depth.
// - Torus: the ring lies in the local x-z plane, size.x and size.z the outer width and depth, size.y the
//   tube's thickness.
// - Plane: the x-z rectangle, facing +y; size.y is not used.
class MeshShape : public Component {
 public:
  MeshShape(GameObject& owner, Primitive primitive, Vector3 size, std::string material, Vector3 center = Vector3(0.0f))
      : Component(owner), primitive(primitive), size(size), center(center), material(std::move(material)) {}

  Primitive primitive;
  Vector3 size;
  Vector3 center;
  // A material name the renderer looks up (colour, optional texture).
  std::string material;
  // Hidden shapes are kept but not drawn (a jumper's body during some fun acts).
  bool visible = true;
};

}  // namespace engine
