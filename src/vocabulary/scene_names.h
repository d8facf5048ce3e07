// The names and tags by which boosters, jumpers and their contact handlers recognise one another: the one
// table of them, so no literal is spelled twice.
#pragma once

#include <string_view>

namespace boosters::names {

// Booster instances, named by the spawners.
inline constexpr std::string_view kRings = "Rings";
inline constexpr std::string_view kFlySaw = "Fly Saw";
inline constexpr std::string_view kFunnyObjects = "Funny Objects";
inline constexpr std::string_view kFunnyObject = "Funny Object";
inline constexpr std::string_view kBrokenRing = "Broken Ring";
inline constexpr std::string_view kBrokenFlySaw = "Broken Fly Saw";
inline constexpr std::string_view kRingExitDetector = "Ring Exit Detector";
inline constexpr std::string_view kRingVfx = " Ring VFX";  // begins with a blank, as the effect has always been named
// The rings inside a ring group are "Ring" followed by 1, 2 or 3; a broken ring's name holds "Broken".
inline constexpr std::string_view kRingPrefix = "Ring";
inline constexpr int kRingCount = 3;
inline constexpr std::string_view kBroken = "Broken";
inline constexpr std::string_view kMagicalCircle = "Magical Circle";
inline constexpr std::string_view kAirBoard = "Air Board";

// The see-saw and the jumpers.
inline constexpr std::string_view kSwing = "swing";
inline constexpr std::string_view kPlayer = "Player";  // the player's object name and its tag
inline constexpr std::string_view kAIObject = "Player (1)";
inline constexpr std::string_view kAITag = "AI";
// The collider on a jumper's right forearm: it reaches out in a move, so it can touch a ring, but the ring
// group does not count it as a pass.
inline constexpr std::string_view kBaseHumanRForearm = "Base HumanRForearm";

}  // namespace boosters::names
