// What one windowed frame costs: about forty shapes under fog, lit, at the portrait 540 × 960, drawn
// offscreen through the real renderer. Reported as the median of five runs.
#include <benchmark/benchmark.h>

#include "engine/gles/gl_texture.h"
#include "engine/gles/gles_renderer.h"
#include "engine/mesh_shape.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"
#include "engine/world.h"

namespace {

using engine::Primitive;
using engine::Vector3;

// All positions, colours and sizes are fixed, so each run draws the same scene. Along z the camera
// stands 18 to 42 units from the shapes, inside the fog's span of 10 to 45, so moving the camera
// or the fog distances changes what is measured.
void buildFogScene(engine::World& world) {
  auto& settings = engine::RenderSettings::of(world);
  settings.fog = true;
  settings.fogColor = {0.62f, 0.80f, 0.95f, 1.0f};
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 45.0f;
  engine::Materials::of(world).define("Paint", {{0.8f, 0.5f, 0.3f, 1.0f}, nullptr});

  engine::GameObject& eye = world.createObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().localPosition = {0.0f, 4.6f, -18.0f};
  eye.addComponent<engine::Camera>();
  world.createObject("Sun").addComponent<engine::Light>().transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});

  world.createObject("Ground").addComponent<engine::MeshShape>(Primitive::Plane, Vector3(200.0f, 0.0f, 200.0f),
                                                               "Paint");
  const Primitive kinds[] = {Primitive::Box, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder,
                             Primitive::Torus};
  // The index spreads over three axes: column by i % 8, height by i / 8 in whole numbers, depth by
  // i % 5. Shape 13 lands at x 3.5, y 3, z 18 and is a cylinder. The kind also follows i % 5, so
  // each depth row holds a single kind.
  for (int i = 0; i < 40; ++i) {
    engine::GameObject& object = world.createObject("Shape");
    object.transform().localPosition = {static_cast<float>(i % 8) * 2.5f - 9.0f,
                                        1.0f + static_cast<float>(i / 8) * 2.0f, static_cast<float>(i % 5) * 6.0f};
    object.addComponent<engine::MeshShape>(kinds[i % 5], Vector3(1.5f, 1.5f, 1.5f), "Paint");
  }
}

void BM_FogSceneFrame(benchmark::State& state) {
  auto window = engine::sdl::SdlWindow::open({.offscreen = true});
  if (!window) {
    state.SkipWithError("OpenGL ES 3 cannot be started offscreen");
    return;
  }
  // With vertical sync on, swap could wait for the display's refresh and that wait would count as
  // frame time.
  window->setVerticalSync(false);
  engine::Screen::setSize(window->drawableWidth(), window->drawableHeight());
  {
    // The window is declared outside this block, so the world and the renderer handed to it are
    // destroyed while the window still exists.
    engine::World world;
    engine::RenderScene::of(world);
    world.addSystem(std::make_unique<engine::gles::GlesRenderer>(world));
    buildFogScene(world);
    for (auto _ : state) {
      world.runFrame(1.0f / 60.0f);
      // Reading a pixel waits for the frame to be drawn, as the swap would on a real display.
      benchmark::DoNotOptimize(engine::gles::readFramebuffer(1, 1));
      window->swap();
    }
  }
}
BENCHMARK(BM_FogSceneFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
