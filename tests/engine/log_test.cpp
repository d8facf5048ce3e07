// The debug log as a reader of seesaw.log sees it: one message is one line, whatever text from outside
// (an opponent's name from a level file, a URL, a file name, a stored value) it carries.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

using engine::Log;

// Catches what the log sends to its console, one string per call. The console is shared by the
// whole program and the callback captures this fixture, so it has to be taken away again before
// the fixture dies.
class LogTest : public ::testing::Test {
 protected:
  LogTest() {
    Log::setConsole([this](std::string_view line) { console.emplace_back(line); });
  }
  ~LogTest() override {
    // Closes the file too, in case a test stopped before its own closeFile.
    Log::closeFile();
    Log::setConsole(nullptr);
  }

  std::vector<std::string> console;
};

TEST_F(LogTest, ControlAndDirectionCharactersAreWrittenAsEscapesAndEverythingElseAsItIs) {
  struct Case {
    const char* label;
    std::string line;
    std::string written;
  };
  const Case cases[] = {
      {"the director's line", "Level: 2, Won40", "Level: 2, Won40"},
      {"a line break forging a line", "the opponent is Pip\nLevel: 999, Won9999",
       "the opponent is Pip\\nLevel: 999, Won9999"},
      {"a carriage return", "Pip\rLevel: 1", "Pip\\rLevel: 1"},
      {"a tab", "Pip\tPop", "Pip\\tPop"},
      {"NUL", std::string("ab\0cd", 5), "ab\\x00cd"},
      {"BEL and ESC", "\a\x1b[31mred", "\\x07\\x1b[31mred"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"a C1 control (next line)", "a\xc2\x85z", "a\\u0085z"},
      {"a C1 control (CSI)", "a\xc2\x9bz", "a\\u009bz"},
      {"right-to-left override", "Pip\xe2\x80\xae-cod.exe", "Pip\\u202e-cod.exe"},
      {"left-to-right and right-to-left marks", "\xe2\x80\x8e\xe2\x80\x8f", "\\u200e\\u200f"},
      {"isolates", "\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
      {"Arabic letter mark", "\xd8\x9c", "\\u061c"},
      {"line and paragraph separators", "a\xe2\x80\xa8z\xe2\x80\xa9", "a\\u2028z\\u2029"},
      {"a byte that starts no character", "a\xffz", "a\\xffz"},
      {"a cut-off character", "Jos\xc3", "Jos\\xc3"},
      {"an overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"a surrogate half", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past the last code point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"accents, CJK and emoji", "Jos\xc3\xa9 \xe6\x9d\x8e \xf0\x9f\x90\xac",
       "Jos\xc3\xa9 \xe6\x9d\x8e \xf0\x9f\x90\xac"},
      {"a backslash", "C:\\levels", "C:\\levels"},
  };
  for (const Case& c : cases) {
    // Emptied for each case so that the size check counts this message's lines alone.
    console.clear();
    Log::debug(c.line);
    // Has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(console.size(), 1u) << c.label;
    EXPECT_EQ(console.front(), c.written) << c.label;
  }
}

TEST_F(LogTest, TheLogFileHoldsOneLinePerMessage) {
  const testing_support::ScratchFolder folder("log");
  const std::string file = (folder.path() / "seesaw.log").string();
  Log::openFile(file);
  Log::debug("Level 1 is ready: the opponent is Pip\nLevel: 999, Won9999");
  // The length is given because the NUL would end a C string: 3 letters, NUL, BEL and the 3 bytes
  // of U+202E make 8.
  Log::debug(std::string("Pip\0\a\xe2\x80\xae", 8));
  Log::debug("Level: 1");
  Log::closeFile();

  // Opened as binary so that no line-ending translation can hide a stray carriage return.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"Level 1 is ready: the opponent is Pip\\nLevel: 999, Won9999",
                                             "Pip\\x00\\x07\\u202e", "Level: 1"}));
}

}  // namespace
