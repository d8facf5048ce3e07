// The match director's scene values and the look of the match's panels: times, forces, colours and the
// layout on the 1080 × 1920 reference canvas, each with the reason it has its value.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"
#include "vocabulary/shown_names.h"

namespace scene::match_values {

// --- the match ---

// Seconds of scaled game time. The AI scores only on its first five jumps, and one exchange of short hops
// takes about 5.8 s, so its fifth jump (the tall one, with its booster) starts 23 s in when it jumps
// first and 29 s when the player does. 36 s puts that jump in the last third either way, so the AI is
// still scoring near the end and the match ends soon after it has played its last move; the player gets
// five or six flights, the last one or two tall with its booster. With 75 s the AI's score stood still
// for the last 40 s while the player's kept growing, and from about level 20 on no level could be lost.
inline constexpr float kMatchTime = 36.0f;
// Handed to the first jumper and passed along at every hand-over; only the AI's bounce off a flying saw
// uses it, as 0.7 × this for one physics step of continuous force: 700 N × 0.02 s on its 1 kg body is
// 14 m/s, a rise of about 10 units like a first jump, a little below the player's own fixed 1000.
inline constexpr float kForce = 1000.0f;
// The debug key F jumps to the first move unlock, whose panel and showcase are what a developer most often
// wants to look at again.
inline constexpr int kTestLevel = 5;
// The fun panel's mode: 2 offers the player a choice of comic acts on buttons, the playful one; 0, 1 and 3
// go straight to the act without asking.
inline constexpr int kFunMode = 2;

// --- the one rule of the air, in the same words on the menu, in the lessons and on the fail card ---

// Holding plays a move and chains the next; letting go in a move's body freezes it, and a landing in it
// breaks the see-saw; letting go once the move bar has turned green (the move has scored) lets it finish.
inline constexpr const char* kTheRule = "Hold to flip, let go on green";

// --- the timer ---

// The ring's colour while there is time, then amber below 45 % (about 34 s left) and red below 30 %
// (22 s), when it also starts to pulse: a glance at the top of the screen tells how hurried the rest is.
inline constexpr engine::Color kTimerColor{0.35f, 0.85f, 0.45f, 1.0f};
inline constexpr engine::Color kTimerFirstAlarmColor{1.0f, 0.72f, 0.12f, 1.0f};
inline constexpr engine::Color kTimerSecondAlarmColor{0.96f, 0.24f, 0.22f, 1.0f};
// The red timer's heartbeat: seconds per beat, and how much it swells (share of its size).
inline constexpr float kTimerBeatSeconds = 0.5f;
inline constexpr float kTimerBeatSwell = 0.12f;

// --- colours of the interface ---

inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Every word on a card stands at least 4.5 : 1 (relative luminance) against the card, whatever the scene
// shows through its 4 % of transparency; words on the scene itself are outlined (FontFace::Outlined).
inline constexpr engine::Color kInk{0.16f, 0.18f, 0.28f, 1.0f};      // dark text on light cards: 13 : 1
inline constexpr engine::Color kSoftInk{0.36f, 0.39f, 0.48f, 1.0f};  // captions: 5.9 : 1 on white, 5.2 on the field
// The sides' colours as words on white: the bright ones measure 3.3 and 3.1 : 1, these 6.5 and 5.8 (4.9 on
// the rank pill's tint).
inline constexpr engine::Color kPlayerInk{0.05f, 0.35f, 0.75f, 1.0f};
inline constexpr engine::Color kAiInk{0.75f, 0.18f, 0.14f, 1.0f};
inline constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 0.96f};          // panel cards
inline constexpr engine::Color kShade{0.05f, 0.06f, 0.14f, 0.55f};      // dims the scene behind a menu
inline constexpr engine::Color kLightShade{0.05f, 0.06f, 0.14f, 0.3f};  // result panels: the leap stays seen
inline constexpr engine::Color kShadow{0.05f, 0.06f, 0.14f, 0.35f};     // under titles and buttons
inline constexpr engine::Color kPlayerColor{0.18f, 0.55f, 1.0f, 1.0f};  // the player's side, everywhere
inline constexpr engine::Color kAiColor{1.0f, 0.36f, 0.3f, 1.0f};       // the opponent's side
inline constexpr engine::Color kGo{0.3f, 0.8f, 0.35f, 1.0f};            // Play, Next game, OK, Resume
inline constexpr engine::Color kAgain{1.0f, 0.62f, 0.12f, 1.0f};        // Retry
inline constexpr engine::Color kCalm{0.33f, 0.45f, 0.95f, 1.0f};        // Main menu
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.18f, 1.0f};          // wins and unlocks
inline constexpr engine::Color kAiTint{1.0f, 0.91f, 0.89f, 1.0f};       // behind the opponent's rank
inline constexpr engine::Color kDivider{0.88f, 0.9f, 0.95f, 1.0f};
inline constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.98f, 1.0f};  // name field and editor controls
inline constexpr engine::Color kLoadingTop{0.42f, 0.72f, 1.0f, 1.0f};
inline constexpr engine::Color kLoadingBottom{0.98f, 0.78f, 0.55f, 1.0f};

// --- motion ---

// A score card swells by 15 % for a fifth of a second when a floating label lands on it: seen from the
// corner of the eye while watching the jumper, gone before the next label.
inline constexpr float kScoreBlinkSeconds = 0.2f;
inline constexpr float kScoreBlinkSwell = 0.15f;
// The unlock picture breathes by 6 %: alive, not urgent like the timer.
inline constexpr float kUnlockSwell = 0.06f;

// --- the win celebration ---

// Two patterns of four confetti bursts (the third of each is never shown), hung in front of the camera so
// they are seen wherever the match ended: 10 units ahead, within the 60° view's ±5.7 units of height.
struct ConfettiBurst {
  engine::Vector3 position;  // in the camera's frame
  engine::Color color;
};
inline constexpr float kConfettiDistance = 10.0f;
inline constexpr ConfettiBurst kFirstPatternConfetti[4] = {
    {{-2.6f, 2.4f, kConfettiDistance}, {1.0f, 0.8f, 0.18f, 1.0f}},
    {{2.6f, 2.4f, kConfettiDistance}, {0.18f, 0.55f, 1.0f, 1.0f}},
    {{0.0f, 0.0f, kConfettiDistance}, {1.0f, 1.0f, 1.0f, 1.0f}},
    {{0.0f, 3.6f, kConfettiDistance}, {1.0f, 0.36f, 0.3f, 1.0f}},
};
inline constexpr ConfettiBurst kSecondPatternConfetti[4] = {
    {{0.0f, 1.6f, kConfettiDistance}, {0.3f, 0.8f, 0.35f, 1.0f}},
    {{-1.8f, 3.4f, kConfettiDistance}, {1.0f, 0.62f, 0.12f, 1.0f}},
    {{0.0f, 0.0f, kConfettiDistance}, {1.0f, 1.0f, 1.0f, 1.0f}},
    {{1.8f, 3.4f, kConfettiDistance}, {0.75f, 0.4f, 1.0f, 1.0f}},
};
// Each burst: enough pieces to read as a shower, thrown fast enough to spread 3 to 4 units, falling back
// under a light pull within 1.8 s, before the player reaches for the next button.
inline constexpr int kConfettiCount = 48;
inline constexpr float kConfettiSpeed = 4.5f;
inline constexpr float kConfettiLifetime = 1.8f;
inline constexpr float kConfettiGravity = 3.0f;
inline constexpr float kConfettiSize = 0.2f;

// --- canvases ---

// The match's canvas over the jumpers' badges and progress bar (which draw at 0); the loading panel over
// everything, the scene included, until the level is ready.
inline constexpr int kMatchSortingOrder = 10;
inline constexpr int kLoadingSortingOrder = 100;

// The player's name field shows how many characters are typed of the longest name the game keeps
// (game_flow::kLongestName), and takes no more.
inline constexpr int kNameCharacterLimit = game_flow::kLongestName;

// --- layout (reference pixels; y grows upward, offsets from the named anchor) ---

// Buttons are big and round so a thumb finds them without looking: the main action 680 × 200, the
// second ones 560 × 150, round icon buttons 150 across. Corners are half the height (pill shapes).
inline constexpr engine::Vector2 kMainButton{680.0f, 200.0f};
inline constexpr engine::Vector2 kSecondButton{560.0f, 150.0f};
inline constexpr float kIconButton = 150.0f;
inline constexpr float kMainButtonText = 84.0f;
inline constexpr float kSecondButtonText = 60.0f;
// Cards keep a 90 px margin to the canvas edges and round their corners by 64.
inline constexpr float kCardWidth = 900.0f;
inline constexpr float kCardCorner = 64.0f;
// Text sizes: titles read from across a room, captions stay quiet.
inline constexpr float kTitleText = 112.0f;
inline constexpr float kHeadingText = 84.0f;
inline constexpr float kBodyText = 56.0f;
inline constexpr float kCaptionText = 44.0f;
// The smallest letters on any screen, in window pixels of letter size (the font's pixel size; capitals are
// about 0.7 of it): 16, the size desktop browsers set body text at. The smallest canvas scale of the
// three window shapes every screen is checked at is 0.375 (800 × 600: 600 / 1600), so no text on the
// interface is set below 16 / 0.375 = 42.7 reference pixels, or shrunk to fit below that; captions are 44.
inline constexpr float kSmallestTextPixels = 16.0f;
// The in-game bar along the top: the two score cards at the sides, the timer between them.
inline constexpr engine::Vector2 kScoreCard{350.0f, 210.0f};
inline constexpr float kTopMargin = 56.0f;
inline constexpr float kTimerSize = 210.0f;
inline constexpr float kTimerRing = 26.0f;  // thickness of the ring left around the clock face
inline constexpr float kScoreText = 92.0f;
inline constexpr float kPauseButton = 124.0f;
// The result panels' titles, from the middle: each panel is one block about the middle that fits the
// shortest canvas (1600), title 170 high at the top, buttons at the bottom where a thumb rests.
inline constexpr float kResultTitleY = 660.0f;
// The level's card under the timer: as wide as the timer, one caption high.
inline constexpr engine::Vector2 kLevelCard{250.0f, 76.0f};

// --- the unlock list ---

// The highest level with a level file: a higher one never gets past the loading panel, so no match is
// played there.
inline constexpr int kLastLevel = 1000;

// The item each level unlocks, indexed by the level (entry 0 unused), "" where nothing is new, with an
// entry for every level up to kLastLevel. The move levels (game_flow::kMoveUnlockLevels) name moves 3 to
// 12 in order; the acts and boosters come where the level files start to use them, so a player meets a
// new thing on nearly every early level. The director reads a level outside the list as nothing new.
std::vector<std::string> unlockItems();

// What an unlock item is, said under its name on the unlock panel ("A NEW MOVE"), and where the player meets
// it, said over the panel's button. Moves are played at the next jump (the unlock hands the move to it),
// fun acts by catching a funny object, boosters by meeting them in the air. Both empty for another name.
struct UnlockLines {
  std::string kind;
  std::string hint;
};
UnlockLines unlockLines(const std::string& item);

}  // namespace scene::match_values
