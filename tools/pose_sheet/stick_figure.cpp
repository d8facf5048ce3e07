// Turning the rig's shapes into painted strokes, sorted far to near along the camera's view (+z).
#include "stick_figure.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/mesh_shape.h"
#include "scene/jumpers/acrobat_rig.h"

namespace pose_sheet {
namespace {

using drawing::Rgb;
using drawing::shade;

using engine::Vector3;

struct Stroke {
  Vector3 from;  // world points
  Vector3 to;
  float radius;  // scene units
  Rgb color;
  bool head;
  Vector3 facing;  // a head's forward direction, world
};

Rgb materialColor(const std::string& material) {
  if (material == scene::kSkinMaterial) return {236, 184, 146};
  if (material == scene::kShoeMaterial) return {70, 62, 58};
  return {52, 104, 196};
}

Stroke strokeOf(const engine::MeshShape& shape) {
  const engine::Transform& transform = shape.transform();
  Stroke stroke{};
  stroke.color = materialColor(shape.material);
  if (shape.primitive == engine::Primitive::Sphere) {
    stroke.head = true;
    stroke.from = stroke.to = transform.transformPoint(shape.center);
    stroke.radius = std::max({shape.size.x, shape.size.y, shape.size.z}) / 2.0f;
    stroke.facing = transform.rotation() * Vector3(0, 0, 1);
    return stroke;
  }
  // Along the longest side, as thick as the thinnest: a capsule's own shape, a box's best line.
  int axis = 0;
  for (int i = 1; i < 3; ++i) {
    if (shape.size[i] > shape.size[axis]) axis = i;
  }
  float thinnest = shape.size[(axis + 1) % 3];
  thinnest = std::min(thinnest, shape.size[(axis + 2) % 3]);
  stroke.radius = thinnest / 2.0f;
  Vector3 half(0.0f);
  half[axis] = std::max(0.0f, shape.size[axis] / 2.0f - stroke.radius);
  stroke.from = transform.transformPoint(shape.center - half);
  stroke.to = transform.transformPoint(shape.center + half);
  return stroke;
}

}  // namespace

void drawStickFigure(drawing::Image& image, engine::GameObject& root, const SideView& view) {
  std::vector<Stroke> strokes;
  for (const engine::MeshShape* shape : root.getComponentsInChildren<engine::MeshShape>()) {
    if (shape->visible) strokes.push_back(strokeOf(*shape));
  }
  const float rootDepth = root.transform().position().z;
  auto depth = [](const Stroke& stroke) { return (stroke.from.z + stroke.to.z) / 2.0f; };
  std::stable_sort(strokes.begin(), strokes.end(),
                   [&](const Stroke& a, const Stroke& b) { return depth(a) > depth(b); });

  auto px = [&](const Vector3& p) { return view.originX + p.x * view.pixelsPerUnit; };
  auto py = [&](const Vector3& p) { return view.originY - p.y * view.pixelsPerUnit; };
  for (const Stroke& stroke : strokes) {
    // Nearer than the root's centre line is brighter, farther darker: left and right limbs stay apart.
    const float light = std::clamp(0.9f - (depth(stroke) - rootDepth) * 1.6f, 0.5f, 1.15f);
    const Rgb fill = shade(stroke.color, light);
    const float radius = std::max(1.5f, stroke.radius * view.pixelsPerUnit);
    image.fillCapsule(px(stroke.from), py(stroke.from), px(stroke.to), py(stroke.to), radius + 1.0f,
                      shade(fill, 0.45f));
    image.fillCapsule(px(stroke.from), py(stroke.from), px(stroke.to), py(stroke.to), radius, fill);
    // The eye shows which way the head faces; from behind there is none.
    if (stroke.head && stroke.facing.z < 0.5f) {
      const Vector3 eye = stroke.from + stroke.facing * (stroke.radius * 0.6f) + Vector3(0, stroke.radius * 0.15f, 0);
      image.fillDisc(px(eye), py(eye), std::max(1.5f, radius * 0.22f), {30, 30, 40});
    }
  }
}

}  // namespace pose_sheet
