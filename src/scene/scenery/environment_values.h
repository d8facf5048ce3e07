// The scenery's numbers: where the camera, the light, the ground, the sky pictures and the crowd sit, each
// with the reason for its value. Scene units are metres; sky positions are reference pixels of the
// 1080 × 1920 canvas, measured from the horizon at its centre line.
#pragma once

#include "engine/math.h"

namespace scene::environment_values {

// --- camera ---

// The side view: the camera starts at its lowest height at the fixed depth its behaviour keeps, looking
// straight along +z. Level, so the horizon stays on the screen's centre line at every field of view
// and height: the mountains and the sky's haze, drawn on a canvas behind the scene, always meet it.
inline constexpr engine::Vector3 kCameraStart{0.0f, 4.6f, -18.0f};
inline constexpr float kFieldOfView = 60.0f;
// The jumper sits a little below the screen's centre while it rises, with room above for its moves.
inline constexpr float kFollowingYOffset = 2.0f;
// Eases a change of field of view over about a third of a second (1 / 3 s): quick, never a jump cut.
inline constexpr float kCameraSmooth = 3.0f;

// --- light and air ---

// The sun comes from behind the camera's left shoulder, high: the faces the camera sees are lit and the
// jumpers' shadow sides face away from it.
inline constexpr engine::Vector3 kLightEuler{50.0f, 30.0f, 0.0f};
// Light every face gets; low enough that night reads as night, high enough that a jumper's shaded side
// keeps its costume colour.
inline constexpr engine::Vector3 kAmbientLight{0.36f, 0.36f, 0.40f};
// Fog from 10 to 45 units from the camera: the jumpers at 18 to 20 keep three quarters of their colour,
// the crowd at about 22 two thirds, and the ground has faded into the horizon's colour at its far edge,
// where the mountains' misty feet begin.
inline constexpr float kFogStart = 10.0f;
inline constexpr float kFogEnd = 45.0f;

// --- ground ---

// The top of the ground: the see-saw's pivot stands on it at the origin, its plank 1 unit up.
inline constexpr float kGroundHeight = 0.0f;
// The ground ends where the fog is complete, seen from the camera's depth (-18 + 45): its far edge is pure
// fog colour and never shows. Past it the sky canvas shows through below the horizon, so the mountains
// stand on the ground's end instead of floating above a band of empty haze.
inline constexpr float kGroundNearZ = -40.0f;
inline constexpr float kGroundFarZ = -18.0f + 45.0f;
inline constexpr float kGroundWidth = 400.0f;
// A texture tile every 4 units: the near ground shows its grain, the far ground blurs into the fog.
inline constexpr float kGroundTile = 4.0f;

// --- crowd ---

// Two rows of benches close behind the see-saw: near enough to be seen through the fog (about two thirds
// clear), far enough behind the plank (z = 0, 1.2 deep) that flying jumpers and boosters never touch
// them. The back row sits between the front row's shoulders, on the same ground, so it rises no higher.
inline constexpr float kFrontRowZ = 3.6f;
inline constexpr float kBackRowZ = 4.8f;
inline constexpr float kSeatHeight = 0.42f;
// Wider than the view at the widest zoom (75°: about 9 units either side at the crowd's distance).
inline constexpr float kCrowdHalfWidth = 12.0f;
inline constexpr float kSpectatorSpacing = 1.0f;
// Seated, so their heads (about 1.3 up) reach no higher on screen than a standing jumper's knees: from
// the camera's height the plank's line, 1 unit up at 18 away, matches about 0.4 at the crowd's distance,
// so whatever stands there overlaps the jumpers' legs, and seated spectators overlap the least.
inline constexpr float kSpectatorScale = 0.88f;
// A low banner in front of the benches, under the plank's line, sets the see-saw off from the rows behind.
inline constexpr float kBannerZ = 2.9f;
inline constexpr float kBannerHeight = 0.36f;

// --- sky canvas (reference pixels; the horizon is the canvas's centre line) ---

// The canvas is 1080 wide; the sky pictures reach this far past each side so a window wider than 9:16
// (the canvas then sits between bars) still shows sky and mountains from edge to edge, up to a 21:9
// desktop window (which shows 1920 × 21 / 9 = 4480 reference pixels across).
inline constexpr float kSkyOverhang = 1760.0f;
// The gradient runs from the horizon up to the canvas top and reaches this far above it for taller windows,
// at its full colour there.
inline constexpr float kSkyAboveCanvas = 1000.0f;
// The ground's far edge, seen from the lowest camera at 60°, lies about 170 reference pixels below the
// horizon (4.6 units down over 45 away). The mountains' misty feet reach down to about there, so they
// stand on the ground's end; a higher camera or a wider view lowers that edge, and the haze between is
// the fog colour on both sides.
inline constexpr float kFrontMountainFoot = 190.0f;
inline constexpr float kBackMountainFoot = 130.0f;
// The back range is taller and paler (further away), the front one lower and darker. Heights from the
// picture's foot.
inline constexpr float kBackMountainHeight = 600.0f;
inline constexpr float kFrontMountainHeight = 440.0f;

// The near sky elements (the balloon and the birds) stay below this height above the horizon: the lowest
// of the titles and emblems over the sky (the unlock panel's line under the item's name) ends 433
// reference pixels above the horizon at 9:16 and about 328 sky pixels above it at 800 × 600, where the
// interface's larger scale brings the top-anchored words nearer the middle; 310 clears both.
inline constexpr float kNearSkyTop = 310.0f;
// Inside the jumpers' columns, behind the start menu's and the result panels' cards.
inline constexpr engine::Vector2 kBalloonSize{160.0f, 240.0f};
inline constexpr engine::Vector2 kBalloonAt{-170.0f, kNearSkyTop - kBalloonSize.y * 0.5f};
inline constexpr engine::Vector2 kBirdsSize{300.0f, 168.0f};
inline constexpr engine::Vector2 kBirdsAt{140.0f, kNearSkyTop - 30.0f - kBirdsSize.y * 0.5f};

}  // namespace scene::environment_values
