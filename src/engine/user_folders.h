// Where the game keeps the player's files: the data folder (settings) and the log folder (seesaw.log).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Empty values of the flag or of a variable count as unset; without $HOME, both are the current directory.

// The --data-dir folder when given, else $XDG_DATA_HOME/seesaw-duel, else ~/.local/share/seesaw-duel.
std::filesystem::path dataFolder(const std::optional<std::string>& dataDirFlag);

// The --data-dir folder when given, else $XDG_STATE_HOME/seesaw-duel, else ~/.local/state/seesaw-duel.
std::filesystem::path logFolder(const std::optional<std::string>& dataDirFlag);

}  // namespace engine
