// The debug log's sinks: the console (standard error unless replaced) and an optional file.
#include "engine/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

// Lines go to the console sink, or to standard error while that sink is empty, and then to the
// file if one is open. One process-wide state, made on first use, holds both.
struct LogState {
  Log::Sink console;
  std::ofstream file;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::debug(std::string_view line) {
  auto& s = state();
  if (s.console) {
    s.console(line);
  } else {
    std::cerr << line << '\n';
  }
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();
  }
}

void Log::openFile(const std::string& path) {
  auto& s = state();
  // Opening a stream that is already open fails, so the previous file is closed first.
  s.file.close();
  std::error_code ec;
  // A folder error is not reported here; the open below decides.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) debug("Log file " + path + " cannot be written; logging to the console only");
}

void Log::closeFile() { state().file.close(); }

void Log::setConsole(Sink sink) { state().console = std::move(sink); }

}  // namespace engine
