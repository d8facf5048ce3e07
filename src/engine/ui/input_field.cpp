// Name fields: focus, typing within the character limit, the end of an edit, the caret's blink.
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/input/input.h"
#include "engine/world.h"

namespace engine {
namespace {

// The caret is on for this many real seconds, then off as long.
constexpr double kCaretPhaseSeconds = 0.5;

Handle<InputField>& focusedField() {
  static Handle<InputField> field;
  return field;
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character, so "é" (C3
// A9) counts once.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int charactersIn(std::string_view utf8) {
  int count = 0;
  for (char byte : utf8) count += startsCharacter(byte) ? 1 : 0;
  return count;
}

// The first `limit` characters of `utf8`.
std::string_view firstCharacters(std::string_view utf8, int limit) {
  int seen = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Cuts just before the first character past the limit, never inside one: "aéb" with limit 2
    // keeps three bytes.
    if (startsCharacter(utf8[i]) && seen++ == limit) return utf8.substr(0, i);
  }
  return utf8;
}

}  // namespace

void InputField::setText(std::string text) {
  text_ = characterLimit > 0 ? std::string(firstCharacters(text, characterLimit)) : std::move(text);
}

InputField* InputField::focused() { return focusedField().get(); }

void InputField::focus() {
  InputField* previous = focused();
  if (previous == this) return;
  // The other field's onEndEdit handlers run here, before this field takes the focus.
  if (previous) previous->submit();
  focusedField() = this;
  restartCaret();
}

void InputField::typeText(std::string_view utf8) {
  // Characters up to each Backspace go in first, so the limit counts what the text holds at that point.
  const auto put = [this](std::string_view piece) {
    std::string typed;
    for (char byte : piece) {
      if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) typed += byte;
    }
    if (characterLimit > 0) {
      typed = std::string(firstCharacters(typed, std::max(characterLimit - charactersIn(text_), 0)));
    }
    text_ += typed;
  };
  size_t start = 0;
  for (size_t at = utf8.find(kBackspace); at != std::string_view::npos; at = utf8.find(kBackspace, start)) {
    put(utf8.substr(start, at - start));
    backspace();
    start = at + 1;
  }
  put(utf8.substr(start));
  restartCaret();
}

int InputField::characterCount() const { return charactersIn(text_); }

std::string InputField::countText() const {
  return std::to_string(characterCount()) + "/" + std::to_string(characterLimit);
}

void InputField::backspace() {
  while (!text_.empty()) {
    const char last = text_.back();
    text_.pop_back();
    if (startsCharacter(last)) break;
  }
  restartCaret();
}

void InputField::submit() {
  // Cleared before the handlers run, so they see this field unfocused and may move the focus
  // themselves.
  if (isFocused()) focusedField() = {};
  onEndEdit.invoke(text_);
}

bool InputField::caretVisible(double realTime) const {
  // 1.3 s after the last edit the remainder is 0.3, so the caret shows; at 1.7 s it is hidden.
  return isFocused() && std::fmod(realTime - caretSince_, 2.0 * kCaretPhaseSeconds) < kCaretPhaseSeconds;
}

void InputField::OnDisable() {
  // Unlike submit, this drops the focus without calling onEndEdit; the typed text stays.
  if (isFocused()) focusedField() = {};
}

void InputField::restartCaret() { caretSince_ = gameObject().world().time.unscaledTime; }

}  // namespace engine
