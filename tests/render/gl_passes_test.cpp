// The window's two passes drawn offscreen and read back: what the UI fill shows, the order of quads, and
// how shapes are lit and fogged. Needs OpenGL ES 3 through SDL's offscreen driver (no display).
#include <gtest/gtest.h>

#include <memory>

#include "engine/gles/gl_texture.h"
#include "engine/gles/gles_renderer.h"
#include "engine/gles/gles_ui_painter.h"
#include "engine/mesh_shape.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/sdl/sdl_window.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::FillMethod;
using engine::Vector3;

// Draws UI quads through GlesUiPainter, or world shapes through GlesRenderer, into an offscreen
// 100 × 100 window and compares the pixels read back with expected colours. One window, and with
// it the GL context, serves the whole suite, while the painter, the world and the picture belong
// to a single test. drawUi and renderFrame draw and then empty picture_; the first pixel call
// after that reads the framebuffer, so a test has to draw before it probes. Where the window
// cannot be opened, the tests are skipped.
constexpr int kSize = 100;

struct Rgb {
  int r, g, b;
};

class GlPassesTest : public testing_support::WorldTest {
 protected:
  // release() hands ownership to the raw static pointer, so TearDownTestSuite has to delete it. A
  // null result is kept and makes SetUp skip each test.
  static void SetUpTestSuite() { window_ = engine::sdl::SdlWindow::open({"GL passes", kSize, kSize, true}).release(); }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }

  void SetUp() override {
    // Skipping returns from SetUp before the painter exists, and the test body does not run.
    // TearDown still does, which is fine with an empty painter_.
    if (!window_) GTEST_SKIP() << "OpenGL ES 3 cannot be started offscreen here";
    engine::Screen::setSize(kSize, kSize);
    painter_ = std::make_unique<engine::gles::GlesUiPainter>();
  }
  void TearDown() override {
    // The painter goes first, while the suite's window and its GL context are still there to
    // release its resources.
    painter_.reset();
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  // Window pixel (x from the left, y from the bottom) of the last frame drawn.
  Rgb pixel(int x, int y) {
    // A width of 0 marks the picture as stale, so several probes of one frame share a single read.
    if (picture_.width == 0) picture_ = engine::gles::readFramebuffer(kSize, kSize);
    // The picture's rows run from the top while y counts from the bottom, hence the flip: (75, 75)
    // is row 24 and starts at byte (24 × 100 + 75) × 4 = 9900. Both x and y must lie in 0 to 99.
    const std::uint8_t* p = &picture_.rgba[(static_cast<size_t>(kSize - 1 - y) * kSize + x) * 4];
    return {p[0], p[1], p[2]};
  }

  // Clears to opaque black first, so a pixel that no quad covers reads as black. flush has to
  // follow the last quad and come before any read.
  void drawUi(const std::vector<engine::UiQuad>& quads) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const auto& quad : quads) painter_->drawQuad(quad);
    painter_->flush(kSize, kSize);
    picture_ = {};
  }

  // A camera at the origin looking along +z, a light shining the same way, no ambient light.
  void lookAlongZ() {
    engine::GameObject& eye = world.createObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = Vector3(0.0f);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    sun_ = &world.createObject("Sun").addComponent<engine::Light>();
    sun_->color = {1.0f, 1.0f, 1.0f, 1.0f};
    // Without ambient light, a face's brightness comes from the sun alone and can be worked out
    // from its angle.
    engine::RenderSettings::of(world).ambientLight = {0.0f, 0.0f, 0.0f, 1.0f};
    engine::Materials::of(world).define("Clay", {{0.8f, 0.4f, 0.2f, 1.0f}, nullptr});
    // The renderer runs as a system of the world, which is how runFrames comes to draw. Call this
    // before renderFrame; it also defines the Clay material that boxAhead uses.
    world.addSystem(std::make_unique<engine::gles::GlesRenderer>(world));
  }

  // The distance is to the box's middle. Its edge is 2, so the near face is one unit closer:
  // boxAhead(4) shows a face at depth 3.
  engine::GameObject& boxAhead(float distance) {
    engine::GameObject& box = world.createObject("Box");
    box.transform().localPosition = {0.0f, 0.0f, distance};
    box.addComponent<engine::MeshShape>(engine::Primitive::Box, Vector3(2.0f), "Clay");
    return box;
  }

  void renderFrame() {
    runFrames(1);
    picture_ = {};
  }

  static inline engine::sdl::SdlWindow* window_ = nullptr;
  engine::Light* sun_ = nullptr;
  std::unique_ptr<engine::gles::GlesUiPainter> painter_;
  engine::Picture picture_;
};

// The limits allow for rounding, but a half-blended 128 is neither white nor black and so fails
// both checks.
bool isWhite(Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; }
bool isBlack(Rgb c) { return c.r < 15 && c.g < 15 && c.b < 15; }

TEST_F(GlPassesTest, AFillAmountUncoversThePartOfTheQuadItNames) {
  struct Probe {
    int x, y;
    bool covered;
  };
  struct Case {
    FillMethod method;
    float amount;
    std::vector<Probe> probes;
  };
  // Probes stand on both sides of each edge. Horizontal 0.3 fills from the left up to x = 30,
  // probed at 25 and 35; vertical 0.6 fills from the bottom up to y = 60, probed at 55 and 65.
  // With None the amount of 0.1 is ignored and the whole quad shows.
  const std::vector<Case> cases = {
      // Radial: clockwise from 12 o'clock, so a quarter is the upper-right quadrant only.
      {FillMethod::Radial360, 0.25f, {{75, 75, true}, {75, 25, false}, {25, 25, false}, {25, 75, false}}},
      {FillMethod::Radial360, 0.5f, {{75, 75, true}, {75, 25, true}, {25, 25, false}, {25, 75, false}}},
      {FillMethod::Radial360, 0.75f, {{75, 75, true}, {75, 25, true}, {25, 25, true}, {25, 75, false}}},
      {FillMethod::Radial360, 1.0f, {{75, 75, true}, {75, 25, true}, {25, 25, true}, {25, 75, true}}},
      {FillMethod::Radial360, 0.0f, {{75, 75, false}, {75, 25, false}, {25, 25, false}, {25, 75, false}}},
      {FillMethod::Horizontal, 0.3f, {{5, 50, true}, {25, 90, true}, {35, 50, false}, {95, 5, false}}},
      {FillMethod::Vertical, 0.6f, {{50, 5, true}, {90, 55, true}, {50, 65, false}, {5, 95, false}}},
      {FillMethod::None, 0.1f, {{5, 5, true}, {95, 95, true}}},
  };
  for (const Case& c : cases) {
    // Texture 0 means no picture, so the quad shows its plain white.
    drawUi({{{0, 0}, {kSize, kSize}, {1, 1, 1, 1}, 0, c.method, c.amount}});
    for (const Probe& probe : c.probes) {
      const Rgb seen = pixel(probe.x, probe.y);
      EXPECT_TRUE(probe.covered ? isWhite(seen) : isBlack(seen))
          << "method " << static_cast<int>(c.method) << " amount " << c.amount << " at " << probe.x << ", " << probe.y
          << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
  }
}

TEST_F(GlPassesTest, QuadsAreDrawnInOrderWithTheirPictureUprightAndTintedByTheirColour) {
  // A 2 × 2 picture, top row first: red, green / blue, white.
  const engine::TextureId picture =
      painter_->createTexture({2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
  // The second quad covers x 50 to 100 and y 0 to 50, the lower right quarter. The probes lie near
  // the corners, away from the middle where the picture's four pixels meet.
  drawUi({{{0, 0}, {kSize, kSize}, {1, 1, 1, 1}, picture, FillMethod::None, 1.0f},
          {{50, 0}, {kSize, 50}, {0.5f, 0.5f, 0.5f, 1.0f}, 0, FillMethod::None, 1.0f}});
  const Rgb topLeft = pixel(10, 90);
  const Rgb topRight = pixel(90, 90);
  const Rgb bottomLeft = pixel(10, 10);
  const Rgb bottomRight = pixel(90, 10);
  EXPECT_GT(topLeft.r, 200);
  EXPECT_LT(topLeft.g, 50);
  EXPECT_GT(topRight.g, 200);
  EXPECT_LT(topRight.r, 50);
  EXPECT_GT(bottomLeft.b, 200);
  EXPECT_LT(bottomLeft.r, 50);
  // The grey flat quad, drawn second, covers the white corner.
  EXPECT_NEAR(bottomRight.r, 128, 3);
  EXPECT_NEAR(bottomRight.g, 128, 3);

  painter_->destroyTexture(picture);
  drawUi({{{0, 0}, {kSize, kSize}, {0.0f, 1.0f, 0.0f, 0.5f}, picture, FillMethod::None, 1.0f}});
  // A destroyed picture leaves the flat colour, blended half over the black.
  EXPECT_NEAR(pixel(50, 50).g, 128, 3);
  EXPECT_LT(pixel(50, 50).r, 5);
}

TEST_F(GlPassesTest, AFaceTurnedToTheLightShowsItsMaterialAndATiltedOneLessOfIt) {
  lookAlongZ();
  boxAhead(6.0f);
  renderFrame();
  const Rgb straight = pixel(50, 50);
  // Clay's 0.8, 0.4 and 0.2 times 255 are 204, 102 and 51, as the light meets this face head on.
  EXPECT_NEAR(straight.r, 204, 3);
  EXPECT_NEAR(straight.g, 102, 3);
  EXPECT_NEAR(straight.b, 51, 3);
  // At depth 5 the near face spans roughly pixels 33 to 67, so this corner shows the background.
  EXPECT_TRUE(isBlack(pixel(2, 2)));

  // Light coming in 60 degrees off the face's normal gives it cos 60° = half the light.
  sun_->transform().setLocalEulerAngles({0.0f, 60.0f, 0.0f});
  renderFrame();
  EXPECT_NEAR(pixel(50, 50).r, 102, 4);

  // Ambient light adds to the sun's share before the material colour is applied: 0.5 + 0.5 = 1
  // brings back the full 204.
  engine::RenderSettings::of(world).ambientLight = {0.5f, 0.5f, 0.5f, 1.0f};
  renderFrame();
  EXPECT_NEAR(pixel(50, 50).r, 204, 4);
}

TEST_F(GlPassesTest, FogHidesWhatLiesPastItsEndAndLeavesWhatIsBeforeItsStart) {
  lookAlongZ();
  boxAhead(4.0f);
  auto& settings = engine::RenderSettings::of(world);
  settings.fog = true;
  settings.fogColor = {0.0f, 1.0f, 0.0f, 1.0f};
  settings.fogStartDistance = 10.0f;
  settings.fogEndDistance = 20.0f;
  renderFrame();
  EXPECT_NEAR(pixel(50, 50).r, 204, 3);

  // The box's front face is 3 units away: with fog from 1 to 5, half fog.
  settings.fogStartDistance = 1.0f;
  // Fog grows linearly with distance: (3 − 1) / (5 − 1) = 0.5. Red falls to 204 × 0.5 = 102, and
  // green is half of the clay's 102 plus half of the fog's 255.
  settings.fogEndDistance = 5.0f;
  renderFrame();
  EXPECT_NEAR(pixel(50, 50).r, 102, 4);
  EXPECT_NEAR(pixel(50, 50).g, 51 + 128, 4);

  // The face at 3 is now past the end, where the same formula gives (3 − 1) / (2 − 1) = 2. The
  // share has to be capped at 1 for the pixel to be pure fog colour.
  settings.fogEndDistance = 2.0f;
  renderFrame();
  EXPECT_NEAR(pixel(50, 50).r, 0, 2);
  EXPECT_NEAR(pixel(50, 50).g, 255, 2);
}

TEST_F(GlPassesTest, HiddenAndMirroredShapes) {
  lookAlongZ();
  engine::GameObject& box = boxAhead(6.0f);
  // A negative scale on one axis reverses the triangles' winding on screen, so culling by winding
  // would drop the near face unless the renderer allows for it.
  box.transform().localScale = {-1.0f, 1.0f, 1.0f};
  renderFrame();
  // A mirrored object still shows its outside faces.
  EXPECT_NEAR(pixel(50, 50).r, 204, 3);
  box.getComponent<engine::MeshShape>()->visible = false;
  renderFrame();
  EXPECT_TRUE(isBlack(pixel(50, 50)));
}

TEST_F(GlPassesTest, ShapesOfOneMeshDrawnTogetherEachKeepTheirOwnPoseAndColour) {
  lookAlongZ();
  // Full ambient light and a black sun make each face show its plain material colour whichever way
  // it points.
  engine::RenderSettings::of(world).ambientLight = {1.0f, 1.0f, 1.0f, 1.0f};
  sun_->color = {0.0f, 0.0f, 0.0f, 1.0f};
  auto& materials = engine::Materials::of(world);
  materials.define("Red", {{1.0f, 0.0f, 0.0f, 1.0f}, nullptr});
  materials.define("Green", {{0.0f, 1.0f, 0.0f, 1.0f}, nullptr});
  materials.define("Blue", {{0.0f, 0.0f, 1.0f, 1.0f}, nullptr});
  materials.define("Glass", {{1.0f, 1.0f, 1.0f, 0.5f}, nullptr});
  struct Piece {
    float x, y;
    const char* material;
    bool mirrored;
  };
  // Boxes of one size in the four quarters of the view; one mirrored, one see-through over black.
  for (const Piece& piece : {Piece{-1.2f, 1.2f, "Red", false}, Piece{1.2f, 1.2f, "Green", true},
                             Piece{-1.2f, -1.2f, "Blue", false}, Piece{1.2f, -1.2f, "Glass", false}}) {
    engine::GameObject& box = world.createObject(piece.material);
    box.transform().localPosition = {piece.x, piece.y, 8.0f};
    // Mirroring in z leaves the box in the same place but reverses its winding, although it shares
    // its mesh with the unmirrored boxes.
    if (piece.mirrored) box.transform().localScale = {1.0f, 1.0f, -1.0f};
    box.addComponent<engine::MeshShape>(engine::Primitive::Box, Vector3(1.5f), piece.material);
  }
  renderFrame();
  const Rgb topLeft = pixel(30, 70), topRight = pixel(70, 70), bottomLeft = pixel(30, 30), bottomRight = pixel(70, 30);
  EXPECT_TRUE(topLeft.r > 240 && topLeft.g < 15 && topLeft.b < 15) << "red";
  EXPECT_TRUE(topRight.g > 240 && topRight.r < 15 && topRight.b < 15) << "green, mirrored";
  EXPECT_TRUE(bottomLeft.b > 240 && bottomLeft.r < 15 && bottomLeft.g < 15) << "blue";
  // One layer of half-clear white gives 128; if an inner face were blended as well, the result
  // would be near 191.
  EXPECT_NEAR(bottomRight.r, 128, 3) << "half-clear white over black";
  // The boxes leave a gap in the middle of the view, which closes if they are drawn at wrong
  // positions or sizes.
  EXPECT_TRUE(isBlack(pixel(50, 50)));
}

}  // namespace
