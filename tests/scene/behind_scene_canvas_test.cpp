// Canvases behind the scene (the sky): drawn in their own pass, which fills what the window's 3D pass
// leaves open around its opaque shapes, kept as a picture while it does not change, and never in the way
// of the finger.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

#include "engine/gles/gl_texture.h"
#include "engine/gles/gles_renderer.h"
#include "engine/gles/gles_ui_painter.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/mesh_shape.h"
#include "engine/null/recording_ui_painter.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::GameObject;

// Tests canvases marked behindScene at two levels. The first fixture builds a UI on a recording
// painter and checks which quads each pass draws, in what order, and which button gets the finger.
// The second renders real frames offscreen: the renderer calls the drawBehindScene hook with the
// camera's background, the hook queues quads and flushes them as a backdrop, and the tests read
// the framebuffer back. The UI or the renderer has to be in the world before frames run.
struct Painter {
  engine::RecordingUiPainter painter;
};

// Painter comes first among the bases, so it is built before the world and destroyed after it; the
// UI installed in that world is given a pointer to it.
class BehindSceneCanvasTest : public Painter, public testing_support::WorldTest {
 protected:
  void install(std::unique_ptr<engine::InputSource> finger = nullptr) {
    engine::Input::install(world, std::move(finger));
    ui = &engine::installUi(world, &painter, nullptr);
  }

  // A canvas with one full-canvas image of the given colour; returns the image's object.
  GameObject& canvasWith(const char* name, bool behindScene, Color color, int order = 0) {
    GameObject& root = world.createObject(name);
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.behindScene = behindScene;
    canvas.sortingOrder = order;
    GameObject& piece = world.createObject(std::string(name) + " Image", &root);
    auto& rect = piece.addComponent<engine::UiRect>();
    // Anchors at opposite corners with no extra size stretch the image over the whole canvas, so
    // canvases made here overlap fully.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    piece.addComponent<engine::Image>().color = color;
    return piece;
  }

  engine::UiSystem* ui = nullptr;
};

TEST_F(BehindSceneCanvasTest, EachPassDrawsOnlyItsOwnSideOfTheSceneAndTheSkyKeepsItsOrder) {
  install();
  canvasWith("Interface", false, {0.1f, 0.0f, 0.0f, 1.0f});
  canvasWith("Far Sky", true, {0.2f, 0.0f, 0.0f, 1.0f});
  canvasWith("Near Sky", true, {0.3f, 0.0f, 0.0f, 1.0f}, 1);
  canvasWith("Under Sky", true, {0.4f, 0.0f, 0.0f, 1.0f}, -1);

  ui->renderBehindScene();
  // The red values name the canvases: order -1 gives 0.4, order 0 gives 0.2 and order 1 gives 0.3,
  // which differs from the order of creation.
  ASSERT_EQ(painter.quads().size(), 3u);
  EXPECT_FLOAT_EQ(painter.quads()[0].color.r, 0.4f);
  EXPECT_FLOAT_EQ(painter.quads()[1].color.r, 0.2f);
  EXPECT_FLOAT_EQ(painter.quads()[2].color.r, 0.3f);

  // The recorder is emptied so that the count below covers the second pass alone, not 3 + 1 quads.
  painter.clearQuads();
  ui->render();
  ASSERT_EQ(painter.quads().size(), 1u);
  EXPECT_FLOAT_EQ(painter.quads()[0].color.r, 0.1f);
}

TEST_F(BehindSceneCanvasTest, AControlBehindTheSceneIsNeverPressedAndHidesNothingFromTheFinger) {
  auto finger = std::make_unique<engine::ScriptedInput>();
  // Two taps, at 0.05 to 0.1 s and 0.2 to 0.25 s. The 20 frames run below have to reach past the
  // last release; at 60 frames a second they last 0.33 s.
  finger->press(0.05).release(0.1).press(0.2).release(0.25);
  install(std::move(finger));
  // A button in the sky and one on the interface over the same spot, the interface's lower in order: were
  // the sky in the finger's way, its button would take both presses.
  GameObject& skyButton = canvasWith("Sky", true, {1, 1, 1, 1});
  int skyClicks = 0;
  skyButton.addComponent<engine::Button>().onClick.add([&] { ++skyClicks; });
  GameObject& uiButton = canvasWith("Interface", false, {1, 1, 1, 1}, -5);
  int uiClicks = 0;
  uiButton.addComponent<engine::Button>().onClick.add([&] { ++uiClicks; });
  runFrames(20);
  EXPECT_EQ(skyClicks, 0);
  EXPECT_EQ(uiClicks, 2);
}

// The 3D pass with a hook behind the scene, offscreen: needs OpenGL ES 3 through SDL's offscreen driver.
class BehindScenePassTest : public testing_support::WorldTest {
 protected:
  static constexpr int kSize = 64;
  // One window, and with it one OpenGL context, serves the whole suite. release hands ownership to
  // the static pointer, which TearDownTestSuite deletes; when opening fails it stays null and
  // SetUp skips the tests.
  static void SetUpTestSuite() {
    window_ = engine::sdl::SdlWindow::open({"Behind the scene", kSize, kSize, true}).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    if (!window_) GTEST_SKIP() << "OpenGL ES 3 cannot be started offscreen here";
    engine::Screen::setSize(kSize, kSize);
  }
  // The screen size is shared beyond this fixture, so the default is put back for the tests that
  // follow. GoogleTest calls TearDown after a skipped SetUp too.
  void TearDown() override { engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  static inline engine::sdl::SdlWindow* window_ = nullptr;
};

TEST_F(BehindScenePassTest, WhatIsDrawnBehindTheSceneShowsAroundTheShapesAndNeverOverThem) {
  engine::gles::GlesUiPainter painter;
  GameObject& eye = world.createObject("Main Camera");
  eye.tag = "MainCamera";
  // Black here and blue in the hook, so a corner pixel tells the sky from a merely cleared window.
  eye.addComponent<engine::Camera>().backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
  world.createObject("Sun").addComponent<engine::Light>().color = {1.0f, 1.0f, 1.0f, 1.0f};
  engine::RenderSettings::of(world).ambientLight = {0.0f, 0.0f, 0.0f, 1.0f};
  engine::Materials::of(world).define("Red", {{1.0f, 0.0f, 0.0f, 1.0f}, nullptr});
  GameObject& box = world.createObject("Box");
  box.transform().localPosition = {0.0f, 0.0f, 6.0f};
  box.addComponent<engine::MeshShape>(engine::Primitive::Box, engine::Vector3(2.0f), "Red");

  auto renderer = std::make_unique<engine::gles::GlesRenderer>(world);
  renderer->drawBehindScene = [&painter](const engine::Color& background) {
    // A sky-blue quad over the whole window, as the sky canvas would draw.
    painter.drawQuad({{0.0f, 0.0f}, {kSize, kSize}, {0.0f, 0.0f, 1.0f, 1.0f}});
    painter.flushBackdrop(kSize, kSize, background);
  };
  world.addSystem(std::move(renderer));
  runFrames(1);

  const engine::Picture frame = engine::gles::readFramebuffer(kSize, kSize);
  // Four bytes a pixel: the middle, 32 and 32, starts at (32 * 64 + 32) * 4 = 8320. The pointer is
  // valid as long as frame lives.
  auto pixel = [&](int x, int y) { return &frame.rgba[(static_cast<size_t>(y) * kSize + x) * 4]; };
  const std::uint8_t* middle = pixel(kSize / 2, kSize / 2);
  EXPECT_GT(middle[0], 200) << "the box lies over the sky";
  EXPECT_LT(middle[2], 40);
  const std::uint8_t* corner = pixel(2, 2);
  EXPECT_LT(corner[0], 40);
  EXPECT_GT(corner[2], 200) << "the sky, not the clear colour, around the box";
}

TEST_F(BehindScenePassTest, TheKeptSkyIsPaintedAgainWhenItsQuadsOrTheBackgroundChange) {
  engine::gles::GlesUiPainter painter;
  GameObject& eye = world.createObject("Main Camera");
  eye.tag = "MainCamera";
  auto& camera = eye.addComponent<engine::Camera>();
  camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
  // The sky: one quad over the left half; its colour changes between frames, and later it goes.
  Color sky{0.0f, 0.0f, 1.0f, 1.0f};
  bool skyShown = true;
  auto renderer = std::make_unique<engine::gles::GlesRenderer>(world);
  // Captures by reference, so a test step changes sky or skyShown and the next frame picks it up.
  renderer->drawBehindScene = [&](const engine::Color& background) {
    if (skyShown) painter.drawQuad({{0.0f, 0.0f}, {kSize / 2.0f, kSize}, sky});
    // Called with no quads queued too, since the background must still fill the window once the
    // sky is gone.
    painter.flushBackdrop(kSize, kSize, background);
  };
  world.addSystem(std::move(renderer));
  auto leftAndRight = [&] {
    runFrames(1);
    const engine::Picture frame = engine::gles::readFramebuffer(kSize, kSize);
    // Row 32, sampled 4 pixels in from either side: columns 4 and 60 lie well inside their halves,
    // which meet at 32.
    const size_t row = static_cast<size_t>(kSize / 2) * kSize;
    const std::uint8_t* left = &frame.rgba[(row + 4) * 4];
    const std::uint8_t* right = &frame.rgba[(row + kSize - 4) * 4];
    return std::pair{Color{left[0] / 255.0f, left[1] / 255.0f, left[2] / 255.0f, 1.0f},
                     Color{right[0] / 255.0f, right[1] / 255.0f, right[2] / 255.0f, 1.0f}};
  };
  auto expectColor = [](const Color& seen, const Color& expected, const char* what) {
    EXPECT_NEAR(seen.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(seen.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(seen.b, expected.b, 0.02f) << what;
  };

  auto [left, right] = leftAndRight();
  expectColor(left, sky, "the sky");
  expectColor(right, {0.0f, 0.0f, 0.0f, 1.0f}, "the background beside it");
  // Nothing changed since the last frame, so this one covers the reuse of the kept picture.
  std::tie(left, right) = leftAndRight();
  expectColor(left, sky, "the kept sky, the frame after");

  sky = {0.0f, 1.0f, 0.0f, 1.0f};
  std::tie(left, right) = leftAndRight();
  expectColor(left, sky, "the sky after its colour changed");

  // The quad stays the same here, so a kept picture compared by its quads alone would still show
  // black on the right.
  camera.backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
  std::tie(left, right) = leftAndRight();
  expectColor(right, {1.0f, 0.0f, 0.0f, 1.0f}, "the background after it changed");

  skyShown = false;
  std::tie(left, right) = leftAndRight();
  expectColor(left, {1.0f, 0.0f, 0.0f, 1.0f}, "the background where the sky was");
}

}  // namespace
