// Which emoji the game draws, read from its code: every character of the emoji blocks that stands in a string
// literal of its C++ sources (comments and character literals are not read). The game keeps its emoji in
// string literals, one character each (see scene/match/unlock_pictures.cpp), so this is the list the browser's
// emoji pictures must cover.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace emoji_pictures {

// Unicode's blocks of emoji and pictographic symbols: arrows, technical symbols (a stopwatch), the
// miscellaneous symbols and dingbats (a cloud, a tick, sparkles), and everything from U+1F000 on (faces,
// animals, objects). A character of these blocks in a label of words would be drawn as an emoji too.
bool isEmoji(char32_t point);

// Where a literal holds emoji: the file and line, the literal's text (escapes decoded) and its emoji.
struct EmojiLiteral {
  std::string where;
  std::string text;
  std::vector<char32_t> emoji;
};

// The string literals with emoji in one C++ source's text, in their order.
std::vector<EmojiLiteral> emojiLiterals(const std::string& source, const std::string& fileName);

// Every .cpp and .h file under the folder, in name order.
std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& folder);

// The emoji literals of every source file under the folder; `error` says which file could not be read.
std::vector<EmojiLiteral> emojiInCode(const std::filesystem::path& folder, std::string& error);

}  // namespace emoji_pictures
