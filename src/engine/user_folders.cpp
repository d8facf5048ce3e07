// The player's folders, following the XDG base directory rules. The folders are only named here; whoever
// writes into one creates it.
#include "engine/user_folders.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "seesaw-duel";

// An empty variable counts as unset.
std::optional<fs::path> folderFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return fs::path(value);
}

// Without a home the game keeps its files in the current directory rather than failing to start.
fs::path currentDirectory() {
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  return ec ? fs::path(".") : here;
}

fs::path userFolder(const std::optional<std::string>& dataDirFlag, const char* xdgVariable, const char* homeRelative) {
  if (dataDirFlag && !dataDirFlag->empty()) return fs::path(*dataDirFlag);
  // The XDG rules call a relative base folder invalid: it would move with the current directory.
  if (auto base = folderFromEnv(xdgVariable); base && base->is_absolute()) return *base / kAppFolder;
  if (auto home = folderFromEnv("HOME")) return *home / homeRelative / kAppFolder;
  return currentDirectory();
}

}  // namespace

fs::path dataFolder(const std::optional<std::string>& dataDirFlag) {
  return userFolder(dataDirFlag, "XDG_DATA_HOME", ".local/share");
}

fs::path logFolder(const std::optional<std::string>& dataDirFlag) {
  return userFolder(dataDirFlag, "XDG_STATE_HOME", ".local/state");
}

}  // namespace engine
