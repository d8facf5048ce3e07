// The seesaw command line: flags, their values and the one-line complaint about a bad one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct WindowSize {
  int width = 540;
  int height = 960;
};

// The scenes --demo can show instead of the game.
const std::vector<std::string>& demoNames();

struct Options {
  bool headless = false;
  std::optional<int> frames;          // frames to run, then exit
  std::optional<int> level;           // written to "LEVEL" before the scene starts
  std::optional<std::uint32_t> seed;  // of the game's random numbers
  std::optional<std::string> dataDir;
  std::optional<std::string> assets;  // a folder or a URL
  // Renders frame `atFrame` (from 1) offscreen to this PNG file and exits; frames last 1/60 s.
  std::optional<std::string> screenshot;
  std::optional<int> atFrame;
  // The window's (or screenshot's) size in pixels; portrait 540 x 960 when not given.
  std::optional<WindowSize> size;
  // A scene other than the game's, to show one part of the engine (see demoNames()).
  std::optional<std::string> demo;
  bool help = false;
};

struct CommandLineError {
  std::string message;
};

std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace app
