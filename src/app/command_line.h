// The seesaw command line: flags, their values and the one-line complaint about a bad one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace app {

struct WindowSize {
  int width = 540;
  int height = 960;

  bool operator==(const WindowSize&) const = default;
};

// The scenes --demo can show instead of the game.
const std::vector<std::string>& demoNames();
// The autoplayer's ways of playing.
const std::vector<std::string>& autoplayModes();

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
  // Whole matches to play headless, one summary line each (needs --headless).
  std::optional<int> matches;
  // Who plays the finger in a headless run: one of autoplayModes().
  std::optional<std::string> autoplay;
  // Buttons pressed by their object name at a frame ("Play Button@30"), as a script of the menus.
  std::vector<std::pair<std::string, int>> presses;
  // Where analytics events are POSTed (else $SEESAW_ANALYTICS_URL, else the JSON Lines file).
  std::optional<std::string> analyticsUrl;
  // Frames a second of the window, kept as the player's choice: 30, 60, or 0 for 60 while the machine keeps
  // up and 30 once it does not.
  std::optional<int> frameRate;
  // The share of the window the 3D scene is drawn at, kept as the player's choice: 50 to 100 percent, or 0
  // for the automatic choice.
  std::optional<int> renderScale;
  // The keyboard debug aids (F: set the level) act only with this, so a stray key cannot touch progress;
  // it also shows the frame time and rate over the window.
  bool debugKeys = false;
  // Writes what decides this run, and the state it ends in, to a replay file when the run ends.
  std::optional<std::string> record;
  // Plays a replay file's run again, headless or in the window, with its seed, progress and finger.
  std::optional<std::string> replay;
  // With --matches: the folder a stuck match's replay is written to.
  std::optional<std::string> stuckReplays;
  bool help = false;
};

struct CommandLineError {
  std::string message;
};

std::variant<Options, CommandLineError> parseCommandLine(const std::vector<std::string>& arguments);

std::string usage();

}  // namespace app
