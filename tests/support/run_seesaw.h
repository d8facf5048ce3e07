// Runs the seesaw executable as a player would, for tests of the command line and of whole runs.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int exitStatus = -1;
  std::string standardOutput;
  std::string standardError;
};

// Runs the built seesaw with these arguments and waits for it to end.
ProcessResult runSeesaw(const std::vector<std::string>& arguments);

// A fresh, empty folder under the system's temporary folder.
std::string makeTemporaryFolder();

}  // namespace testing_support
