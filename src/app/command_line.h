// The seesaw command line: flags, their values and the one-line complaint about a bad one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<int> frames;          // frames to run, then exit
  std::optional<int> level;           // written to "LEVEL" before the scene starts
  std::optional<std::uint32_t> seed;  // of the game's random numbers
  std::optional<std::string> dataDir;
  std::optional<std::string> assets;  // a folder or a URL
  bool help = false;
};

struct CommandLineError {
  std::string message;
};

std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace app
