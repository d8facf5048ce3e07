// The primitive meshes: closed, facing outward, and filling exactly the size a shape asks for.
#include "engine/render/primitive_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Primitive;
using engine::Vector3;

// Checks the generated primitive meshes by their geometry. A primitive and a size go through
// fitShape, which gives a recipe and a scale; buildMesh turns the recipe into vertices and
// indices, and a vertex reaches its final place when its position is multiplied by the scale. The
// winding test looks at the unscaled mesh, while the size and capsule tests apply the scale first,
// the former through fittedBounds.
struct Bounds {
  // Both corners start inverted, so the first vertex replaces them. A mesh without vertices would
  // leave max - min at -2e9, which no expected extent matches.
  Vector3 min{1e9f};
  Vector3 max{-1e9f};
};

// The mesh fitted to `size`, as the renderer stretches it.
Bounds fittedBounds(Primitive primitive, Vector3 size) {
  const engine::ShapeFit fit = engine::fitShape(primitive, size);
  Bounds bounds;
  for (const auto& vertex : engine::buildMesh(fit.recipe).vertices) {
    const Vector3 p = vertex.position * fit.scale;
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

const Primitive kAll[] = {Primitive::Box,      Primitive::Sphere, Primitive::Capsule,
                          Primitive::Cylinder, Primitive::Torus,  Primitive::Plane};

TEST(PrimitiveMesh, EveryTriangleWindsCounterClockwiseSeenFromOutsideAndNormalsAreUnitLength) {
  for (Primitive primitive : kAll) {
    const engine::MeshData mesh = engine::buildMesh(engine::fitShape(primitive, Vector3(1.0f, 2.0f, 1.0f)).recipe);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    int facing = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& a = mesh.vertices.at(mesh.indices[i]);
      const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
      const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
      const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
      // A triangle with no area has a zero cross product, and its dot product could never be above
      // 0, so it is passed over instead of failing the test.
      if (glm::length(face) < 1e-7f) continue;  // the rings that meet at a pole
      // The sum is not averaged or normalised because the test reads just the sign of the dot
      // product.
      const Vector3 outward = a.normal + b.normal + c.normal;
      EXPECT_GT(glm::dot(face, outward), 0.0f) << static_cast<int>(primitive) << " triangle " << i / 3;
      ++facing;
    }
    // Without this count a mesh made up of skipped triangles would pass unchecked.
    EXPECT_GT(facing, 0);
    for (const auto& vertex : mesh.vertices) EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
  }
}

TEST(PrimitiveMesh, AFittedShapeFillsItsSizeExactly) {
  struct Case {
    Primitive primitive;
    Vector3 size;
    // Differs from size for the plane alone: it is asked for a height of 7 and must stay flat at
    // 0.
    Vector3 extent;  // the full width, height and depth the fitted mesh covers
  };
  for (const Case& c : {
           Case{Primitive::Box, {4.0f, 0.3f, 1.2f}, {4.0f, 0.3f, 1.2f}},
           Case{Primitive::Sphere, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}},
           Case{Primitive::Capsule, {0.8f, 2.4f, 0.8f}, {0.8f, 2.4f, 0.8f}},
           Case{Primitive::Capsule, {1.0f, 1.03f, 1.0f}, {1.0f, 1.03f, 1.0f}},
           Case{Primitive::Capsule, {2.0f, 1.0f, 2.0f}, {2.0f, 1.0f, 2.0f}},
           Case{Primitive::Cylinder, {0.5f, 3.0f, 0.5f}, {0.5f, 3.0f, 0.5f}},
           Case{Primitive::Torus, {3.0f, 0.4f, 3.0f}, {3.0f, 0.4f, 3.0f}},
           Case{Primitive::Torus, {2.0f, 0.25f, 4.0f}, {2.0f, 0.25f, 4.0f}},
           Case{Primitive::Plane, {10.0f, 7.0f, 5.0f}, {10.0f, 0.0f, 5.0f}},
       }) {
    const Bounds bounds = fittedBounds(c.primitive, c.size);
    const Vector3 extent = bounds.max - bounds.min;
    const Vector3 centre = (bounds.max + bounds.min) * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(extent[axis], c.extent[axis], 1e-3f) << static_cast<int>(c.primitive) << " axis " << axis;
      EXPECT_NEAR(centre[axis], 0.0f, 1e-4f) << static_cast<int>(c.primitive) << " axis " << axis;
    }
  }
}

TEST(PrimitiveMesh, ACapsulesCapsStayRoundWhateverItsLength) {
  // Width 1, length 4: each cap is half a ball of radius 0.5 centred 1.5 from the middle, not a
  // stretched ball.
  const engine::ShapeFit fit = engine::fitShape(Primitive::Capsule, Vector3(1.0f, 4.0f, 1.0f));
  int capVertices = 0;
  for (const auto& vertex : engine::buildMesh(fit.recipe).vertices) {
    const Vector3 p = vertex.position * fit.scale;
    // The straight side ends at 4 / 2 - 0.5 = 1.5, so vertices up to there, the seam included, are
    // left out. A tip at y = 2 lies 0.5 from the cap centre at 1.5.
    if (std::abs(p.y) <= 1.5f) continue;
    const Vector3 capCentre(0.0f, p.y > 0.0f ? 1.5f : -1.5f, 0.0f);
    EXPECT_NEAR(glm::length(p - capCentre), 0.5f, 1e-3f);
    ++capVertices;
  }
  EXPECT_GT(capVertices, 0);
  // A recipe follows proportions, not absolute size: 1:2 and 1:4 need different meshes, while 1 x
  // 2 x 1 and 2 x 4 x 2 share one and leave the doubling to the scale.
  EXPECT_NE(engine::fitShape(Primitive::Capsule, Vector3(1.0f, 2.0f, 1.0f)).recipe,
            engine::fitShape(Primitive::Capsule, Vector3(1.0f, 4.0f, 1.0f)).recipe);
  EXPECT_EQ(engine::fitShape(Primitive::Capsule, Vector3(1.0f, 2.0f, 1.0f)).recipe,
            engine::fitShape(Primitive::Capsule, Vector3(2.0f, 4.0f, 2.0f)).recipe);
}

}  // namespace
