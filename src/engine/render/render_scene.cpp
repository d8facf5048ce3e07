// The per-world render scene. The world has no list of components by kind, so the scene keeps its own:
// instance ids rise with every object made, so each look only visits the ids made since the last one.
#include "engine/render/render_scene.h"

#include <unordered_map>

#include "engine/mesh_shape.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_burst.h"
#include "engine/world.h"

namespace engine {
namespace {

std::unordered_map<const World*, RenderScene*>& scenes() {
  static std::unordered_map<const World*, RenderScene*> byWorld;
  return byWorld;
}

template <class T, class Found>
void take(Object& object, InstanceId id, Found& found) {
  if (auto* typed = dynamic_cast<T*>(&object)) {
    found.ids.push_back(id);
    found.items.push_back(typed);
  }
}

template <class Found>
void dropDestroyed(const World& world, Found& found) {
  size_t kept = 0;
  for (size_t i = 0; i < found.ids.size(); ++i) {
    if (!world.liveInstance(found.ids[i])) continue;
    found.ids[kept] = found.ids[i];
    found.items[kept] = found.items[i];
    ++kept;
  }
  found.ids.resize(kept);
  found.items.resize(kept);
}

}  // namespace

RenderScene::RenderScene(World& world) : world_(world) { scenes()[&world] = this; }

RenderScene::~RenderScene() { scenes().erase(&world_); }

RenderScene& RenderScene::of(World& world) {
  auto found = scenes().find(&world);
  if (found != scenes().end()) return *found->second;
  return static_cast<RenderScene&>(world.addSystem(std::make_unique<RenderScene>(world)));
}

void RenderScene::refresh() {
  // Everything made before the probe has a smaller id; everything made after it will be looked at next time.
  const Object probe;
  for (InstanceId id = scannedUpTo_ + 1; id < probe.instanceId(); ++id) {
    auto* object = static_cast<Object*>(world_.liveInstance(id));
    if (!object) continue;
    take<Camera>(*object, id, cameras_);
    take<Light>(*object, id, lights_);
    take<MeshShape>(*object, id, shapes_);
    take<ParticleBurst>(*object, id, bursts_);
  }
  scannedUpTo_ = probe.instanceId();
  if (!departed_) return;
  departed_ = false;
  dropDestroyed(world_, cameras_);
  dropDestroyed(world_, lights_);
  dropDestroyed(world_, shapes_);
  dropDestroyed(world_, bursts_);
}

void RenderScene::forget(Component&) { departed_ = true; }

const std::vector<Camera*>& RenderScene::cameras() {
  refresh();
  return cameras_.items;
}

const std::vector<Light*>& RenderScene::lights() {
  refresh();
  return lights_.items;
}

const std::vector<MeshShape*>& RenderScene::shapes() {
  refresh();
  return shapes_.items;
}

const std::vector<ParticleBurst*>& RenderScene::bursts() {
  refresh();
  return bursts_.items;
}

RenderSettings& RenderSettings::current() { return of(World::current()); }

RenderSettings& RenderSettings::of(World& world) { return RenderScene::of(world).settings; }

}  // namespace engine
