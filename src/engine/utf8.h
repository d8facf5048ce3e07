// UTF-8 text as the characters (Unicode code points) it holds, and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code points of UTF-8 text; a byte that starts no valid character counts as one U+FFFD.
std::vector<char32_t> codePoints(std::string_view utf8);

// One code point as UTF-8 (U+FFFD for one beyond Unicode).
std::string utf8Of(char32_t point);

}  // namespace engine
