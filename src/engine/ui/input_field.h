// A one-line text entry (the registration panel's name field). A click gives it the focus; the UI system
// hands the frame's typed text to the focused field; Enter (submit) or a press elsewhere ends the edit and
// reports the text. The caret stands after the last character and blinks on real time: a name of a dozen
// letters is typed again sooner than a caret is walked through it.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_handlers.h"

namespace engine {

class InputField : public Selectable {
 public:
  using Selectable::Selectable;

  // Shown, in its own colour, while the text is empty.
  std::string placeholder;
  // Most characters (not bytes) the text may hold; 0 for no limit.
  int characterLimit = 0;
  // Shows "characters/limit" at the field's right end, so the limit is seen before it is reached.
  bool showsCharacterCount = false;
  // Called with the text when an edit ends.
  UiHandlers<const std::string&> onEndEdit;

  // How the text is drawn: sizes in reference pixels; the text is left-aligned inside the padding.
  float fontSize = 48.0f;
  float padding = 24.0f;
  Color textColor{0.15f, 0.15f, 0.2f, 1.0f};
  Color placeholderColor{0.55f, 0.55f, 0.6f, 1.0f};
  // The count's letters, in reference pixels, in the placeholder's colour.
  float countFontSize = 36.0f;

  const std::string& text() const { return text_; }
  // Replaces the text, cut to the character limit; does not end an edit.
  void setText(std::string text);

  // The field that typed text goes to, if any.
  static InputField* focused();
  bool isFocused() const { return focused() == this; }
  // Takes the focus (ending another field's edit first).
  void focus();

  // Text entry, as the input delivers it: UTF-8 from the keyboard in the order typed, where kBackspace
  // removes the last character; other control characters are dropped, and so is what passes the limit.
  void typeText(std::string_view utf8);
  void backspace();
  // The characters of the text, and the count as the field shows it ("3/12").
  int characterCount() const;
  std::string countText() const;
  // Ends the edit: gives up the focus and reports the text.
  void submit();

  // Whether the caret shows at this real time (seconds): on for the first half of each second since the
  // focus or the last edit, so it is steady while the player types.
  bool caretVisible(double realTime) const;

  void OnDisable() override;

 protected:
  void click() override { focus(); }

 private:
  void restartCaret();

  std::string text_;
  double caretSince_ = 0.0;  // real seconds
};

}  // namespace engine
