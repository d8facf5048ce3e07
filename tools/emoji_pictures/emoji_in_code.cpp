// Reading C++ sources for the emoji in their string literals.
#include "emoji_in_code.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/files.h"
#include "engine/utf8.h"

namespace emoji_pictures {
namespace {

// Gives -1 for anything but a hex digit, which decodeEscapes uses to find where the digits of an
// escape end.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of an ordinary (UTF-8) string literal's body, its escapes decoded: \x and octal escapes are
// bytes, \u and \U characters.
std::string decodeEscapes(std::string_view body) {
  std::string bytes;
  for (size_t i = 0; i < body.size(); ++i) {
    // A backslash with nothing after it is copied as it stands, so the read of the next character
    // stays inside the body.
    if (body[i] != '\\' || i + 1 >= body.size()) {
      bytes += body[i];
      continue;
    }
    const char kind = body[++i];
    if (kind == 'x') {
      // \x takes every hex digit that follows, as C++ does, and the cast keeps the low byte. An
      // emoji spelled \xF0\x9F... is built up one byte at a time.
      unsigned value = 0;
      while (i + 1 < body.size() && hexValue(body[i + 1]) >= 0) value = value * 16 + hexValue(body[++i]);
      bytes += static_cast<char>(value);
    } else if (kind == 'u' || kind == 'U') {
      const size_t digits = kind == 'u' ? 4 : 8;
      char32_t point = 0;
      for (size_t k = 0; k < digits && i + 1 < body.size() && hexValue(body[i + 1]) >= 0; ++k) {
        point = point * 16 + static_cast<char32_t>(hexValue(body[++i]));
      }
      bytes += engine::utf8::encode(point);
    } else if (kind >= '0' && kind <= '7') {
      unsigned value = static_cast<unsigned>(kind - '0');
      // At most two more digits, three in all: \101 goes 1, 8, 65 and gives 'A'.
      for (int k = 0; k < 2 && i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '7'; ++k) {
        value = value * 8 + static_cast<unsigned>(body[++i] - '0');
      }
      bytes += static_cast<char>(value);
    } else {
      static constexpr std::string_view kFrom = "ntrabfv";
      static constexpr std::string_view kTo = "\n\t\r\a\b\f\v";
      // kFrom and kTo run in parallel, so an addition needs the same place in both. A character
      // not in kFrom, such as a quote or a backslash, stands for itself.
      const size_t simple = kFrom.find(kind);
      bytes += simple == std::string_view::npos ? kind : kTo[simple];
    }
  }
  return bytes;
}

}  // namespace

// Bounds are inclusive and the last range is open upwards. U+2713 falls in 0x2600-0x27BF; the
// bullet U+2022 falls in none.
bool isEmoji(char32_t point) {
  return (point >= 0x2190 && point <= 0x21FF) || (point >= 0x2300 && point <= 0x23FF) ||
         (point >= 0x2600 && point <= 0x27BF) || (point >= 0x2900 && point <= 0x297F) ||
         (point >= 0x2B00 && point <= 0x2BFF) || point >= 0x1F000;
}

// One forward pass. Each branch consumes a whole comment or literal and leaves i on its last
// character, for the loop's ++i to step past; this is why // inside a string starts no comment.
std::vector<EmojiLiteral> emojiLiterals(const std::string& source, const std::string& fileName) {
  std::vector<EmojiLiteral> found;
  int line = 1;
  const auto keep = [&](int at, std::string text) {
    EmojiLiteral literal{fileName + ":" + std::to_string(at), std::move(text), {}};
    for (const char32_t point : engine::utf8::codePoints(literal.text)) {
      if (isEmoji(point)) literal.emoji.push_back(point);
    }
    if (!literal.emoji.empty()) found.push_back(std::move(literal));
  };
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
    } else if (source.compare(i, 2, "//") == 0) {
      // Stops just before the newline, so the next turn of the loop counts it.
      i = std::min(source.find('\n', i), source.size()) - 1;
    } else if (source.compare(i, 2, "/*") == 0) {
      const size_t end = std::min(source.find("*/", i + 2), source.size());
      line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                          source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
      i = end + 1;
    } else if (c == 'R' && i + 1 < source.size() && source[i + 1] == '"' &&
               (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
      // R"delimiter( ... )delimiter": no escapes inside.
      const size_t open = source.find('(', i + 2);
      if (open == std::string::npos) break;
      // The delimiter is whatever stands between the quote and the parenthesis: R"x(a)x" closes at
      // )x".
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t end = std::min(source.find(close, open), source.size());
      // Saved before the newlines inside are counted, so the literal is reported at the line where
      // it opens.
      const int at = line;
      line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(i),
                                          source.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
      keep(at, source.substr(open + 1, end - open - 1));
      i = end + close.size() - 1;
    } else if (c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(source[i - 1]))) {
      // Taken as an opening quote, it would swallow the code up to the next single quote or the
      // line's end, strings included.
      continue;  // a digit separator, as in 15'000
    } else if (c == '"' || c == '\'') {
      // An escape is stepped over as a pair, so \" does not end the literal. That can carry end
      // one past the source, hence the min below.
      size_t end = i + 1;
      while (end < source.size() && source[end] != c && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
      // Character literals are scanned but not kept; skipping them whole stops '"' from opening a
      // string.
      if (c == '"') keep(line, decodeEscapes(std::string_view(source).substr(i + 1, end - i - 1)));
      i = std::min(end, source.size());
    }
  }
  return found;
}

std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if (it->is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(it->path());
  }
  // Directory iteration has no specified order; sorting keeps the results the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// The first unreadable file drops everything gathered so far. `error` is written only then, so the
// caller must pass it in empty to tell failure from a folder without emoji.
std::vector<EmojiLiteral> emojiInCode(const std::filesystem::path& folder, std::string& error) {
  std::vector<EmojiLiteral> all;
  for (const std::filesystem::path& file : sourceFiles(folder)) {
    const engine::FileText text = engine::readTextFile(file.string());
    if (!text.text) {
      error = file.string() + ": " + text.error;
      return {};
    }
    for (EmojiLiteral& literal : emojiLiterals(*text.text, file.lexically_relative(folder).string())) {
      all.push_back(std::move(literal));
    }
  }
  return all;
}

}  // namespace emoji_pictures
