// Starting Xvfb on a display number it chooses, and reading that number back from it.
#include "support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <optional>

namespace testing_support {
namespace {

// Reads the display number Xvfb writes once it takes connections; nothing if it says none in time.
std::optional<std::string> displayNumber(int fd, std::chrono::seconds limit) {
  std::string number;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char byte = 0;
    if (read(fd, &byte, 1) != 1) return std::nullopt;
    if (byte == '\n') return number;
    number += byte;
  }
  return std::nullopt;
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder) {
  // Closed on exec: only the copy Xvfb gets as its descriptor 3 stays open in a child.
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    problem_ = "no pipe for Xvfb's display number";
    return;
  }
  xvfb_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1280x2000x24", "-nolisten",
                               "tcp"},
      folder, std::vector<std::string>{}, pipeFds[1]);
  close(pipeFds[1]);
  if (!xvfb_->started()) {
    close(pipeFds[0]);
    problem_ = "Xvfb (Debian's xvfb, which scripts/install-deps installs) cannot be started";
    return;
  }
  const std::optional<std::string> number = displayNumber(pipeFds[0], std::chrono::seconds(60));
  close(pipeFds[0]);
  if (!number) {
    problem_ = "Xvfb said no display number: " + xvfb_->standardError();
    return;
  }
  display_ = ":" + *number;
}

}  // namespace testing_support
