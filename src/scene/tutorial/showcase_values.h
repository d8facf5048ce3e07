// The unlock showcase's stage: where the character stands, how high it jumps and how its stage is lit,
// each with the reason for its value. The camera waits at its start while the unlock panel is up, so the
// stage is placed in front of it, inside the panel's clear middle between the item's name and the hint.
#pragma once

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene::showcase_values {

// The top of the podium the character stands on: 10 units in front of the camera, where the fog begins,
// and well in front of the see-saw, whose pivot it hides; the podium just above the hint line of the
// panel. From there the air board's highest bounce (the jump point + 1, and the body's 1.8 on top) stays
// under the item's name, and a move hangs about the middle of the screen.
inline constexpr engine::Vector3 kStageTop{0.0f, 2.0f, -8.0f};
// The podium: a low round drum, wide enough that a landing never misses it.
inline constexpr float kPodiumDiameter = 2.6f;
inline constexpr float kPodiumHeight = 0.3f;
// The character starts this far above the podium, so it lands and the first jump starts at once.
inline constexpr float kDropHeight = 0.05f;
// The jump point above the podium: the character hangs 1.2 above the podium, where a move turning about
// the hips stays clear of it and a balloon over the head stays under the item's name. The air board hangs
// 1 below the jump point (0.7 over the podium), low enough for its highest bounce, high enough that its
// dip under a landing stays clear of the podium.
inline constexpr float kJumpHeight = 1.7f;

// The stage light, while the panel keeps the scene's sun off: a warm key light from above the camera, so
// the character and its props read bright against the dimmed world behind them.
inline constexpr engine::Vector3 kLightEuler{35.0f, -20.0f, 0.0f};
inline constexpr engine::Color kLightColor{1.0f, 0.93f, 0.8f, 1.0f};
inline constexpr float kLightIntensity = 0.85f;
// The podium in the panel's gold, with a darker rim.
inline constexpr engine::Color kPodiumTop{1.0f, 0.8f, 0.18f, 1.0f};
inline constexpr engine::Color kPodiumRim{0.72f, 0.5f, 0.1f, 1.0f};

}  // namespace scene::showcase_values
