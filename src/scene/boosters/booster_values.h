// The boosters' scene values: the shapes of the ring group, the fly saw and the funny objects, where their
// trigger volumes sit and why, their colours and the timing of their pieces and popups. Scene units
// (metres) and seconds; heights are relative to the booster's own origin, which the spawner places.
#pragma once

#include <array>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene::booster_values {

// --- the ring group ---

// Three rings stacked down the jumper's lane, the lowest at the group's origin. The AI spoils its rings by
// starting "twist" 8 units above the origin: the top ring 2.4 up is met 0.4 to 0.8 s later, while the
// twist's arms are still spread (0.22 to 0.82 s of its clip).
inline constexpr std::array<float, 3> kRingHeights{2.4f, 1.2f, 0.0f};
// A ring's middle line (radius) and its tube. The rim is sensed by small trigger balls along the middle
// line, their inner edge 0.67 from the lane: the jumper's body (0.28 wide) and its forearm in "Idle" or
// "Landing" (at most 0.37 out, measured over the clips) pass; a forearm spread in a move (0.6 to 1.1 out)
// touches the rim and breaks the ring.
inline constexpr float kRingRadius = 0.8f;
inline constexpr float kRingTube = 0.2f;
inline constexpr int kRimSensors = 16;  // close enough that a 0.18-wide forearm cannot slip between two
inline constexpr float kRimSensorRadius = 0.13f;
// Tipped towards the camera (about x, degrees) so that from the side a ring reads as an open hoop rather
// than a bar; the lane still passes through a hole 0.72 deep.
inline constexpr float kRingTilt = -25.0f;
// The counted passes: three slabs below the lowest ring, one after another. A falling jumper's body enters
// the third after its head and forearm (2.1 above its feet at most) have left the lowest ring's rim (0.34
// above and below the ring's middle, tipped), so a ring touched in passing always breaks before the bonus.
// Each slab is as thick as a fast fall moves in one physics step (15 m/s for 0.02 s), so none is skipped.
inline constexpr std::array<float, 3> kPassSlabHeights{-2.5f, -2.85f, -3.2f};
inline constexpr engine::Vector3 kPassSlabSize{1.2f, 0.3f, 1.2f};
// Under the slabs, the exit volume; leaving it starts the group's four-second end.
inline constexpr float kExitHeight = -4.1f;
inline constexpr engine::Vector3 kExitSize{1.6f, 0.6f, 1.6f};

inline constexpr engine::Color kRingGold{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr engine::Color kRingGlow{1.0f, 0.97f, 0.7f, 1.0f};  // a bright inner rim that catches the eye
inline constexpr engine::Color kRingSpark{1.0f, 0.9f, 0.4f, 1.0f};
// Pieces of a broken ring: they fly out this fast (units per second, scaled time), spinning, then fall.
inline constexpr int kRingShards = 8;
inline constexpr float kShardSpeed = 3.5f;
inline constexpr float kShardSpin = 540.0f;  // degrees per second
inline constexpr float kShardGravity = 9.81f;

// --- the fly saw ---

// A board longer than a jumper is tall and thick enough to read edge-on from the side camera, so a landing
// on it reads at a glance, with a saw blade standing upright beneath it, facing the camera, its lower half
// and teeth showing under the board. Solid, so the jumper lands on it (and bounces or breaks it).
inline constexpr engine::Vector3 kBoardSize{2.6f, 0.34f, 1.2f};
inline constexpr float kTrimHeight = 0.12f;  // the orange stripe along both long faces
inline constexpr float kBladeDiameter = 1.7f;
inline constexpr float kBladeThickness = 0.08f;
inline constexpr float kBladeDrop = 0.7f;  // the blade's middle below the board's
// The showcase board's blade, laid flat: just under the board, clear of its jets' tops.
inline constexpr float kFlatBladeDrop = 0.26f;
inline constexpr int kBladeTeeth = 14;
inline constexpr float kToothSize = 0.2f;
inline constexpr float kBladeSpin = 540.0f;  // degrees per second of scaled time: a blur in normal time
// The board's bounce ("Take 001"): it gives under the feet, springs back past its rest and settles.
inline constexpr float kBounceSeconds = 0.45f;
inline constexpr float kBounceDip = 0.35f;
inline constexpr float kBounceRebound = 0.12f;

// Deep colours: the saw hangs low, where the valley's haze pales everything.
inline constexpr engine::Color kBoardColor{0.1f, 0.4f, 0.95f, 1.0f};
inline constexpr engine::Color kBoardTrim{1.0f, 0.45f, 0.1f, 1.0f};
inline constexpr engine::Color kBladeColor{0.55f, 0.6f, 0.68f, 1.0f};
inline constexpr engine::Color kBladeHub{0.95f, 0.2f, 0.15f, 1.0f};
inline constexpr engine::Color kJetColor{1.0f, 0.65f, 0.2f, 1.0f};

// --- the funny objects ---

// Three objects stacked up beside the jumper's lane, on the side its right hand reaches to ("Catch" raises
// it out and up, 0.66 to the side and 1.73 above the feet): nearer the camera than the player's lane, and
// beyond the AI's, which faces the other way. The passing body misses them; only the reaching hand touches
// one, and the moment of the reach picks which. The group itself sits at the scene's middle (x = 0); the
// side's lane is kLaneX out.
inline constexpr float kLaneX = 3.5f;
inline constexpr float kFunnyObjectsBeside = 0.8f;  // across from the lane, towards the reaching hand
inline constexpr float kFunnyObjectSpacing = 1.0f;
// The group hangs where the jumper will pass it, rising or (when it appears under a jumper already above
// it) falling, and its own volume must come after the objects on that way. Rising, the head (1.8 above the
// feet) meets the volume after the hand (1.73) has passed the top object, so the objects hang below the
// volume, the top one 0.7 under it; the lowest (2.7 under) is still above the hand of a jumper that has
// just reached 20 under a group at 24.7. Falling, the feet meet the volume first, so the lowest object
// hangs 2.6 above it: the hand passes it with the feet still 0.67 above the volume.
inline constexpr float kTopObjectUnderVolume = 0.7f;
inline constexpr float kLowestObjectOverVolume = 2.6f;
inline constexpr float kFunnyObjectRadius = 0.4f;
// The group's own volume at the group's origin on the lane, narrower than a spread arm reaches: a jumper that
// passes without a catch goes through it after its last chance to reach.
inline constexpr engine::Vector3 kFunnyGroupVolume{0.6f, 0.4f, 0.6f};
inline constexpr engine::Color kBubbleColor{0.95f, 0.4f, 0.85f, 1.0f};
inline constexpr engine::Color kBubbleBand{1.0f, 1.0f, 1.0f, 1.0f};
// Reference pixels of an object's icon on the 1080 × 1920 canvas.
inline constexpr float kIconSize = 100.0f;

// --- the score popups over each jumper ---

inline constexpr float kPopupHeight = 2.3f;  // units above the jumper's feet
inline constexpr float kPopupText = 70.0f;
inline constexpr float kNoScoreSeconds = 0.6f;
inline constexpr float kNoScoreAcross = -150.0f;
inline constexpr float kBonusSeconds = 1.2f;
inline constexpr float kPopupRise = 120.0f;  // reference pixels over the popup's life
inline constexpr int kPopupSparks = 8;       // glints around the bonus
inline constexpr float kSparkCircle = 150.0f;
inline constexpr engine::Color kNoScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBonusColor{1.0f, 0.85f, 0.2f, 1.0f};

// --- effects ---

inline constexpr int kPassBurstCount = 24;
// The showcase circle's twinkle: one spark per hoop every tenth of a second, drifting out past the rim and
// a little upwards, gone in under a second, so a few always glitter round each hoop.
inline constexpr float kTwinkleInterval = 0.1f;
inline constexpr float kTwinkleSpeed = 1.4f;
inline constexpr float kTwinkleLife = 0.8f;
inline constexpr float kTwinkleGravity = -0.8f;
inline constexpr float kTwinkleSize = 0.12f;
inline constexpr float kPassBurstSpeed = 2.5f;
inline constexpr float kPassBurstLife = 0.8f;

}  // namespace scene::booster_values
