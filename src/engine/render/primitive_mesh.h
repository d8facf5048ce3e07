// The triangle meshes of the primitive shapes, built once per kind and stretched to each shape's size.
// Capsules and tori cannot be stretched without distorting their round parts, so each length-to-width
// (or tube-to-ring) proportion, rounded to a step, gets its own unit mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/mesh_shape.h"

namespace engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;  // unit length, pointing out of the shape
  Vector2 uv;      // 0 to 1 across each face or around the shape
};

// Triangles wind counter-clockwise seen from outside, in the scene's own axes.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Which unit mesh: the primitive and, for capsules and tori, the proportion step.
struct MeshRecipe {
  Primitive primitive = Primitive::Box;
  int proportion = 0;
  bool operator==(const MeshRecipe&) const = default;
};

// A unit mesh and the scale that stretches it to fill a shape's size.
struct ShapeFit {
  MeshRecipe recipe;
  Vector3 scale;
};

ShapeFit fitShape(Primitive primitive, const Vector3& size);
MeshData buildMesh(const MeshRecipe& recipe);

}  // namespace engine
