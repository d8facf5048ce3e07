// The debug log's sinks: the console (standard error unless replaced) and an optional file.
#include "engine/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/utf8.h"

namespace engine {
namespace {

// Escapes a line once and sends the same text to the console sink, or to standard error when none
// is set, and then to the file if one is open. Both sinks live in one shared state, which
// openFile, closeFile and setConsole change between lines.
struct LogState {
  Log::Sink console;
  std::ofstream file;
};

LogState& state() {
  static LogState s;
  return s;
}

std::string hex(unsigned value, int digits) {
  // Room for seven digits and the terminating zero; the callers ask for two or four.
  char text[8];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

// The line as it is written: see Log::debug.
std::string escaped(std::string_view line) {
  std::string written;
  written.reserve(line.size());
  for (std::size_t at = 0; at < line.size();) {
    const utf8::Character c = utf8::read(line, at);
    if (!c.valid) {
      written += "\\x" + hex(static_cast<unsigned char>(line[at]), 2);
    } else if (c.point == '\n') {
      written += "\\n";
    } else if (c.point == '\r') {
      written += "\\r";
    } else if (c.point == '\t') {
      written += "\\t";
    } else if (c.point < 0x80 && utf8::isControl(c.point)) {
      written += "\\x" + hex(c.point, 2);
    } else if (utf8::isControl(c.point) || utf8::isLayoutMark(c.point)) {
      written += "\\u" + hex(c.point, 4);
    } else {
      written += line.substr(at, c.length);
    }
    at += c.length;
  }
  return written;
}

}  // namespace

void Log::debug(std::string_view line) {
  auto& s = state();
  const std::string written = escaped(line);
  if (s.console) {
    s.console(written);
  } else {
    std::cerr << written << '\n';
  }
  if (s.file.is_open()) {
    s.file << written << '\n';
    // Flushed per line so that lines already logged survive a crash of the program.
    s.file.flush();
  }
}

void Log::openFile(const std::string& path) {
  auto& s = state();
  // An ofstream that is already open refuses a second open, so the earlier file is closed first.
  s.file.close();
  std::error_code ec;
  // The error code keeps a failure here from throwing; one that matters shows when the file does
  // not open.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) debug("Log file " + path + " cannot be written; logging to the console only");
}

void Log::closeFile() { state().file.close(); }

void Log::setConsole(Sink sink) { state().console = std::move(sink); }

}  // namespace engine
