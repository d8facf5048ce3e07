// The see-saw's and the jumpers' scene values: sizes, heights, forces and the look of the badges, labels
// and move bar, each with the reason it has its value. Heights are scene units (metres), times seconds.
#pragma once

#include <array>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene::jumper_values {

// --- the see-saw ---

// An 8-unit plank on a pivot whose top is 1 unit above the ground (y = 0): the jumpers stand 3.5 from the
// middle, inside the ends, so a jumper that lands a little off still lands on the plank.
inline constexpr engine::Vector3 kPlankSize{8.0f, 0.2f, 1.2f};
inline constexpr float kPivotHeight = 1.0f;
inline constexpr float kStandX = 3.5f;
// The height the jumpers' feet rest at: the plank's top.
inline constexpr float kStandHeight = kPivotHeight + kPlankSize.y / 2.0f;
// How far a landing tips the plank (degrees): 12 lowers the lander's end by 0.7 and keeps the ends off
// the ground (they would touch at asin(1 / 4) = 14.5).
inline constexpr float kTiltDegrees = 12.0f;

// --- the height points ---

// How far above the plank's resting height each jump's height point lies, jump by jump; the sixth jump on
// aims at the fifth again. Gravity is the standard 9.81 throughout (the approach slow-down that turns it
// round has no caller), so a rise of h takes off at sqrt(2 g h) and flies 2 sqrt(2 h / g): 10 units is
// 14.0 m/s and 2.86 s, 22 units 20.8 m/s and 4.24 s. The player's turn is the flight less 0.5 s.
// - Four short hops first (turns of 2.2 to 2.5 s): room for exactly two moves, so a new player learns to
//   let go in a move's closing phase on simple flights, and the first landing of level 1 is forgiven.
// - The AI plays only on its way up (every point is far below its 35-unit stop), which alone holds it to
//   about half its allowance. Short hops give it the rest: from one of its jumps to the next only the
//   player's short flight passes, less than its 5 s combo window, so its combos carry on and its moves
//   are worth 30 to 70 by the later jumps; with the 36 s match its fifth jump comes in the last third.
//   Measured with rising points of 10 to 26 the AI reached about 240 of its allowance at level 30; with
//   these it can score its whole band (about 350 with its booster), so the level files set its strength.
// - From the fifth jump on 34 units (35.35 above the ground): turns of 4.8 s, rings and the flying saw
//   always can appear (above 10) and funny objects can (they need a jumper above 20), and they hang where
//   the jumper meets them rising: at 0.7 of the height point, 24.7, above the 20 at which they appear.
//   Caught rising, an act sends the jumper back up to its height point, and the fall from there (2.7 s)
//   outlasts the longest act (2.5 s), so the jumper is back in Idle before it lands. With 22 units the
//   group hung at 16.3, under a jumper already at 20, was met falling, and every act ended in a crash.
inline constexpr std::array<float, 5> kHeightRises{9.0f, 10.0f, 10.0f, 11.0f, 34.0f};

// --- the end of the match ---

// Each jumper's carrier: a light box that a failed jumper is thrown off on. The impulse (kg m/s on 1 kg)
// sends it up about 2.5 units and out about 4, clear of the plank, with a little turn towards the camera.
inline constexpr float kCarrierMass = 1.0f;
inline constexpr engine::Vector3 kCarrierSize{0.5f, 0.5f, 0.5f};
inline constexpr engine::Vector3 kPlayerFailJumpForce{-3.0f, 7.0f, -1.0f};
inline constexpr engine::Vector3 kAIFailJumpForce{3.0f, 7.0f, -1.0f};
// The victory turn's rate: 0.5 × 10 × 0.02 s blends a tenth of the way each physics step, so the winner
// faces the camera within about half a second.
inline constexpr float kWinTurnSmooth = 0.5f;
// The victory leap, from the jumper's end: up 4 while moving out 2, down to the ground 4 out, a little
// towards the camera. Seconds for the whole leap.
inline constexpr engine::Vector3 kWinLeapPeak{2.0f, 4.0f, -1.0f};
inline constexpr engine::Vector3 kWinLeapEnd{4.0f, 0.0f, -2.0f};
inline constexpr float kWinLeapSeconds = 1.2f;

// --- the jumpers' canvas (reference pixels on the 1080 × 1920 canvas; y grows upward) ---

// The badge of a combo step pops beside its jumper for this long, then releases its label.
inline constexpr float kBadgeSeconds = 0.6f;
inline constexpr float kBadgeSize = 170.0f;
inline constexpr float kBadgeText = 64.0f;
// Badges sit at the sides, a little above the middle where the followed jumper is seen.
inline constexpr engine::Vector2 kPlayerBadgeAnchor{0.2f, 0.6f};
inline constexpr engine::Vector2 kAIBadgeAnchor{0.8f, 0.6f};
// Floating labels: text size, and their flight speed in window pixels per real second, so the longest
// flight (across the whole 540 × 960 headless window) takes well under a second.
inline constexpr float kLabelText = 72.0f;
inline constexpr float kLabelSpeed = 1500.0f;
// The labels start their flight at the jumper's head (units above its feet).
inline constexpr float kLabelStartHeight = 2.0f;
// A caught fun act's 100 flies in a label of its own, larger than the moves' and in gold, so the biggest
// single gain of a match is seen arriving on the card.
inline constexpr float kBonusLabelText = 104.0f;
inline constexpr engine::Color kBonusLabelColor{1.0f, 0.8f, 0.1f, 1.0f};
// A move's name over its jumper as it starts: dark words on a light card, readable on sky, mountains and
// crowd alike; up for about the length of a move, rising half a head over that time.
inline constexpr float kMoveNameText = 50.0f;
inline constexpr engine::Vector2 kMoveNameCard{330.0f, 78.0f};
inline constexpr float kMoveNameSeconds = 1.0f;
inline constexpr float kMoveNameRise = 60.0f;
inline constexpr float kMoveNameAboveHead = 0.3f;  // units above the label start at the head
// Beside the head, towards the middle of the screen, clear of the side's combo badges.
inline constexpr float kMoveNameAcross = 240.0f;
inline constexpr engine::Color kMoveNameInk{0.16f, 0.18f, 0.28f, 1.0f};
inline constexpr engine::Color kMoveNameCardColor{1.0f, 1.0f, 1.0f, 0.92f};

// The move bar under the followed jumper: wide enough to read at a glance, thin enough to stay out of
// the way.
inline constexpr engine::Vector2 kMoveBarAnchor{0.5f, 0.3f};
inline constexpr engine::Vector2 kMoveBarSize{600.0f, 40.0f};

// Badge colours, combo step by step: from cool to hot as the combo grows, and the same colours for the
// labels they release.
inline constexpr std::array<engine::Color, 7> kComboColors{{
    {0.35f, 0.78f, 1.0f, 1.0f},
    {0.3f, 0.85f, 0.55f, 1.0f},
    {0.7f, 0.9f, 0.25f, 1.0f},
    {1.0f, 0.85f, 0.2f, 1.0f},
    {1.0f, 0.62f, 0.15f, 1.0f},
    {1.0f, 0.38f, 0.25f, 1.0f},
    {0.95f, 0.3f, 0.75f, 1.0f},
}};
inline constexpr engine::Color kMoveBarBack{0.05f, 0.06f, 0.14f, 0.45f};
inline constexpr engine::Color kMoveBarFill{1.0f, 0.85f, 0.2f, 1.0f};
// The bar once the move has scored and letting go is safe: a green that reads apart from the gold at a
// glance, even at the edge of sight while the eyes follow the jumper.
inline constexpr engine::Color kMoveBarSafe{0.25f, 0.85f, 0.4f, 1.0f};

// --- materials of the see-saw and the acrobats ---

inline constexpr engine::Color kPlankColor{0.85f, 0.55f, 0.3f, 1.0f};
inline constexpr engine::Color kPivotColor{0.55f, 0.57f, 0.65f, 1.0f};
inline constexpr engine::Color kPlayerCostume{0.18f, 0.55f, 1.0f, 1.0f};  // the player's side colour
inline constexpr engine::Color kAICostume{1.0f, 0.36f, 0.3f, 1.0f};       // the opponent's
inline constexpr engine::Color kSkin{0.96f, 0.78f, 0.64f, 1.0f};
inline constexpr engine::Color kShoe{0.2f, 0.2f, 0.25f, 1.0f};

}  // namespace scene::jumper_values
