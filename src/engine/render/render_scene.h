// What the renderer draws from, kept per world: the render settings, the materials, and the world's
// cameras, lights, shapes and particle bursts in creation order. The world owns it as one of its systems.
#pragma once

#include <vector>

#include "engine/frame_system.h"
#include "engine/handle.h"
#include "engine/render/materials.h"
#include "engine/render/render_settings.h"

namespace engine {

class World;
class Camera;
class Light;
class MeshShape;
class ParticleBurst;

class RenderScene : public FrameSystem {
 public:
  explicit RenderScene(World& world);
  ~RenderScene() override;
  RenderScene(const RenderScene&) = delete;
  RenderScene& operator=(const RenderScene&) = delete;

  // The world's render scene, made on first use. Make it before the first frame (the app does): the world
  // cannot take a new system while it is calling its systems.
  static RenderScene& of(World& world);

  RenderSettings settings;
  Materials materials;

  // Something was destroyed: the next look drops what of it the lists hold.
  void forget(Component& component) override;

  // Live components of each kind, in creation order, active or not.
  const std::vector<Camera*>& cameras();
  const std::vector<Light*>& lights();
  const std::vector<MeshShape*>& shapes();
  const std::vector<ParticleBurst*>& bursts();

 private:
  template <class T>
  struct Found {
    std::vector<InstanceId> ids;
    std::vector<T*> items;
  };

  // Takes in the components created since the last look and drops the destroyed ones.
  void refresh();

  World& world_;
  // Instance ids are handed out in creation order; every id up to this one has been looked at.
  InstanceId scannedUpTo_ = 0;
  // Whether a component has been destroyed since the lists were last cleaned; looks come many times a
  // frame (every pinned label asks for the camera), destructions seldom.
  bool departed_ = false;
  Found<Camera> cameras_;
  Found<Light> lights_;
  Found<MeshShape> shapes_;
  Found<ParticleBurst> bursts_;
};

}  // namespace engine
