// Programs a test runs beside it (a virtual X display, the game in a window, xdotool), with their output
// in files, ended when the test is done with them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  // Starts `argv[0]` (looked for on the PATH) with the test's environment plus `environment` ("NAME=value",
  // replacing a variable of that name), standard output and error going to files in `folder`. `keepFd`,
  // if given, is passed on as the child's file descriptor 3.
  ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& folder,
               const std::vector<std::string>& environment = {}, std::optional<int> keepFd = std::nullopt);
  // Ends the program if it still runs: SIGTERM, then SIGKILL if it has not gone within a few seconds.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits up to `limit` for the program to end; its exit status, or nothing if it still runs.
  std::optional<int> waitForExit(std::chrono::seconds limit);
  // Asks the program to end (SIGTERM).
  void terminate();

  std::string standardOutput() const;
  std::string standardError() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::filesystem::path out_;
  std::filesystem::path err_;
};

// Runs a program to its end (it must end by itself) and returns its exit status and standard output.
struct ProgramResult {
  int exitStatus = -1;
  std::string standardOutput;
};
ProgramResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

// Polls `condition` every tenth of a second until it holds or `limit` has passed; true when it held.
template <class Condition>
bool waitFor(Condition condition, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

}  // namespace testing_support
