// The sound table's mix: how loud each sound plays (its source's volume, 0 to 1) and at what pitch, and why.
// Every one-shot clip is made to one loudness (an RMS of -15 dBFS, peaks at most -2 dBFS), so these numbers
// alone set what stands out. OpenAL Soft sends a centred mono source to each side of a stereo output at
// -3 dB (measured in scripts/record-sound's capture), so music and sounds add up at 0.71 of their peaks;
// the sounds heard together stay below full scale there (tests/presentation/sound_mix_test.cpp).
#pragma once

#include <array>

namespace scene::sound_values {

// The music is a bed under what happens, 6 dB down, so the match's events read over it and a sound on top
// of it keeps its peak below full scale. The win and lose stings lower it further (to 0.2) while they play.
inline constexpr float kMusic = 0.5f;

// The buttons, the endings' stings and the fun acts carry the game and play at full volume, as they always
// did: none of them comes with another sound of the match.
inline constexpr float kFull = 1.0f;
// The take-off comes every few seconds for the whole match, in the same frame as the landing that launches
// it, and a tick or a ring may fall on both: 4.4 dB under full, so the three together stay below full scale.
inline constexpr float kJump = 0.6f;

// A failed landing ends the match: the loudest thing in it, and heard at most once a match.
inline constexpr float kCrash = 1.0f;
// Hitting the fly saw is a failure too, but the crash on the see-saw follows it: a little under the crash.
inline constexpr float kSawHit = 0.85f;
// A ring shattering is a spoiled booster, not the end: its shards are sparse, so it stands fairly high, as
// high as its last shards allow when the landing and the take-off come 0.3 to 1 s after it.
inline constexpr float kRingBreak = 0.65f;
// A ring group passed is good news, once a booster; bright, so it needs less than the breaking.
inline constexpr float kRingPass = 0.6f;
// The fly saw's buzz lasts until the jumper reaches it (3 to 6 s of real time in the slow motion, over 20
// careful matches): a long sound, so kept low, a warning under the music rather than over it.
inline constexpr float kSawWhirr = 0.35f;
// A clean landing comes every few seconds for the whole match: only a low thump, 10 dB under the take-off.
inline constexpr float kLand = 0.3f;
// The player's move starting answers the finger, up to once a second while it is held: a light swish.
inline constexpr float kMove = 0.3f;
// The AI's moves are heard too, so its chains are not silent, but quieter and a little lower than the
// player's: the player's own swish stays the one that answers the finger.
inline constexpr float kAIMove = 0.18f;
inline constexpr float kAIMovePitch = 0.85f;
// A badge appears at the end of each move: a chime over the music, kept under the take-off.
inline constexpr float kCombo = 0.4f;
// The opponent's badges: the same chime an octave lower and softer, so the two sides' chains are told apart.
inline constexpr float kAICombo = 0.25f;
inline constexpr float kAIComboPitch = 0.5f;
// The countdown's last five seconds must be heard over the music and the moves: five dry knocks, short
// enough to cut through at half volume.
inline constexpr float kTick = 0.5f;

// Badges 0 to 6 of a combo climb the major pentatonic of the music's key, a step per badge, so a long
// chain is heard rising: semitones above the chime's C6 (C D E G A C D).
inline constexpr std::array<int, 7> kComboSteps{0, 2, 4, 7, 9, 12, 14};

}  // namespace scene::sound_values
