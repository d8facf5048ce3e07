// A small interface fixture: a world with a canvas, a painter and a rasterizer that record what they are
// asked for, and helpers to place pieces and to play a finger timeline.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace ui_testing {

// Hands out texture ids and keeps every quad drawn, in order.
struct FakePainter : engine::UiPainter {
  engine::TextureId createTexture(const engine::Picture& picture) override {
    liveTextures[nextId] = {picture.width, picture.height};
    return nextId++;
  }
  void destroyTexture(engine::TextureId texture) override {
    liveTextures.erase(texture);
    destroyed.push_back(texture);
  }
  void drawQuad(const engine::UiQuad& quad) override { quads.push_back(quad); }

  std::map<engine::TextureId, engine::Vector2> liveTextures;  // id → picture size
  std::vector<engine::TextureId> destroyed;
  std::vector<engine::UiQuad> quads;
  engine::TextureId nextId = 1;
};

// Text comes out `size` pixels tall and size / 2 pixels wide per byte; emoji at their fixed 136 × 128.
// Wrapped text: as many such lines as the width needs, each as wide as the width.
struct FakeRasterizer : engine::TextRasterizer {
  struct Call {
    std::string text;
    int size;
    engine::FontFace face;
    int wrapWidth = 0;
  };
  engine::Picture render(const std::string& utf8, int size, engine::FontFace face) override {
    calls.push_back({utf8, size, face});
    engine::Picture picture;
    picture.width = face == engine::FontFace::Emoji ? 136 : static_cast<int>(utf8.size()) * size / 2;
    picture.height = face == engine::FontFace::Emoji ? 128 : size;
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 255);
    return picture;
  }
  // Measuring is not rasterizing: it is not recorded.
  int width(const std::string& utf8, int size, engine::FontFace face) override {
    return face == engine::FontFace::Emoji ? 136 : static_cast<int>(utf8.size()) * size / 2;
  }
  engine::Picture renderWrapped(const std::string& utf8, int size, int width) override {
    calls.push_back({utf8, size, engine::FontFace::Text, width});
    const int line = static_cast<int>(utf8.size()) * size / 2;
    engine::Picture picture;
    picture.width = std::min(line, width);
    picture.height = size * ((line + width - 1) / width);
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 255);
    return picture;
  }
  std::vector<Call> calls;
};

// Declared before the world's fixture, so painter and rasterizer outlive the world that draws with them.
struct UiBackends {
  FakePainter painter;
  FakeRasterizer rasterizer;
};

class UiTest : protected UiBackends, public testing_support::WorldTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Input first, then the interface, as the game installs them. Without backends nothing is drawn.
  engine::UiSystem& install(engine::Vector2 window = engine::kHeadlessWindowSize, bool withBackends = true) {
    engine::Input::install(world, std::move(script));
    return engine::installUi(world, withBackends ? &painter : nullptr, withBackends ? &rasterizer : nullptr, window);
  }

  // A piece under `parent` (the canvas by default): anchor point, pivot, offset and size in reference pixels.
  engine::GameObject& piece(const std::string& name, engine::Vector2 anchor, engine::Vector2 pivot,
                            engine::Vector2 position, engine::Vector2 size, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.createObject(name, parent ? parent : &canvas);
    auto& rect = object.addComponent<engine::UiRect>();
    rect.setAnchor(anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
  }
  engine::GameObject& centred(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                              engine::GameObject* parent = nullptr) {
    return piece(name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, parent);
  }

  // Runs one frame with the quad record cleared first, so `painter.quads` holds that frame's drawing.
  void frame() {
    painter.quads.clear();
    world.runFrame(kFrame);
  }
  void runFor(double seconds) {
    while (world.time.unscaledTime + 1e-9 < seconds) frame();
  }

  engine::GameObject& canvas = makeCanvas();
  // Finger events for `install`, at real seconds since the start (frame n runs at n / 60 s).
  std::unique_ptr<engine::ScriptedInput> script = std::make_unique<engine::ScriptedInput>();

 private:
  engine::GameObject& makeCanvas() {
    engine::GameObject& root = world.createObject("Canvas");
    root.addComponent<engine::Canvas>();
    return root;
  }
};

// Names a parameterised case after its `name` field, so a failure says which row of the table it was.
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& ch : name) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
  }
};

}  // namespace ui_testing
