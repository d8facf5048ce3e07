// UTF-8 text one character at a time, for what must look at text from outside (names, file contents,
// URLs) letter by letter: the log's escaping, names cut to a number of characters, labels cut to a width,
// the fonts and emoji pictures a text needs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// One character read from a position of a text. An invalid sequence (a stray continuation byte, a cut-off
// character, an overlong form, a surrogate, a code point past U+10FFFF) reads as one invalid byte.
struct Character {
  char32_t point = 0;      // 0 for an invalid byte
  std::size_t length = 1;  // bytes, at least 1
  bool valid = false;
};
Character read(std::string_view text, std::size_t at);

// C0 and C1 control characters and DEL: line breaks, NUL, BEL, escape sequences' starts.
bool isControl(char32_t point);
// Marks that reorder or isolate the text around them (a right-to-left override makes "cod.exe" of
// "exe.doc"), and the line and paragraph separators some readers break lines at.
bool isLayoutMark(char32_t point);

// The number of characters of a text, an invalid byte counting as one.
std::size_t characterCount(std::string_view text);
// The text's first `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

// The code points of a text, an invalid byte read as one U+FFFD.
std::vector<char32_t> codePoints(std::string_view text);
// One code point as UTF-8 (U+FFFD for one beyond Unicode or a surrogate).
std::string encode(char32_t point);

}  // namespace engine::utf8
