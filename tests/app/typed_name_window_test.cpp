// A name typed into the game's own window as a player types it: the game at level 2 on a fresh data
// folder, in a window on a virtual X display (Xvfb); xdotool clicks the name field, types "Zoë" and presses
// Enter; the settings store the game leaves behind holds the name. Every wait is for something the game
// or the display says, with bounds generous enough for a busy two-core machine.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "engine/game_object.h"
#include "engine/sqlite/sqlite_settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "scene/match/match_panels.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"
#include "vocabulary/settings_keys.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ChildProcess;
using testing_support::runProgram;
using testing_support::waitFor;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Where the registration panel puts its name field in a window of the game's size, in xdotool's window
// coordinates (pixels from the top left): laid out by the panel's own code, not copied from it.
std::pair<int, int> nameFieldInWindow() {
  engine::World world;
  engine::installUi(world, nullptr, nullptr, {static_cast<float>(kWidth), static_cast<float>(kHeight)});
  engine::GameObject& canvas = world.createObject("Match Canvas");
  canvas.addComponent<engine::Canvas>();
  const scene::panels::Registration registration = scene::panels::buildRegistration(canvas, {});
  const engine::Vector2 centre =
      registration.nameField->gameObject().getComponent<engine::UiRect>()->screenRect().center();
  return {static_cast<int>(std::lround(centre.x)), kHeight - static_cast<int>(std::lround(centre.y))};
}

// A key of the display's keyboard that types nothing, from `xmodmap -pke`'s lines ("keycode  93 =");
// past the lowest keycode, which some clients never read.
std::optional<int> spareKeycode(const std::string& keymap) {
  std::istringstream lines(keymap);
  std::string line;
  while (std::getline(lines, line)) {
    int keycode = 0;
    char rest[2] = {};
    if (std::sscanf(line.c_str(), "keycode %d = %1s", &keycode, rest) == 1 && keycode > 8) return keycode;
  }
  return std::nullopt;
}

TEST(TypedNameWindow, ANameTypedIntoTheWindowWithAnAccentIsStoredAsTyped) {
  testing_support::ScratchFolder folder("typed-name");
  const std::filesystem::path data = folder.path() / "data";
  std::filesystem::create_directories(data);

  {
    // The display keeps its keyboard as set when a client leaves, so the key set for ë below stays.
    const testing_support::VirtualDisplay xvfb(folder.path());
    ASSERT_TRUE(xvfb.ready()) << xvfb.problem();
    const std::string display = xvfb.environment();
    const auto xdotool = [&display](std::vector<std::string> arguments) {
      arguments.insert(arguments.begin(), "xdotool");
      return runProgram(arguments, {display});
    };
    ASSERT_EQ(xdotool({"version"}).exitStatus, 0) << "xdotool (which scripts/install-deps installs) is needed";
    // The display's keyboard has no ë: xdotool would lend a key to it for the moment of the keystroke, and
    // a game busy elsewhere reads the keystroke after the loan has ended. A key of its own has no race.
    const auto keymap = runProgram({"xmodmap", "-pke"}, {display});
    ASSERT_EQ(keymap.exitStatus, 0) << "xmodmap (x11-xserver-utils, which scripts/install-deps installs) is needed";
    const std::optional<int> spare = spareKeycode(keymap.standardOutput);
    ASSERT_TRUE(spare) << "the display's keyboard has no key free for ë:\n" << keymap.standardOutput;
    ASSERT_EQ(runProgram({"xmodmap", "-e", "keycode " + std::to_string(*spare) + " = ediaeresis Ediaeresis"}, {display})
                  .exitStatus,
              0);

    ChildProcess game({SEESAW_BINARY, "--level", "2", "--data-dir", data.string(), "--size",
                       std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                      folder.path(), {display});
    ASSERT_TRUE(game.started());
    std::string window;
    ASSERT_TRUE(waitFor(
        [&] {
          const auto found = xdotool({"search", "--onlyvisible", "--name", "^Seesaw Duel$"});
          window = found.standardOutput.substr(0, found.standardOutput.find('\n'));
          return found.exitStatus == 0 && !window.empty();
        },
        120s))
        << "the window never showed: " << game.standardError();

    // The registration panel comes up once the level is read: the field says when it has the keyboard,
    // so a click that came too early is simply made again.
    const auto [x, y] = nameFieldInWindow();
    const auto typing = [&game] {
      return game.standardError().find("Typing goes to the name field") != std::string::npos;
    };
    bool focused = false;
    for (int attempt = 0; attempt < 40 && !focused; ++attempt) {
      xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
      focused = waitFor(typing, 3s);
    }
    ASSERT_TRUE(focused) << "the name field never took the keyboard: " << game.standardError();

    // The display delivers the keys in order, so Enter comes after the letters however slow the game is.
    ASSERT_EQ(xdotool({"type", "--delay", "50", "Zoë"}).exitStatus, 0);
    ASSERT_EQ(xdotool({"key", "Return"}).exitStatus, 0);
    ASSERT_TRUE(waitFor([&game] { return game.standardError().find("Typing ends") != std::string::npos; }, 120s))
        << "Enter never ended the edit: " << game.standardError();
    game.terminate();
    ASSERT_EQ(game.waitForExit(120s), std::optional<int>(0)) << game.standardError();
  }
  const auto store = engine::openSqliteSettings(data);
  EXPECT_EQ(store->getString(keys::NAME, "(none)"), "Zoë");
}

}  // namespace
