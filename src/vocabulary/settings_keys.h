// Every key the game keeps in the settings store, with the default each read uses, so no key is spelled twice.
#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/settings_store.h"

namespace keys {

// An integer key. Flags hold 1 for set and 0 for cleared and are compared with exactly 1 or 0. A key whose
// value the game counts with has the range it can use: a stored value outside it (an edited or damaged store)
// reads as the nearest bound, so no sum on it can overflow.
struct IntKey {
  std::string_view name;
  int defaultValue;
  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();
};

// The highest level the game plays: far beyond any player's reach (a million matches), and low enough that
// the level's successor and the rank 101 - level are ordinary numbers.
inline constexpr int kHighestLevel = 1'000'000;

// Progress and preferences.

// The player's level, 1 upward: selects the level file, the colour band, the tutorial steps and the unlock
// shown. A stored level below 1 plays level 1. A few reads pass 0 as their own default; each only compares the
// value with 2, 3 or 4, so they behave like this one.
inline constexpr IntKey LEVEL{"LEVEL", 1, 1, kHighestLevel};
// The player's display name, the only string key: read as "" and present (hasKey) once the player registered.
inline constexpr std::string_view NAME = "NAME";
inline constexpr std::string_view NAME_DEFAULT = "";
// Sound: 1 on, 0 off; any other value leaves the sound switch inert and mutes the sounds that need exactly 1.
inline constexpr IntKey MUSIC{"MUSIC", 1};
// Exclusive upper bound of the move indices the player's random move is drawn from: 3 (moves 1 and 2), one
// more with each move unlock, 13 after the tenth.
inline constexpr IntKey LAST_DANCE{"LAST_DANCE", 3, 3, 13};
// Move index (1 to 12) the player's next move plays instead of a random one; 0 = none pending. Used once.
inline constexpr IntKey ITEM{"ITEM", 0};
// Count of win celebrations; its parity picks one of the two win-particle patterns. After the largest int the
// count goes on from 0, which keeps the patterns alternating.
inline constexpr IntKey PATTERN{"PATTERN", 1};
// Frames a second of the window: 60 or 30, or 0 for 60 while the machine keeps up and 30 once it does not.
inline constexpr IntKey FRAME_RATE{"FRAME_RATE", 0};
// The share of the window's width and height the 3D scene is drawn at, in percent (50 to 100), as the player
// chose it; 0 for the automatic choice below. The interface is drawn at full size either way.
inline constexpr IntKey RENDER_SCALE{"RENDER_SCALE", 0, 0, 100};
// The automatic render scale, in percent: 100 until the window's frames cannot hold 60, then a step lower
// each time they cannot, down to 50; kept so that a later start begins where the last one found 60.
inline constexpr IntKey AUTO_RENDER_SCALE{"AUTO_RENDER_SCALE", 100, 50, 100};
// 1 = that tutorial step is done.
inline constexpr IntKey TUTORIAL_1{"TUTORIAL_1", 0};
inline constexpr IntKey TUTORIAL_2{"TUTORIAL_2", 0};
inline constexpr IntKey TUTORIAL_3{"TUTORIAL_3", 0};
inline constexpr IntKey TUTORIAL_4{"TUTORIAL_4", 0};
inline constexpr IntKey TUTORIAL_5{"TUTORIAL_5", 0};

// The key of one unlock item is the item's name exactly as in the level-indexed unlock list; 1 = its unlock
// has been shown and acknowledged. An empty entry of the list has no key. The name must outlive the key.
inline constexpr IntKey unlockItem(std::string_view itemName) { return {itemName, 0}; }

// One-shot flags that carry a decision across a reload of the scene.

// 1 = after the reload, start a match at once at the same level.
inline constexpr IntKey RETRY{"RETRY", 0};
// 1 = after the reload, start the match at once if a name is registered and no unlock is pending.
inline constexpr IntKey NEXT_GAME{"NEXT_GAME", 0};
// 1 while the current level's unlock panel is up; blocks the next-game start.
inline constexpr IntKey UNLOCK{"UNLOCK", 0};

// Configuration and debug keys.

// Gate of the loading screen: the level counts as loaded only while this reads non-zero. Nothing writes it.
inline constexpr IntKey JSON{"JSON", 1};
// Written by the debug editor panel and never read, so their defaults are never used: the drop-down index of
// the fun mode, and the panel's toggle (1 on, 0 off).
inline constexpr IntKey MODE{"MODE", 0};
inline constexpr IntKey REGISTER{"REGISTER", 0};

inline int read(const IntKey& key) {
  return std::clamp(engine::settings().getInt(key.name, key.defaultValue), key.lowest, key.highest);
}
inline void write(const IntKey& key, int value) { engine::settings().setInt(key.name, value); }

}  // namespace keys
