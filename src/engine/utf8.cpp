// Strict UTF-8 reading, by the rules of RFC 3629: the shortest form only, no surrogates, nothing past U+10FFFF.
#include "engine/utf8.h"

namespace engine::utf8 {

// Decodes UTF-8 text and encodes single code points. The functions that walk a text call read and
// step on by the length it returns, which is at least 1 even for an invalid byte, so their loops
// end on any input. The position given to read must lie inside the text, because the lead byte is
// fetched before any bounds check.
Character read(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t point = 0;
  char32_t lowest = 0;  // the smallest code point that needs this many bytes
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1Fu;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0Fu;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    point = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return {};
  }
  // A character cut off by the end of the text costs one byte, so the next read resumes right
  // after the lead byte.
  if (at + length > text.size()) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {};
    // Each continuation byte adds six low bits: E2 80 A6 goes 0x2, 0x80, 0x2026.
    point = (point << 6) | (next & 0x3Fu);
  }
  // The bytes C0 80 decode to 0, below the two-byte minimum 0x80, so they are refused as overlong.
  if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {};
  return {point, length, true};
}

bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

bool isLayoutMark(char32_t point) {
  return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
         (point >= 0x2066 && point <= 0x2069) || point == 0x2028 || point == 0x2029;
}

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += read(text, at).length) ++count;
  return count;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) at += read(text, at).length;
  // The cut falls between characters, and the result views the caller's bytes, so it must not
  // outlive them.
  return text.substr(0, at);
}

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < text.size();) {
    const Character character = read(text, at);
    points.push_back(character.valid ? character.point : U'\uFFFD');
    at += character.length;
  }
  return points;
}

std::string encode(char32_t point) {
  // Replacing comes before the length is chosen, so a surrogate leaves through the three-byte
  // branch as EF BF BD.
  if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) point = U'\uFFFD';
  std::string text;
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
  return text;
}

}  // namespace engine::utf8
