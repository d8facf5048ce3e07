// The panels of the match's canvas, built one function each: what they show, where, and which of the match
// director's handlers their buttons call. The match builder wires the labels and panels to the director.
#pragma once

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game_flow/editor_manager.h"
#include "game_flow/game_manager.h"

namespace scene::panels {

// The director the buttons call; it may not exist yet when they are built (its object waits for the level).
using Director = engine::Handle<game_flow::GameManager>;

struct StartMenu {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::Text> opponentName;  // currentAINameText
  engine::Handle<engine::Text> opponentInfo;  // currentAIInfoText
  engine::Handle<engine::Text> level;         // levelMenuText
  engine::Handle<engine::Image> soundButton;
};
StartMenu buildStartMenu(engine::GameObject& canvas, const Director& director);

struct InGame {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::GameObject> playerScoreDisplay;  // "Player Score Background Image"
  engine::Handle<engine::GameObject> aiScoreDisplay;      // "AI Score Background Image"
  engine::Handle<engine::Animator> playerScoreBlink;
  engine::Handle<engine::Animator> aiScoreBlink;
  engine::Handle<engine::Text> playerName;
  engine::Handle<engine::Text> aiName;
  engine::Handle<engine::Text> playerScore;
  engine::Handle<engine::Text> aiScore;
  engine::Handle<engine::Image> timerImage;
  engine::Handle<engine::Animator> timerAnim;
  engine::Handle<engine::Text> level;  // levelInGameText
};
InGame buildInGame(engine::GameObject& canvas, const Director& director);

engine::Handle<engine::GameObject> buildPauseMenu(engine::GameObject& canvas, const Director& director);

// The two jumpers' names and scores as the result panels show them.
struct ScoreRow {
  engine::Handle<engine::Text> playerName;
  engine::Handle<engine::Text> playerScore;
  engine::Handle<engine::Text> aiNameRank;
  engine::Handle<engine::Text> aiScore;
};

struct WinMenu {
  engine::Handle<engine::GameObject> panel;
  ScoreRow scores;
  engine::Handle<engine::Text> nextOpponent;  // NextAIInfoText
  engine::Handle<engine::Text> reason;        // winReasonText
};
WinMenu buildWinMenu(engine::GameObject& canvas, const Director& director);

struct LoseMenu {
  engine::Handle<engine::GameObject> panel;
  ScoreRow scores;
  engine::Handle<engine::Text> title;  // loseTitleText
  engine::Handle<engine::Text> hint;   // loseHintText
};
LoseMenu buildLoseMenu(engine::GameObject& canvas, const Director& director);

struct FailMenu {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::Text> reason;  // failReasonText
};
FailMenu buildFailMenu(engine::GameObject& canvas, const Director& director);

struct Registration {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::InputField> nameField;
};
Registration buildRegistration(engine::GameObject& canvas, const Director& director);

struct Unlock {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::Image> itemImage;  // unlockItemImage, with the animator whose states name the items
  engine::Handle<engine::Text> itemName;
};
Unlock buildUnlock(engine::GameObject& canvas, const Director& director);

struct Editor {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<game_flow::EditorManager> manager;
};
Editor buildEditor(engine::GameObject& canvas);

struct Loading {
  engine::Handle<engine::GameObject> panel;  // a canvas of its own, over everything
  engine::Handle<engine::Text> caption;
};
Loading buildLoading(engine::World& world);

}  // namespace scene::panels
