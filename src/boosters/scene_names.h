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
inline constexpr std::string_view kMagicalCircle = "Magical Circle";
inline constexpr std::string_view kAirBoard = "Air Board";

// The see-saw and the jumpers.
inline constexpr std::string_view kSwing = "swing";
inline constexpr std::string_view kPlayer = "Player";  // the player's object name and its tag
inline constexpr std::string_view kAIObject = "Player (1)";
inline constexpr std::string_view kAITag = "AI";

}  // namespace boosters::names
