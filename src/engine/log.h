// The debug log: one line per message, to standard error and to the log file, and to any sink a test adds.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Writes one line. Lines carry no time stamp, so two runs with the same seed print the same log.
  // Whatever a line holds from outside (a name from a level file, a URL, a stored value), control
  // characters and marks that reorder text are written as escapes (\n, \x07, \u202e), and so is a byte that
  // is not UTF-8 (\xff): one message stays one line, and reads as it was sent.
  static void debug(std::string_view line);

  // Also appends every line to this file (the folder is created); an unwritable file is reported once.
  static void openFile(const std::string& path);
  static void closeFile();

  // Replaces standard error as the console (tests capture lines with it); an empty sink restores stderr.
  static void setConsole(Sink sink);
};

}  // namespace engine
