// Starting seesaw in a child process with its output captured in files.
#include "support/run_seesaw.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Runs the program with both output streams sent to files in a temporary folder, waits for it,
// then reads the files back and deletes the folder. Files let the child write any amount without
// blocking on a reader. The child inherits this process's environment through environ.
extern char** environ;

namespace testing_support {
namespace {

std::string slurp(const std::string& path) {
  // A file that cannot be opened reads as empty text.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string makeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "seesaw-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern then holds the real name; failure gives an empty
  // string.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

ProcessResult runSeesaw(const std::vector<std::string>& arguments) {
  const std::string folder = makeTemporaryFolder();
  const std::string out = folder + "/stdout";
  const std::string err = folder + "/stderr";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  std::vector<std::string> argv{SEESAW_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  // These point into argv's strings, so argv must not change from here until the spawn.
  for (auto& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  ProcessResult result;
  pid_t child = 0;
  if (posix_spawn(&child, SEESAW_BINARY, &actions, nullptr, pointers.data(), environ) == 0) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, the same as one that never started.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.standardOutput = slurp(out);
  result.standardError = slurp(err);
  std::filesystem::remove_all(folder);
  return result;
}

}  // namespace testing_support
