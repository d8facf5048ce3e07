// The fun acts' scene values: the sizes, places, colours and motions of the props a jumper wears or turns
// into during a comic act, and why. Scene units (the acrobat is kAcrobatHeight = 1.8 tall) and seconds of
// scaled time. In a fun act the camera closes in (40 degrees), where a unit is about 70 pixels of the
// 540 × 960 screen and the jumper about 130: a prop only reads if it is bold, so most of them are bigger
// than life and keep to a few strong colours that stand off both the morning and the night sky.
#pragma once

#include <array>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene::fun_values {

// --- the body materials ---

// The dancer in black, a silhouette; charcoal rather than black, so the lit side still shows its shape.
inline constexpr engine::Color kDark{0.15f, 0.15f, 0.18f, 1.0f};
inline constexpr engine::Color kWhite{0.97f, 0.97f, 0.97f, 1.0f};
// The zombie: sickly green skin under dark, torn rags and a few sores.
inline constexpr engine::Color kZombieSkin{0.6f, 0.77f, 0.45f, 1.0f};
inline constexpr engine::Color kZombieRags{0.2f, 0.17f, 0.17f, 1.0f};  // nearly black, not an army's brown
inline constexpr engine::Color kZombieSore{0.45f, 0.08f, 0.08f, 1.0f};
// The spider hero: red all over with a dark web; its threads are thick because a limb is only a few
// pixels across.
inline constexpr engine::Color kSpiderRed{0.86f, 0.1f, 0.12f, 1.0f};
inline constexpr engine::Color kSpiderWeb{0.1f, 0.03f, 0.06f, 1.0f};
// The skeleton: black with white bones, so it never reads as the plain white dancer.
inline constexpr engine::Color kBone{0.96f, 0.94f, 0.86f, 1.0f};
inline constexpr engine::Color kBoneShadow{0.05f, 0.05f, 0.07f, 1.0f};

// --- the dancer's hat (on the head bone, whose origin is the neck; the head's top is 0.24 above) ---

inline constexpr engine::Vector3 kHatOffset{0.0f, 0.2f, 0.0f};
// Cocked forward and a little to one side, the dancer's way.
inline constexpr engine::Vector3 kHatTilt{10.0f, 0.0f, -8.0f};
inline constexpr engine::Vector3 kHatBrim{0.5f, 0.03f, 0.5f};  // wider than the head, so it reads edge-on
inline constexpr engine::Vector3 kHatCrown{0.3f, 0.22f, 0.3f};
inline constexpr engine::Vector3 kHatBand{0.31f, 0.05f, 0.31f};
inline constexpr engine::Color kHatColor{0.08f, 0.08f, 0.1f, 1.0f};
inline constexpr engine::Color kHatBandColor{0.96f, 0.96f, 0.96f, 1.0f};

// --- the superhero cape (on the torso bone, whose origin is the waist; the shoulders are 0.42 above) ---

inline constexpr engine::Vector3 kCapeOffset{0.0f, 0.43f, 0.0f};  // shoulder height, on the spine
// From the side camera a cape flat on the back would be a line: it is hung in strips round the back of the
// shoulders, short of the arms so it never hides them, each flaring out and fluttering, its hem a beat
// behind its top and each strip a little behind its neighbour, so the cloth ripples.
inline constexpr int kCapeStrips = 7;
inline constexpr float kCapeAround = 55.0f;                 // degrees from the back to the outermost strip
inline constexpr engine::Vector2 kCapeRound{0.26f, 0.17f};  // half width and half depth of that curve
inline constexpr engine::Vector3 kCapeTop{0.16f, 0.62f, 0.025f};
inline constexpr engine::Vector3 kCapeHem{0.24f, 0.5f, 0.025f};  // wider: the cape spreads towards its hem
inline constexpr float kCapeFlare = 18.0f;                       // degrees out from hanging straight
inline constexpr float kCapeFlutter = 6.0f;
inline constexpr float kCapeHemFlare = 14.0f;
inline constexpr float kCapeHemFlutter = 12.0f;
inline constexpr float kCapeBeats = 1.6f;
inline constexpr float kCapeRipple = 0.08f;  // of a beat, from one strip to the next
inline constexpr float kClaspSize = 0.09f;
inline constexpr float kEmblemSize = 0.15f;  // the chest badge, a diamond
inline constexpr engine::Color kCapeRed{0.9f, 0.1f, 0.12f, 1.0f};
inline constexpr engine::Color kHeroYellow{1.0f, 0.82f, 0.1f, 1.0f};

// --- the balloon (its root 2 above the feet, at the raised hands of the balloon clip) ---

inline constexpr engine::Vector3 kBalloonBody{1.1f, 1.3f, 1.1f};  // as wide as two jumpers: it carries one
inline constexpr float kBalloonBodyHeight = 1.25f;                // its middle above the root
inline constexpr float kStringLength = 0.56f;
inline constexpr float kStringWidth = 0.035f;
inline constexpr float kBalloonSway = 7.0f;  // degrees each way, bobbing on the string
inline constexpr float kBalloonSwayBeats = 0.7f;
inline constexpr engine::Color kBalloonRed{0.96f, 0.16f, 0.22f, 1.0f};
inline constexpr engine::Color kBalloonShine{1.0f, 0.82f, 0.86f, 1.0f};
inline constexpr engine::Color kStringColor{0.25f, 0.25f, 0.3f, 1.0f};

// --- the wings (on the torso bone, between the shoulder blades) ---

inline constexpr engine::Vector3 kWingsOffset{0.0f, 0.34f, -0.12f};
// Swept back, so the side camera sees most of each wing and the front view still sees them spread.
inline constexpr float kWingSweep = 50.0f;
inline constexpr float kWingRaise = 20.0f;  // the middle of the beat, above level
inline constexpr float kWingBeat = 35.0f;   // each way
inline constexpr float kWingBeats = 2.2f;
inline constexpr float kWingSpan = 1.15f;  // each wing, from the shoulder blade
inline constexpr int kFeathers = 7;
inline constexpr float kFeatherWidth = 0.2f;
inline constexpr float kFeatherLength = 0.5f;  // the innermost; each further out is longer
inline constexpr float kFeatherGrowth = 0.07f;
inline constexpr engine::Color kFeather{0.98f, 0.98f, 0.96f, 1.0f};
inline constexpr engine::Color kFeatherTip{0.7f, 0.75f, 0.84f, 1.0f};  // alternate feathers, for an edge

// --- the twins ---

inline constexpr float kTwinScale = 0.6f;
inline constexpr float kTwinApart = 0.6f;  // each side of the middle, in the picture's plane

// --- the penguin (as tall as the jumper, built facing +z) ---

inline constexpr engine::Vector3 kPenguinBody{0.92f, 1.3f, 0.82f};
inline constexpr float kPenguinBodyHeight = 0.72f;
inline constexpr engine::Vector3 kPenguinBelly{0.7f, 1.0f, 0.5f};
inline constexpr engine::Vector3 kPenguinHead{0.62f, 0.6f, 0.6f};
inline constexpr float kPenguinHeadHeight = 1.45f;
inline constexpr engine::Vector3 kPenguinFace{0.46f, 0.38f, 0.3f};
inline constexpr float kPenguinEye = 0.085f;
inline constexpr engine::Vector3 kPenguinBeak{0.16f, 0.1f, 0.26f};
inline constexpr engine::Vector3 kPenguinFoot{0.24f, 0.08f, 0.32f};
inline constexpr engine::Vector3 kFlipper{0.13f, 0.62f, 0.3f};
inline constexpr float kFlipperRaise = 25.0f;  // out from the body, so they show against it
inline constexpr float kFlipperBeat = 35.0f;
inline constexpr float kFlipperBeats = 3.5f;  // a penguin's frantic flap
inline constexpr float kWaddle = 5.0f;        // degrees each way
inline constexpr float kWaddleBeats = 2.0f;
inline constexpr engine::Color kPenguinBlack{0.1f, 0.11f, 0.14f, 1.0f};
inline constexpr engine::Color kPenguinWhite{0.97f, 0.97f, 0.97f, 1.0f};
inline constexpr engine::Color kPenguinOrange{1.0f, 0.55f, 0.1f, 1.0f};

// --- the fart (behind the pelvis) ---

inline constexpr engine::Vector3 kFartOffset{0.0f, -0.02f, -0.15f};  // just behind the seat, pelvis frame
inline constexpr float kFartLifetime = 2.5f;                         // the trail's last puffs have faded by then
inline constexpr float kFartTrail = 1.0f;                            // seconds of smoke trailing behind a rising jumper
// Light enough that the puffs' shaded sides stay green and brown and do not turn to mud.
inline constexpr engine::Color kFartGreen{0.7f, 0.86f, 0.3f, 1.0f};
inline constexpr engine::Color kFartBrown{0.66f, 0.55f, 0.27f, 1.0f};

// --- the transformation burst ---

inline constexpr float kExplosionLifetime = 1.2f;
// Sparks in four bright colours, and a white poof that hides the body while it changes.
inline constexpr std::array<engine::Color, 4> kExplosionColors{{
    {1.0f, 0.35f, 0.75f, 1.0f},
    {1.0f, 0.85f, 0.2f, 1.0f},
    {0.3f, 0.85f, 1.0f, 1.0f},
    {0.5f, 1.0f, 0.35f, 1.0f},
}};
inline constexpr engine::Color kPoofWhite{0.98f, 0.98f, 1.0f, 1.0f};

// --- the wizard's cast ---

inline constexpr engine::Vector3 kWizardHatOffset{0.0f, 0.19f, -0.01f};
inline constexpr engine::Vector3 kWizardHatTilt{-8.0f, 0.0f, 0.0f};  // the point leans back
inline constexpr int kWizardHatSteps = 6;                            // stacked discs make the cone
inline constexpr float kWizardHatWidth = 0.34f;
inline constexpr float kWizardHatStep = 0.09f;
inline constexpr float kWizardHatBend = 7.0f;  // degrees each step bends further back: a floppy point
inline constexpr float kWandLength = 0.44f;
inline constexpr float kWandWidth = 0.045f;
inline constexpr float kWandTip = 0.11f;
// The circle of runes hangs behind the wizard facing the camera, wider than the body, turning slowly.
inline constexpr float kCircleHeight = 1.0f;  // its middle above the feet
inline constexpr float kCircleBehind = 0.45f;
inline constexpr float kCircleDiameter = 2.1f;
inline constexpr float kCircleSpin = 70.0f;  // degrees per second
inline constexpr int kRunes = 12;
inline constexpr engine::Color kWizardPurple{0.42f, 0.22f, 0.85f, 1.0f};
inline constexpr engine::Color kWizardGold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr engine::Color kWandWood{0.3f, 0.18f, 0.1f, 1.0f};
inline constexpr engine::Color kWandGlow{1.0f, 0.97f, 0.75f, 1.0f};
inline constexpr engine::Color kMagicViolet{0.82f, 0.45f, 1.0f, 1.0f};
inline constexpr engine::Color kMagicCyan{0.6f, 0.95f, 1.0f, 1.0f};

// --- the pee (from the front of the pelvis) ---

inline constexpr engine::Vector3 kPeeOffset{0.0f, -0.05f, 0.1f};  // pelvis frame
// A throw forward and a little up that falls to about the knees a body's width in front.
inline constexpr engine::Vector3 kPeeLaunch{0.0f, 0.9f, 2.3f};
inline constexpr float kPeeFlight = 0.5f;
inline constexpr float kPeeFlows = 1.6f;
inline constexpr int kPeeDrops = 20;  // close enough along the arc to overlap into one stream
inline constexpr float kPeeDrop = 0.09f;
inline constexpr engine::Color kPeeYellow{1.0f, 0.88f, 0.12f, 1.0f};

}  // namespace scene::fun_values
