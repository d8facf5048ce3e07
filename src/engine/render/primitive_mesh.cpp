// Building the primitive meshes. Round shapes are surfaces of revolution about y: a profile in the
// (radius, height) plane, walked from top to bottom with the outside on its right, swept around the axis.
#include "engine/render/primitive_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kAround = 32;            // segments around the axis of round shapes
constexpr int kArc = 16;               // segments along a half circle of a profile
constexpr float kCapsuleStep = 0.05f;  // length-to-width proportions are rounded to this
constexpr float kTorusStep = 0.01f;    // tube-to-width proportions are rounded to this
constexpr int kLongestCapsule = 400;   // in steps: twenty widths long
constexpr int kThinnestTube = 1;
constexpr int kThickestTube = 50;  // a tube half the ring's width fills the hole

struct ProfilePoint {
  float radius;
  float height;
  Vector2 normal;  // (outward from the axis, up)
  float v;         // texture coordinate along the profile, 0 at the top
};

void addRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const ProfilePoint& p : profile) {
    for (int j = 0; j <= kAround; ++j) {
      const float u = static_cast<float>(j) / kAround;
      const float c = std::cos(u * 2.0f * kPi);
      const float s = std::sin(u * 2.0f * kPi);
      mesh.vertices.push_back({{p.radius * c, p.height, p.radius * s},
                               glm::normalize(Vector3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                               {u, p.v}});
    }
  }
  const std::uint32_t row = kAround + 1;
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
    for (std::uint32_t j = 0; j < kAround; ++j) {
      const std::uint32_t a = first + i * row + j;
      const std::uint32_t below = a + row;
      mesh.indices.insert(mesh.indices.end(), {a, a + 1, below, a + 1, below + 1, below});
    }
  }
}

// A half circle of radius r centred on the axis at height `centre`, from its top (upper = true) or
// from its equator down to its bottom, as part of a profile.
void addArc(std::vector<ProfilePoint>& profile, float r, float centre, bool upper, float vFrom, float vTo) {
  for (int i = 0; i <= kArc / 2; ++i) {
    const float t = static_cast<float>(i) / (kArc / 2);
    const float angle = (upper ? t : 1.0f + t) * kPi / 2.0f;  // 0 at the top, pi at the bottom
    const Vector2 n(std::sin(angle), std::cos(angle));
    profile.push_back({r * n.x, centre + r * n.y, n, vFrom + (vTo - vFrom) * t});
  }
}

MeshData sphere() {
  std::vector<ProfilePoint> profile;
  addArc(profile, 0.5f, 0.0f, true, 0.0f, 0.5f);
  addArc(profile, 0.5f, 0.0f, false, 0.5f, 1.0f);
  MeshData mesh;
  addRevolution(mesh, profile);
  return mesh;
}

MeshData capsule(float length) {
  // Radius 0.5, `length` from tip to tip; the straight part joins the two half balls without a seam.
  const float straight = (length - 1.0f) / 2.0f;
  std::vector<ProfilePoint> profile;
  addArc(profile, 0.5f, straight, true, 0.0f, 0.25f);
  addArc(profile, 0.5f, -straight, false, 0.75f, 1.0f);
  MeshData mesh;
  addRevolution(mesh, profile);
  return mesh;
}

MeshData cylinder() {
  MeshData mesh;
  addRevolution(mesh, {{0.0f, 0.5f, {0, 1}, 0.0f}, {0.5f, 0.5f, {0, 1}, 0.2f}});
  addRevolution(mesh, {{0.5f, 0.5f, {1, 0}, 0.2f}, {0.5f, -0.5f, {1, 0}, 0.8f}});
  addRevolution(mesh, {{0.5f, -0.5f, {0, -1}, 0.8f}, {0.0f, -0.5f, {0, -1}, 1.0f}});
  return mesh;
}

MeshData torus(float tube) {
  // Outer radius 0.5; the tube's radius is `tube`, its centre line runs at 0.5 - tube from the axis.
  const float ring = 0.5f - tube;
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= 2 * kArc; ++i) {
    const float t = static_cast<float>(i) / (2 * kArc);
    const Vector2 n(std::sin(t * 2.0f * kPi), std::cos(t * 2.0f * kPi));
    profile.push_back({ring + tube * n.x, tube * n.y, n, t});
  }
  MeshData mesh;
  addRevolution(mesh, profile);
  return mesh;
}

// One flat face of the unit cube (or the plane): centre at normal / 2, spanned by `across` and `upward`,
// whose cross product is the normal, so the corners below run counter-clockwise seen from outside.
void addFace(MeshData& mesh, Vector3 normal, Vector3 across, Vector3 upward, float offset) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& c : corners) {
    const Vector3 position = normal * offset + across * (c.x - 0.5f) + upward * (c.y - 0.5f);
    mesh.vertices.push_back({position, normal, {c.x, 1.0f - c.y}});
  }
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

MeshData box() {
  MeshData mesh;
  addFace(mesh, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f);
  addFace(mesh, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.5f);
  addFace(mesh, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 0.5f);
  addFace(mesh, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 0.5f);
  addFace(mesh, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 0.5f);
  addFace(mesh, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 0.5f);
  return mesh;
}

MeshData plane() {
  MeshData mesh;
  addFace(mesh, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 0.0f);
  return mesh;
}

}  // namespace

ShapeFit fitShape(Primitive primitive, const Vector3& size) {
  const float width = (size.x + size.z) / 2.0f;
  switch (primitive) {
    case Primitive::Capsule: {
      // Shorter than wide it is a squashed ball: the shortest capsule mesh is a ball.
      const float proportion = width > 0.0f ? size.y / width : 1.0f;
      const int steps = std::clamp(static_cast<int>(std::lround(proportion / kCapsuleStep)),
                                   static_cast<int>(std::lround(1.0f / kCapsuleStep)), kLongestCapsule);
      const float length = steps * kCapsuleStep;
      return {{primitive, steps}, {size.x, size.y / length, size.z}};
    }
    case Primitive::Torus: {
      const float proportion = width > 0.0f ? size.y / width : kThinnestTube * kTorusStep;
      const int steps =
          std::clamp(static_cast<int>(std::lround(proportion / kTorusStep)), kThinnestTube, kThickestTube);
      const float thickness = steps * kTorusStep;
      return {{primitive, steps}, {size.x, size.y / thickness, size.z}};
    }
    case Primitive::Plane:
      return {{primitive, 0}, {size.x, 1.0f, size.z}};
    case Primitive::Box:
    case Primitive::Sphere:
    case Primitive::Cylinder:
      break;
  }
  return {{primitive, 0}, size};
}

MeshData buildMesh(const MeshRecipe& recipe) {
  switch (recipe.primitive) {
    case Primitive::Box:
      return box();
    case Primitive::Sphere:
      return sphere();
    case Primitive::Capsule:
      return capsule(std::max(recipe.proportion, 1) * kCapsuleStep);
    case Primitive::Cylinder:
      return cylinder();
    case Primitive::Torus:
      return torus(std::clamp(recipe.proportion, kThinnestTube, kThickestTube) * kTorusStep / 2.0f);
    case Primitive::Plane:
      return plane();
  }
  return box();
}

}  // namespace engine
