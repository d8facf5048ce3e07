// The unlock showcase's stage: where the character stands, how high it jumps and how its stage is lit,
// each with the reason for its value. The camera waits at its start while the unlock panel is up, so the
// stage is placed in front of it, inside the panel's clear middle between the item's name and the hint.
#pragma once

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene::showcase_values {

// The top of the podium the character stands on: 12 units in front of the camera (nearer than the see-saw,
// whose pivot it hides, and only lightly in the fog), a little above the hint line of the panel.
inline constexpr engine::Vector3 kStageTop{0.0f, 1.6f, -6.0f};
// The podium: a low round drum, wide enough that a landing never misses it.
inline constexpr float kPodiumDiameter = 2.6f;
inline constexpr float kPodiumHeight = 0.5f;
// The character starts this far above the podium, so it lands and the first jump starts at once.
inline constexpr float kDropHeight = 0.05f;
// The jump point above the podium: the character rises about its own height and hangs with its head level
// with the item's name, where a move turning about the hips stays clear of the podium.
inline constexpr float kJumpHeight = 2.2f;

// The stage light, while the panel keeps the scene's sun off: a warm key light from above the camera, so
// the character and its props read bright against the dimmed world behind them.
inline constexpr engine::Vector3 kLightEuler{35.0f, -20.0f, 0.0f};
inline constexpr engine::Color kLightColor{1.0f, 0.93f, 0.8f, 1.0f};
inline constexpr float kLightIntensity = 0.85f;
// The podium in the panel's gold, with a darker rim.
inline constexpr engine::Color kPodiumTop{1.0f, 0.8f, 0.18f, 1.0f};
inline constexpr engine::Color kPodiumRim{0.72f, 0.5f, 0.1f, 1.0f};

}  // namespace scene::showcase_values
