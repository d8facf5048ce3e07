// A world with the scenery built in it, and the systems it needs: input, the UI (drawn into a recording
// painter, so the sky canvas's drawing can be read) and animation for the crowd.
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/animation_system.h"
#include "engine/files.h"
#include "engine/input/input.h"
#include "engine/null/recording_ui_painter.h"
#include "engine/render/render_scene.h"
#include "engine/ui/ui_system.h"
#include "scene/scenery/environment_scene.h"
#include "support/test_world.h"

namespace scene_testing {

// Declared before the world's fixture, so the painter outlives the world that draws with it.
struct Painter {
  engine::RecordingUiPainter painter;
};

class EnvironmentTest : public Painter, public testing_support::WorldTest {
 protected:
  EnvironmentTest() {
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    engine::RenderScene::of(world);
    engine::Input::install(world, nullptr);
    ui = &engine::installUi(world, &painter, nullptr);
    engine::installAnimation(world);
  }

  void build() { parts = scene::buildEnvironment(world); }

  engine::UiSystem* ui = nullptr;
  scene::EnvironmentParts parts;
};

}  // namespace scene_testing
