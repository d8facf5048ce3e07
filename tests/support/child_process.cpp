// Starting, watching and ending programs for tests, through posix_spawn.
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/run_seesaw.h"

// Starts programs with their output sent to files, polls for their end and reads the files back. A
// ChildProcess holds the pid and, once the child is reaped, its status; that status guards later
// waits and signals. runProgram wraps one in a temporary folder for programs that end by
// themselves.
extern char** environ;

namespace testing_support {
namespace {

// Gives an empty string when the file cannot be opened, and only what has been written so far
// while the child still runs.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The test's environment with `overrides` put in place of variables of the same name.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> variables;
  for (char** at = environ; *at != nullptr; ++at) {
    const std::string variable = *at;
    const std::string name = variable.substr(0, variable.find('='));
    bool replaced = false;
    // The "=" keeps a longer name from matching: "DISPLAY=:5" replaces "DISPLAY=:0" but leaves
    // "DISPLAY_MODE=x" alone.
    for (const std::string& override : overrides) replaced = replaced || override.rfind(name + "=", 0) == 0;
    if (!replaced) variables.push_back(variable);
  }
  variables.insert(variables.end(), overrides.begin(), overrides.end());
  return variables;
}

// The pointers lead into the strings' own buffers, so `strings` must outlive them unchanged; the
// closing null marks the end for posix_spawnp.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::filesystem::path& out, const std::filesystem::path& err, std::optional<int> keepFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (keepFd) posix_spawn_file_actions_adddup2(&actions, *keepFd, 3);
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = environmentWith(environment);
  pid_t child = -1;
  // The temporary pointer arrays last until the call returns. A failed start leaves -1, which
  // started() reads as not running.
  if (posix_spawnp(&child, arguments[0].c_str(), &actions, nullptr, pointersTo(arguments).data(),
                   pointersTo(variables).data()) != 0) {
    child = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& folder,
                           const std::vector<std::string>& environment, std::optional<int> keepFd) {
  // Named after the program alone, "/usr/bin/tool" giving "tool.out", so a second run of it in the
  // same folder overwrites the first one's output.
  const std::string name = std::filesystem::path(argv.at(0)).filename().string();
  out_ = folder / (name + ".out");
  err_ = folder / (name + ".err");
  pid_ = spawn(argv, environment, out_, err_, keepFd);
}

ChildProcess::~ChildProcess() {
  if (!started() || status_) return;
  terminate();
  if (!waitForExit(std::chrono::seconds(10))) {
    kill(pid_, SIGKILL);
    // SIGKILL still leaves a zombie until it is waited for.
    waitForExit(std::chrono::seconds(10));
  }
}

std::optional<int> ChildProcess::waitForExit(std::chrono::seconds limit) {
  // A child can be reaped only once, so later calls must answer from the stored status.
  if (status_ || !started()) return status_;
  waitFor(
      [this] {
        int status = 0;
        // WNOHANG returns 0 while the child runs, which keeps waitFor polling.
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // Death by signal is reported as the shell does: SIGTERM, 15, becomes 143.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      },
      limit);
  return status_;
}

void ChildProcess::terminate() {
  // Once reaped, the pid may belong to another process, so it must not be signalled.
  if (started() && !status_) kill(pid_, SIGTERM);
}

std::string ChildProcess::standardOutput() const { return slurp(out_); }
std::string ChildProcess::standardError() const { return slurp(err_); }

ProgramResult runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const std::string folder = makeTemporaryFolder();
  ProgramResult result;
  {
    ChildProcess program(argv, folder, environment);
    // After 60 s without an end, exitStatus stays -1 and the block's close ends the program before
    // its folder is removed.
    if (const auto status = program.waitForExit(std::chrono::seconds(60))) result.exitStatus = *status;
    result.standardOutput = program.standardOutput();
  }
  std::filesystem::remove_all(folder);
  return result;
}

}  // namespace testing_support
