// The names the match's event sounds are played by, shared by the sound table that lists them and the
// behaviours that play them.
#pragma once

#include <string>

namespace presentation::sound_names {

inline constexpr const char* kCrash = "Crash";  // a failed landing breaks the see-saw, either side's
inline constexpr const char* kLand = "Land";    // a clean landing on the see-saw, either side's
inline constexpr const char* kMove = "Move";    // the player's move starting
inline constexpr const char* kAIMove = "AI Move";
inline constexpr const char* kRingPass = "Ring Pass";  // a ring group passed whole, with its bonus
inline constexpr const char* kRingBreak = "Ring Break";
inline constexpr const char* kSawWhirr = "Saw Whirr";  // from a jumper's approach to the fly saw until contact
inline constexpr const char* kSawHit = "Saw Hit";
inline constexpr const char* kTick = "Tick";  // each of the countdown's last five seconds

// The combo badges, 0 to 6, each side its own: "Combo 3", "AI Combo 3".
inline constexpr int kComboBadges = 7;
inline std::string comboSound(int badge) { return "Combo " + std::to_string(badge); }
inline std::string aiComboSound(int badge) { return "AI Combo " + std::to_string(badge); }

}  // namespace presentation::sound_names
