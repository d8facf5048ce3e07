// A virtual X display (Xvfb) for a test that opens the game's window: it picks a free display number itself,
// so tests running side by side each get their own, and it ends with the test.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/child_process.h"

namespace testing_support {

class VirtualDisplay {
 public:
  // Starts Xvfb with one 1280 × 2000 screen, its output in `folder`, and waits (up to a minute, for a busy
  // machine) for the number it takes connections on. The keyboard stays as a client sets it (-noreset).
  explicit VirtualDisplay(const std::filesystem::path& folder);

  // Whether the display takes connections; if not, problem() says why.
  bool ready() const { return !display_.empty(); }
  const std::string& problem() const { return problem_; }
  // "DISPLAY=:N", for the environment of the programs that draw on it.
  std::string environment() const { return "DISPLAY=" + display_; }

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::string display_;
  std::string problem_;
};

}  // namespace testing_support
