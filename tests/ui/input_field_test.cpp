// The name field: focus by a click, typing within the character limit, the end of an edit, the caret.
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace {

using engine::InputField;

// At 540 × 960 the field covers window (170, 455) to (370, 505).
constexpr engine::Vector2 kOnField{270, 480};

// Gathers the texts reported by onEndEdit. Every field made by field() reports to the same list,
// so a test with two fields tells them apart by their text.
class InputFieldTest : public ui_testing::UiTest {
 protected:
  // The size is in canvas units, which are half a window pixel at 540 × 960: 400 by 100 becomes
  // 200 by 50.
  InputField& field(const std::string& name = "Name Field", engine::Vector2 position = {0, 0}) {
    engine::GameObject& object = centred(name, position, {400, 100});
    object.addComponent<engine::Image>();
    auto& added = object.addComponent<InputField>();
    added.onEndEdit.add([this](const std::string& text) { ended.push_back(text); });
    return added;
  }
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, AClickGivesTheFocusAndTypedTextGoesToTheFocusedField) {
  script->press(0.1, kOnField).release(0.2);
  install({540, 960}, false);
  InputField& name = field();
  // Ends between the press at 0.1 and the release at 0.2, the one stretch in which a focus given
  // too early would show.
  runFor(0.15);
  EXPECT_EQ(InputField::focused(), nullptr) << "focus comes with the click, not the press";
  runFor(0.25);
  ASSERT_EQ(InputField::focused(), &name);
  InputField::focused()->typeText("Zo");
  InputField::focused()->typeText("é");
  EXPECT_EQ(name.text(), "Zoé");
  // "é" is two bytes in UTF-8. Taking off a single byte would leave half a character behind "Zo".
  name.backspace();
  EXPECT_EQ(name.text(), "Zo") << "backspace takes a whole character";
  EXPECT_TRUE(ended.empty());
}

// `typed` holds the pieces in the order they are entered, each by its own typeText call; a `limit`
// of 0 means no limit.
struct LimitCase {
  const char* name;
  int limit;
  std::vector<std::string> typed;
  std::string expected;
};
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class CharacterLimit : public InputFieldTest, public testing::WithParamInterface<LimitCase> {};

// The limit applies to the text as it stands after each piece, not to each piece alone: with limit
// 5, "Ab" leaves room for three, so "cdef" adds "cde" and "g" is refused.
TEST_P(CharacterLimit, TypingStopsAtTheLimitAndControlCharactersAreDropped) {
  install();
  InputField& name = field();
  name.characterLimit = GetParam().limit;
  for (const std::string& piece : GetParam().typed) name.typeText(piece);
  EXPECT_EQ(name.text(), GetParam().expected);
}

// Dropped control characters use up no room: in "a\nb\tc" the "c" is the fifth character typed,
// yet it fits a limit of 4. A backspace acts at its place in the piece: "abcd" shrinks to "ab",
// takes "xy" and refuses "z".
INSTANTIATE_TEST_SUITE_P(Limits, CharacterLimit,
                         testing::Values(LimitCase{"no limit", 0, {"Alexander the Great"}, "Alexander the Great"},
                                         LimitCase{"cut in one go", 5, {"Alexander"}, "Alexa"},
                                         LimitCase{"cut over several", 5, {"Ab", "cdef", "g"}, "Abcde"},
                                         LimitCase{"characters not bytes", 3, {"é", "üñ", "x"}, "éüñ"},
                                         LimitCase{"control characters", 4, {"a\nb\tc\x7f"}, "abc"},
                                         LimitCase{"backspace in its place", 4, {"abcd\b\bxyz"}, "abxy"},
                                         LimitCase{"backspace takes a character", 0, {"Zoë\b\be"}, "Ze"},
                                         LimitCase{"backspace on nothing", 0, {"\b\bA"}, "A"}),
                         ui_testing::CaseName());

// Typing comes through the script here and not by typeText, so the frame itself has to pick the
// field. "Zoe\bë" loses its "e" to the backspace and becomes "Zoë".
TEST_F(InputFieldTest, TheFramesTypingGoesToTheFocusedFieldOnlyAndEnterEndsTheEdit) {
  // Typed before the click, typed into the field, Enter; then typed with no field focused.
  script->type(0.05, "lost").press(0.1, kOnField).release(0.2).type(0.3, "Zoe\bë").key(0.4, engine::Key::Enter);
  script->type(0.5, "after");
  install({540, 960}, false);
  InputField& name = field();
  InputField& other = field("Other", {0, 300});
  // Stops after the typing at 0.3 and before Enter at 0.4, to show that the text is already in the
  // field while the edit is still open.
  runFor(0.35);
  EXPECT_EQ(name.text(), "Zoë");
  EXPECT_TRUE(ended.empty());
  runFor(0.6);
  // A single entry: "after" comes when no field has the focus, so it changes neither field and
  // ends no second edit.
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë"}));
  EXPECT_EQ(InputField::focused(), nullptr);
  EXPECT_EQ(name.text(), "Zoë");
  EXPECT_EQ(other.text(), "");
}

TEST_F(InputFieldTest, TheCountShowsHowManyOfTheLimitAreTypedAndTheTextKeepsClearOfIt) {
  install({540, 960});
  InputField& name = field();
  name.characterLimit = 12;
  name.showsCharacterCount = true;
  name.fontSize = 40.0f;
  name.countFontSize = 40.0f;
  name.padding = 10.0f;
  name.typeText("Zoë李");
  frame();
  // Gives the index of the first rasterizing of exactly these words, or calls.size() when there
  // was none, which is why the checks below ask for less than the size.
  const auto drawn = [&](const std::string& words) {
    for (size_t i = 0; i < rasterizer.calls.size(); ++i) {
      if (rasterizer.calls[i].text == words) return i;
    }
    return rasterizer.calls.size();
  };
  ASSERT_LT(drawn("4/12"), rasterizer.calls.size()) << "the count counts characters, not bytes";
  ASSERT_LT(drawn("Zoë李"), rasterizer.calls.size());
  // The field's face has no picture here: the textured quads are the count's and the name's, in that order.
  std::vector<engine::UiQuad> texts;
  // Quads with texture 0 are plain colour, such as the field's face and the caret, so this leaves
  // just the rasterized texts.
  for (const engine::UiQuad& quad : painter.quads) {
    if (quad.texture != 0) texts.push_back(quad);
  }
  ASSERT_EQ(texts.size(), 2u);
  const engine::UiQuad& count = texts[0];
  const engine::UiQuad& text = texts[1];
  // The field's right edge is at 370, and a padding of 10 canvas units is 5 window pixels.
  EXPECT_NEAR(count.max.x, 370.0f - 5.0f, 0.5f) << "the count ends at the right padding";
  EXPECT_LE(text.max.x, count.min.x) << "the name never runs under the count";
  // Four characters are in already, so eight of these twelve letters fit and the other four are
  // refused.
  name.typeText("abcdefghijkl");
  frame();
  EXPECT_LT(drawn("12/12"), rasterizer.calls.size()) << "the limit refuses the rest";
}

TEST_F(InputFieldTest, SettingTheTextKeepsToTheLimitButEndsNoEdit) {
  install();
  InputField& name = field();
  name.characterLimit = 4;
  name.setText("Ülrike");
  // Four characters but five bytes, as "Ü" takes two. A limit counted in bytes would give "Ülr".
  EXPECT_EQ(name.text(), "Ülri");
  EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, SubmitEndsTheEditReportsTheTextAndGivesUpTheFocus) {
  install();
  InputField& name = field();
  // press() gives the focus at once, without a scripted finger or a frame.
  ASSERT_TRUE(name.press());
  name.typeText("Mira");
  name.submit();
  EXPECT_EQ(ended, (std::vector<std::string>{"Mira"}));
  EXPECT_EQ(InputField::focused(), nullptr);
}

// The order matters to a button that reads the name when clicked: by then the edit must have ended
// and been reported.
TEST_F(InputFieldTest, APressElsewhereEndsTheEditBeforeTheButtonThereIsClicked) {
  script->press(0.1, kOnField).release(0.2).press(0.3, {270, 230}).release(0.4);
  install({540, 960}, false);
  InputField& name = field();
  std::vector<std::string> seenByOk;
  // 500 canvas units below the middle is 250 window pixels, so the button is centred on (270,
  // 230), the point of the second press. Its handler notes what `ended` holds at the moment of the
  // click; looking at `ended` after the run could not show which came first.
  centred("OK", {0, -500}, {300, 100}).addComponent<engine::Button>().onClick.add([&] {
    seenByOk.push_back(ended.empty() ? "edit still open" : "edit ended with " + ended.back());
  });
  // The first click has given the focus by now, and the second press at 0.3 is still to come, so
  // the name is typed within the open edit.
  runFor(0.25);
  name.typeText("Mira");
  runFor(0.5);
  EXPECT_EQ(ended, (std::vector<std::string>{"Mira"}));
  EXPECT_EQ(seenByOk, (std::vector<std::string>{"edit ended with Mira"}));
}

TEST_F(InputFieldTest, FocusingAnotherFieldEndsTheFirstFieldsEdit) {
  install();
  InputField& first = field("First");
  InputField& second = field("Second", {0, 300});
  first.press();
  first.typeText("A");
  second.press();
  // Just the first field's text: the second has gained the focus, and its own edit is still open.
  EXPECT_EQ(ended, (std::vector<std::string>{"A"}));
  EXPECT_EQ(InputField::focused(), &second);
}

TEST_F(InputFieldTest, AHiddenFieldLosesTheFocus) {
  install();
  InputField& name = field();
  name.press();
  // No frame is run after this, so the focus has to go as part of the hiding itself and not at the
  // next update.
  name.gameObject().setActive(false);
  EXPECT_EQ(InputField::focused(), nullptr);
}

TEST_F(InputFieldTest, TheCaretBlinksOnRealTimeAndStaysOnWhileTyping) {
  install();
  world.time.timeScale = 0.0f;  // a paused game: the caret still blinks
  InputField& name = field();
  // A red of 0.3 marks the caret, which is drawn in the text's colour as a quad without texture;
  // the letters share the colour but have a texture. The comparison can be exact because the value
  // is passed on unchanged.
  name.textColor = {0.3f, 0.0f, 0.0f, 1.0f};
  // Draws a new frame before it looks, so each call also moves the clock on by a frame.
  const auto caretDrawn = [&] {
    frame();
    return std::any_of(painter.quads.begin(), painter.quads.end(),
                       [](const engine::UiQuad& quad) { return quad.texture == 0 && quad.color.r == 0.3f; });
  };
  runFor(1.0);
  EXPECT_FALSE(caretDrawn()) << "no caret without the focus";
  name.press();
  // Taken from the unscaled clock, since the scaled one stands still at a timeScale of 0.
  const double focusedAt = world.time.unscaledTime;
  EXPECT_TRUE(caretDrawn());
  runFor(focusedAt + 0.6);
  EXPECT_FALSE(caretDrawn());
  // Typing starts the blink afresh: the caret was off a moment ago and must be back in the next
  // frame.
  name.typeText("x");
  EXPECT_TRUE(caretDrawn());
  // The run ends 0.6 s after the typing, when the caret is off; another 0.5 s brings it to about
  // 1.1 s, when it is on again.
  runFor(world.time.unscaledTime + 0.6);
  EXPECT_FALSE(caretDrawn());
  runFor(world.time.unscaledTime + 0.5);
  EXPECT_TRUE(caretDrawn());
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
  install({540, 960});
  InputField& name = field();
  name.placeholder = "Your name";
  frame();
  // The rasterizer's list grows by one for each text it has to rasterize and is not emptied
  // between frames, so its size tells whether a texture was made or used again.
  ASSERT_EQ(rasterizer.calls.size(), 1u);
  EXPECT_EQ(rasterizer.calls.back().text, "Your name");
  name.typeText("Jo");
  frame();
  EXPECT_EQ(rasterizer.calls.back().text, "Jo");
  name.backspace();
  name.backspace();
  frame();
  // Still the placeholder's and "Jo": showing the placeholder a second time rasterized nothing.
  EXPECT_EQ(rasterizer.calls.size(), 2u) << "the placeholder keeps its texture";
}

}  // namespace
