// A replay: everything that decides a run of the game (the seed, the settings store it started from, the
// screen, how long each frame lasted, the finger and the finger keys, the keys, the typing, the game's going
// away and coming back, and the scripted button presses, frame by frame)
// and the state hash the run ended in. Written by --record and read by --replay; the format is in the
// README. A file read from outside is checked field by field before anything of it is played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "engine/input/input.h"
#include "engine/settings_store.h"

namespace app {

// The one format this game writes and reads; a file of any other is refused.
inline constexpr int kReplayFormat = 1;

// The most frames a replay holds: about four and a half hours at 60 frames a second.
inline constexpr int kMostReplayFrames = 1'000'000;

// The finger from `frame` on: down or up, where, and how many touches. A change is kept when the finger
// goes down or up, when the count of touches changes, and when a held finger moves; a finger that is up is
// read nowhere but at its release, so its hovering is not kept.
struct FingerChange {
  int frame = 1;
  bool held = false;
  engine::Vector2 position{0.0f, 0.0f};  // window pixels, origin at the bottom left
  int touches = 0;
  // A finger key (Space or Enter) is down. Files from before the keyboard's finger have none.
  bool keyHeld = false;

  bool operator==(const FingerChange&) const = default;
};

struct KeyPress {
  int frame = 1;
  engine::Key key = engine::Key::Space;

  bool operator==(const KeyPress&) const = default;
};

// What was typed in frame `frame` (UTF-8, engine::kBackspace for each Backspace in its place).
struct Typing {
  int frame = 1;
  std::string text;

  bool operator==(const Typing&) const = default;
};

// The game went away (its window lost focus or was minimised) or came back, before the frame `frame`.
struct PauseChange {
  int frame = 1;
  bool paused = true;

  bool operator==(const PauseChange&) const = default;
};

// A button pressed by its object's name, as --press does.
struct ButtonPress {
  int frame = 1;
  std::string button;

  bool operator==(const ButtonPress&) const = default;
};

struct Replay {
  std::uint32_t seed = 0;
  // The keyboard's developer aids were on: key F then writes the level.
  bool debugKeys = false;
  // The screen in pixels at the first frame: the UI's layout and where the finger's pixels land follow it.
  WindowSize screen;
  // The settings store as the first frame found it.
  std::vector<engine::SettingsEntry> store;
  // Real seconds of each frame, the first frame's first; their count is the run's length in frames.
  std::vector<float> frameSeconds;
  // In order of frame, at most one a frame.
  std::vector<FingerChange> finger;
  // In order of frame.
  std::vector<KeyPress> keys;
  // In order of frame, at most one a frame. Files from before typing was kept have none.
  std::vector<Typing> typing;
  // In order of frame, away and back in turn, away first.
  std::vector<PauseChange> pauses;
  // In the order they were given.
  std::vector<ButtonPress> presses;
  // The state hash at the end of the recorded run.
  std::uint64_t state = 0;

  int frames() const { return static_cast<int>(frameSeconds.size()); }
  bool operator==(const Replay&) const = default;
};

// The file's text: JSON, one entry a line where lists are long.
std::string replayText(const Replay& replay);

// The replay in `text`, or why it cannot be played, said of the replay: "is damaged: ...", "was recorded by
// another version of the game ...".
std::variant<Replay, std::string> parseReplay(std::string_view text);

// Reads and checks the file; the complaint names no file, the caller does.
std::variant<Replay, std::string> readReplayFile(const std::filesystem::path& file);

// Why a file of `replay` would not play it: what --replay would say of its text (without "is damaged"), or
// the part a replay file cannot carry as it is (text that is not UTF-8). Nothing when it would play alike.
std::optional<std::string> replayRefusal(const Replay& replay);

// Writes the file whole or not at all (through a temporary file beside it); the error when it cannot, or
// when --replay would not play what it holds (see replayRefusal), so no recording is one that cannot play.
std::optional<std::string> writeReplayFile(const std::filesystem::path& file, const Replay& replay);

}  // namespace app
