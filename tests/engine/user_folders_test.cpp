// The player's data and log folders: the --data-dir flag, then the XDG variables, then the home folder.
#include "engine/user_folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Value = std::optional<std::string>;  // nothing = unset

// One row of the table: the flag and three variables going in, the two folders expected out. An
// input of {} removes the variable, while "" sets it to an empty string, and the rows test both.
struct FolderCase {
  const char* name;
  Value flag;
  Value xdgDataHome;
  Value xdgStateHome;
  Value home;
  fs::path data;  // empty = the current directory
  fs::path log;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

// Sets the environment of one case and puts the test process's own back afterwards.
class UserFolders : public testing::TestWithParam<FolderCase> {
 protected:
  // All three old values are saved before the first one is changed, in the order of kVariables,
  // because TearDown pairs them up again by index.
  void SetUp() override {
    // A later setenv or unsetenv may invalidate the pointer getenv returns, so the text is copied
    // into a string here.
    for (const char* name : kVariables) saved_.push_back(std::getenv(name) ? Value(std::getenv(name)) : Value());
    const auto& c = GetParam();
    set("XDG_DATA_HOME", c.xdgDataHome);
    set("XDG_STATE_HOME", c.xdgStateHome);
    set("HOME", c.home);
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVariables); ++i) set(kVariables[i], saved_[i]);
  }

 private:
  static void set(const char* name, const Value& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      // A variable that was unset has to be removed again: setting it to an empty string would
      // leave it present.
      unsetenv(name);
    }
  }
  static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_STATE_HOME", "HOME"};
  std::vector<Value> saved_;
};

TEST_P(UserFolders, FollowTheFlagThenXdgThenHome) {
  const auto& c = GetParam();
  const fs::path here = fs::current_path();
  // The current directory is known only when the test runs, so a row leaves the path empty and it
  // is filled in here.
  EXPECT_EQ(engine::dataFolder(c.flag), c.data.empty() ? here : c.data);
  EXPECT_EQ(engine::logFolder(c.flag), c.log.empty() ? here : c.log);
}

// The flag's folder is used as given, while a folder from a variable gets seesaw-duel added. In
// EachVariableOnItsOwn, XDG_DATA_HOME gives /x/data/seesaw-duel, and the unset XDG_STATE_HOME
// sends only the log folder to the one under HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserFolders,
    testing::Values(
        FolderCase{"FlagWinsOverEverything", "/games/duel", "/x/data", "/x/state", "/home/ann", "/games/duel",
                   "/games/duel"},
        FolderCase{"XdgFolders", {}, "/x/data", "/x/state", "/home/ann", "/x/data/seesaw-duel", "/x/state/seesaw-duel"},
        FolderCase{"EmptyXdgFallsBackToHome",
                   {},
                   "",
                   "",
                   "/home/ann",
                   "/home/ann/.local/share/seesaw-duel",
                   "/home/ann/.local/state/seesaw-duel"},
        FolderCase{"RelativeXdgIsIgnored",
                   {},
                   "rel/data",
                   "rel/state",
                   "/home/ann",
                   "/home/ann/.local/share/seesaw-duel",
                   "/home/ann/.local/state/seesaw-duel"},
        FolderCase{"UnsetXdgFallsBackToHome",
                   {},
                   {},
                   {},
                   "/home/ann",
                   "/home/ann/.local/share/seesaw-duel",
                   "/home/ann/.local/state/seesaw-duel"},
        FolderCase{"EachVariableOnItsOwn",
                   {},
                   "/x/data",
                   {},
                   "/home/ann",
                   "/x/data/seesaw-duel",
                   "/home/ann/.local/state/seesaw-duel"},
        FolderCase{
            "EmptyFlagCountsAsNotGiven", "", "/x/data", "/x/state", {}, "/x/data/seesaw-duel", "/x/state/seesaw-duel"},
        FolderCase{"NoHomeMeansTheCurrentDirectory", {}, {}, {}, {}, {}, {}},
        FolderCase{"EmptyHomeMeansTheCurrentDirectory", {}, "", "", "", {}, {}}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
