// Every screen of the match reads at a phone's 540 × 960, a large phone's 1080 × 1920 and a landscape
// 800 × 600 window: words inside the window and on their cards, none over another or under a piece drawn
// later, letters at least 16 pixels, every word 4.5 : 1 against what is behind it, and the shades and bands
// over the whole window; and the loading panel's words on its sky. The words are measured with the game's own
// fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/sdl/sdl_text_rasterizer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"
#include "match_fixture.h"
#include "scene/match/loading_caption.h"
#include "scene/match/match_values.h"
#include "support/screen_reading.h"
#include "vocabulary/settings_keys.h"

namespace {

using engine::Color;
using engine::ScreenRect;
using engine::Vector2;
using screen_reading::Screen;
using screen_reading::Words;

constexpr float kLeastContrast = 4.5f;
constexpr float kSlack = 0.5f;  // window pixels: rounding of a layout that lands exactly on an edge

class ScreenLayoutTest;

struct ScreenCase {
  const char* name;
  std::function<void(ScreenLayoutTest&)> open;
  // Pieces that must cover the whole window, and bands that must reach across it.
  std::vector<const char*> shades;
  std::vector<const char*> bands;
};

struct WindowCase {
  const char* name;
  Vector2 size;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

using LayoutCase = std::tuple<ScreenCase, WindowCase>;

class ScreenLayoutTest : public flow_testing::MatchTest, public testing::WithParamInterface<LayoutCase> {
 public:
  // The longest names the screens have to hold: twelve letters typed by the player, and the rival of
  // level 21, the longest of the table.
  static constexpr const char* kLongName = "Maximilianus";
  static constexpr int kLongestRivalLevel = 21;

  using MatchTest::press;
  using MatchTest::startAt;

  void named(int level) {
    engine::settings().setString(keys::NAME, kLongName);
    // The unlock of the level was seen: the start menu comes up, not the unlock panel.
    const std::string item = scene::match_values::unlockItems()[static_cast<size_t>(level)];
    if (!item.empty()) keys::write(keys::unlockItem(item), 1);
    startAt(level);
  }
  void playing(int level) {
    named(level);
    press("Play Button");
    runFrames(2);
  }
  void ended(int level, int playerScore, int aiScore) {
    playing(level);
    endByTime(playerScore, aiScore);
    settle();
  }
  void failed(bool onTheSaw) {
    playing(kLongestRivalLevel);
    if (onTheSaw) {
      player().anim->Play("Fly Saw Fail");
      runFrames(1);
    }
    player().isFailed = true;
    director().GameFailed();
    ASSERT_EQ(textOf("Fail Tip 1").find("flying saw") != std::string::npos, onTheSaw);
    settle();
  }
  // A result panel grows in after the end of the match has been seen.
  void settle() { runFrames(150); }
  void typeName(const std::string& name) { match.nameField->setText(name); }

 protected:
  Screen open() {
    const auto& [screen, window] = GetParam();
    screen.open(*this);
    engine::UiSystem::of(world)->setWindowSize(window.size);
    return screen_reading::readScreen(world, match.canvas->gameObject(), window.size, fonts);
  }

  engine::sdl::SdlTextRasterizer fonts;
};

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

ScreenRect windowRect(const Screen& screen) { return {{0.0f, 0.0f}, screen.window}; }

std::string describe(const ScreenRect& r) {
  return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) + ", " +
         std::to_string(r.max.y) + ")";
}

// What words are drawn on: the nearest piece at or above them with a picture of its own (a card, a pill, a
// button's face, the name field), or nullptr for words straight on the scene.
const engine::UiNode* backdropOf(const Screen& screen, const Words& words) {
  const engine::UiNode* found = nullptr;
  for (const engine::UiNode& node : screen.nodes) {
    const auto* image = node.object->getComponent<engine::Image>();
    if (!image || !image->enabled() || !screen_reading::isUnder(*words.object, *node.object)) continue;
    // Nodes come parents first: the last one that holds the words is the nearest.
    found = &node;
  }
  return found;
}

bool isEmoji(const Words& words) { return words.face == engine::FontFace::Emoji; }

TEST_P(ScreenLayoutTest, EveryWordLiesInsideTheWindowAndOnItsCard) {
  const Screen screen = open();
  ASSERT_FALSE(screen.words.empty());
  for (const Words& words : screen.words) {
    EXPECT_TRUE(inside(words.letters, windowRect(screen)))
        << "\"" << words.text << "\" (" << words.object->name << ") at " << describe(words.letters);
    if (const engine::UiNode* backdrop = backdropOf(screen, words)) {
      EXPECT_TRUE(inside(words.letters, backdrop->rect))
          << "\"" << words.text << "\" runs off " << backdrop->object->name << ": " << describe(words.letters) << " on "
          << describe(backdrop->rect);
    }
  }
}

TEST_P(ScreenLayoutTest, NoWordsOverlapAndNothingIsDrawnOverThem) {
  const Screen screen = open();
  for (size_t i = 0; i < screen.words.size(); ++i) {
    const Words& a = screen.words[i];
    for (size_t j = i + 1; j < screen.words.size(); ++j) {
      const Words& b = screen.words[j];
      // An icon may sit on another (the feather beside the bird); words never on anything.
      if (isEmoji(a) && isEmoji(b)) continue;
      EXPECT_LE(screen_reading::overlap(a.letters, b.letters), 1.0f)
          << "\"" << a.text << "\" (" << a.object->name << ") and \"" << b.text << "\" (" << b.object->name << ")";
    }
    for (size_t n = a.drawnAt + 1; n < screen.nodes.size(); ++n) {
      const engine::UiNode& node = screen.nodes[n];
      const auto* image = node.object->getComponent<engine::Image>();
      if (!image || !image->enabled() || image->color.a <= 0.0f) continue;
      EXPECT_LE(screen_reading::overlap(a.letters, node.rect), 1.0f)
          << node.object->name << " is drawn over \"" << a.text << "\" (" << a.object->name << ")";
    }
  }
}

TEST_P(ScreenLayoutTest, LettersAreAtLeastTheSmallestReadableSize) {
  const Screen screen = open();
  for (const Words& words : screen.words) {
    if (isEmoji(words)) continue;
    EXPECT_GE(words.letterPixels, scene::match_values::kSmallestTextPixels - 0.01f)
        << "\"" << words.text << "\" (" << words.object->name << ")";
  }
}

TEST_P(ScreenLayoutTest, EveryWordStandsOutFromWhatIsBehindIt) {
  const Screen screen = open();
  const Color black{0.0f, 0.0f, 0.0f, 1.0f};
  const Color white{1.0f, 1.0f, 1.0f, 1.0f};
  for (const Words& words : screen.words) {
    if (isEmoji(words)) continue;
    const std::string what = "\"" + words.text + "\" (" + words.object->name + ")";
    if (words.face == engine::FontFace::Outlined) {
      // The rim is drawn in the words' colour times its own, around every letter.
      const Color rim{words.color.r * engine::kOutlineRgb[0] / 255.0f, words.color.g * engine::kOutlineRgb[1] / 255.0f,
                      words.color.b * engine::kOutlineRgb[2] / 255.0f, 1.0f};
      EXPECT_GE(screen_reading::contrast(words.color, rim), kLeastContrast) << what << " against its rim";
      continue;
    }
    const engine::UiNode* backdrop = backdropOf(screen, words);
    ASSERT_NE(backdrop, nullptr) << what << " is plain words on the scene: outline them";
    const Color card = backdrop->object->getComponent<engine::Image>()->color;
    // Whatever shows through the card, from a night sky to a white cloud.
    for (const Color& scene : {black, white}) {
      const Color behind = screen_reading::over(card, scene);
      EXPECT_GE(screen_reading::contrast(screen_reading::over(words.color, behind), behind), kLeastContrast)
          << what << " on " << backdrop->object->name;
    }
  }
}

TEST_P(ScreenLayoutTest, ShadesAndBandsCoverTheWholeWindow) {
  const auto& screenCase = std::get<0>(GetParam());
  const Screen screen = open();
  const auto rectOf = [&](const char* name) -> const ScreenRect* {
    for (const engine::UiNode& node : screen.nodes) {
      if (node.object->name == name) return &node.rect;
    }
    ADD_FAILURE() << "no shown " << name;
    return nullptr;
  };
  for (const char* name : screenCase.shades) {
    if (const ScreenRect* rect = rectOf(name)) {
      EXPECT_TRUE(inside(windowRect(screen), *rect)) << name;
    }
  }
  for (const char* name : screenCase.bands) {
    if (const ScreenRect* rect = rectOf(name)) {
      EXPECT_LE(rect->min.x, kSlack) << name;
      EXPECT_GE(rect->max.x, screen.window.x - kSlack) << name;
    }
  }
}

TEST_P(ScreenLayoutTest, EveryPieceIsWholeOnTheWindowAndNoButtonsOverlap) {
  const auto& screenCase = std::get<0>(GetParam());
  const Screen screen = open();
  std::vector<const engine::UiNode*> buttons;
  for (const engine::UiNode& node : screen.nodes) {
    const auto* image = node.object->getComponent<engine::Image>();
    if (!image || !image->enabled()) continue;
    const std::string& name = node.object->name;
    const bool backdrop =
        std::find(screenCase.shades.begin(), screenCase.shades.end(), name) != screenCase.shades.end();
    if (!backdrop) {
      EXPECT_TRUE(inside(node.rect, windowRect(screen))) << name << " at " << describe(node.rect);
    }
    if (node.object->getComponent<engine::Button>()) buttons.push_back(&node);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      EXPECT_LE(screen_reading::overlap(buttons[i]->rect, buttons[j]->rect), 0.0f)
          << buttons[i]->object->name << " and " << buttons[j]->object->name;
    }
  }
}

const WindowCase kWindows[] = {
    {"540x960", {540.0f, 960.0f}},
    {"1080x1920", {1080.0f, 1920.0f}},
    {"800x600", {800.0f, 600.0f}},
};

class LoadingScreenTest : public flow_testing::MatchTest, public testing::WithParamInterface<WindowCase> {
 protected:
  engine::sdl::SdlTextRasterizer fonts;
};

// While the level loads, and when it cannot be loaded and the panel says why, its words read on the
// loading picture's sky from its blue top to its sand-coloured foot.
TEST_P(LoadingScreenTest, TheLoadingPanelsWordsReadOnItsSky) {
  startAt(1);
  // The level is read at once here: the panel is brought back as a slow or failed load would keep it.
  match.loadingPanel->setActive(true);
  auto* detail = world.findByName("Loading Detail")->getComponent<engine::Text>();
  detail->text = "Level 1 cannot be loaded from /home/player/seesaw/levels/Level1.json: the file is missing";
  engine::UiSystem::of(world)->setWindowSize(GetParam().size);
  const Screen screen = screen_reading::readScreen(world, *match.loadingPanel, GetParam().size, fonts);
  ASSERT_EQ(screen.words.size(), 4u) << "title, acrobat, caption and detail";
  for (const Words& words : screen.words) {
    EXPECT_TRUE(inside(words.letters, windowRect(screen))) << words.text;
    if (isEmoji(words) || words.face == engine::FontFace::Outlined) continue;
    EXPECT_GE(words.letterPixels, scene::match_values::kSmallestTextPixels - 0.01f) << words.text;
    for (const Color& sky : {scene::match_values::kLoadingTop, scene::match_values::kLoadingBottom}) {
      EXPECT_GE(screen_reading::contrast(words.color, sky), kLeastContrast) << words.text;
    }
  }
}

// When the level cannot be loaded, its reason and the two buttons under it lie whole in the window, none over
// another, the buttons' words readable on their faces.
TEST_P(LoadingScreenTest, ALevelThatCannotBeLoadedShowsItsReasonAndBothButtonsWhole) {
  startAt(1);
  match.loadingPanel->setActive(true);
  world.findByName("Loading Text")->getComponent<engine::Text>()->text = "This level could not be loaded";
  world.findByName("Loading Detail")->getComponent<engine::Text>()->text =
      "Level 1 cannot be loaded from https://levels.example.org/seesaw/levels/Level1.json: could not fetch "
      "https://levels.example.org/seesaw/levels/Level1.json: Connection timed out after 15000 milliseconds";
  match.loadingPanel->getComponent<scene::LoadingCaption>()->buttons->setActive(true);
  engine::UiSystem::of(world)->setWindowSize(GetParam().size);
  const Screen screen = screen_reading::readScreen(world, *match.loadingPanel, GetParam().size, fonts);

  std::vector<std::string> texts;
  for (const Words& words : screen.words) texts.push_back(words.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "RETRY"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "MAIN MENU"), texts.end());
  for (size_t i = 0; i < screen.words.size(); ++i) {
    const Words& words = screen.words[i];
    EXPECT_TRUE(inside(words.letters, windowRect(screen))) << words.text << " at " << describe(words.letters);
    EXPECT_GE(words.letterPixels, scene::match_values::kSmallestTextPixels - 0.01f) << words.text;
    for (size_t j = i + 1; j < screen.words.size(); ++j) {
      EXPECT_LE(screen_reading::overlap(words.letters, screen.words[j].letters), 1.0f)
          << words.text << " at " << describe(words.letters) << " and " << screen.words[j].text << " at "
          << describe(screen.words[j].letters);
    }
  }
  std::vector<const engine::UiNode*> buttons;
  for (const engine::UiNode& node : screen.nodes) {
    // The sky behind covers the window; every other piece, the buttons' faces and shadows, lies in it.
    if (node.object->getComponent<engine::Image>() && node.object->name != "Loading Background") {
      EXPECT_TRUE(inside(node.rect, windowRect(screen))) << node.object->name << " at " << describe(node.rect);
    }
    if (!node.object->getComponent<engine::Button>()) continue;
    buttons.push_back(&node);
    for (const Words& words : screen.words) {
      if (screen_reading::isUnder(*words.object, *node.object)) {
        // A button's words are outlined: they stand out from their own rim, whatever the face.
        ASSERT_EQ(words.face, engine::FontFace::Outlined) << words.text;
      } else {
        EXPECT_LE(screen_reading::overlap(words.letters, node.rect), 1.0f)
            << node.object->name << " at " << describe(node.rect) << " over " << words.text;
      }
    }
  }
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_LE(screen_reading::overlap(buttons[0]->rect, buttons[1]->rect), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, LoadingScreenTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << std::get<0>(c).name << " at " << std::get<1>(c).name; }

const ScreenCase kScreens[] = {
    {"Start", [](ScreenLayoutTest& t) { t.named(ScreenLayoutTest::kLongestRivalLevel); }, {}, {}},
    {"Start first time", [](ScreenLayoutTest& t) { t.startAt(1); }, {}, {}},
    {"Start past the ranking", [](ScreenLayoutTest& t) { t.named(150); }, {}, {}},
    {"Playing", [](ScreenLayoutTest& t) { t.playing(ScreenLayoutTest::kLongestRivalLevel); }, {}, {}},
    {"Paused",
     [](ScreenLayoutTest& t) {
       t.playing(ScreenLayoutTest::kLongestRivalLevel);
       t.press("Pause Button");
     },
     {"Pause Shade"},
     {}},
    // Won at level 20: the next rival is level 21's, the longest name.
    {"Won", [](ScreenLayoutTest& t) { t.ended(20, 1240, 1230); }, {"Win Shade"}, {}},
    {"Lost closely",
     [](ScreenLayoutTest& t) { t.ended(ScreenLayoutTest::kLongestRivalLevel, 1230, 1240); },
     {"Lose Shade"},
     {}},
    {"Lost clearly",
     [](ScreenLayoutTest& t) { t.ended(ScreenLayoutTest::kLongestRivalLevel, 10, 1240); },
     {"Lose Shade"},
     {}},
    {"Tied", [](ScreenLayoutTest& t) { t.ended(ScreenLayoutTest::kLongestRivalLevel, 300, 300); }, {"Lose Shade"}, {}},
    {"Failed", [](ScreenLayoutTest& t) { t.failed(false); }, {"Fail Shade"}, {}},
    // The longest reason the fail card gives.
    {"Failed on the saw", [](ScreenLayoutTest& t) { t.failed(true); }, {"Fail Shade"}, {}},
    {"Registration",
     [](ScreenLayoutTest& t) {
       t.startAt(2);
       t.typeName(ScreenLayoutTest::kLongName);
     },
     {"Register Shade"},
     {}},
    {"Registration empty", [](ScreenLayoutTest& t) { t.startAt(2); }, {"Register Shade"}, {}},
    {"Unlocked move", [](ScreenLayoutTest& t) { t.startAt(5); }, {}, {"Unlock Top Band", "Unlock Bottom Band"}},
    {"Unlocked fun act", [](ScreenLayoutTest& t) { t.startAt(17); }, {}, {"Unlock Top Band", "Unlock Bottom Band"}},
    {"Unlocked booster", [](ScreenLayoutTest& t) { t.startAt(3); }, {}, {"Unlock Top Band", "Unlock Bottom Band"}},
};

std::string caseName(const testing::TestParamInfo<LayoutCase>& info) {
  std::string name = std::string(std::get<0>(info.param).name) + "_at_" + std::get<1>(info.param).name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kWindows)), caseName);

}  // namespace
