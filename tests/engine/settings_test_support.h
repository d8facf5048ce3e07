// Test helpers for the settings store: a throw-away folder for its file, and a capture of the log lines.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "support/scratch_folder.h"

namespace settings_test {

// A throw-away folder for the store's file.
class TempFolder : public testing_support::ScratchFolder {
 public:
  TempFolder() : ScratchFolder("settings") {}
};

// Every log line written while it lives; standard error is the console again afterwards.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::setConsole([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::setConsole({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;
};

}  // namespace settings_test
