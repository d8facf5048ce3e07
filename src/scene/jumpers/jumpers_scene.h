// The see-saw and its two jumpers: the "swing" plank on its pivot and its broken twin, the tilt targets,
// the height points, the end positions, the carrier bodies, both acrobats with their behaviours, and the
// jumpers' own canvas with the combo badges, the floating score labels and the move progress bar.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/image.h"
#include "fun/ai_behaviour_controller.h"
#include "fun/player_fun_controller.h"
#include "jumpers/ai_manager.h"
#include "jumpers/combo_vfx_controller.h"
#include "jumpers/player_manager.h"
#include "jumpers/score_vfx_controller.h"
#include "jumpers/win_motion_controller.h"

namespace engine {
class World;
}

namespace scene {

struct EnvironmentParts;

// Badges per jumper: combo steps 1 to 7, worth 10 to 70.
inline constexpr int kComboBadgeCount = 7;

struct JumperParts {
  engine::Handle<engine::GameObject> player;  // "Player", tag "Player"
  engine::Handle<engine::GameObject> ai;      // "Player (1)", tag "AI"
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<jumpers::AIManager> aiManager;
  engine::Handle<fun::AIBehaviourController> aiBehaviourController;
  engine::Handle<fun::PlayerFunController> playerFunController;
  engine::Handle<jumpers::WinMotionController> playerWinMotion;  // disabled until the result
  engine::Handle<jumpers::WinMotionController> aiWinMotion;

  engine::Handle<engine::GameObject> swing;         // the intact see-saw plank, "swing"
  engine::Handle<engine::GameObject> brokenSeesaw;  // hidden until a failed landing
  engine::Handle<engine::GameObject> playerEndPosition;
  engine::Handle<engine::GameObject> aiEndPosition;
  engine::Handle<engine::GameObject> playerJumpPoint;  // where each jumper stands on the plank
  engine::Handle<engine::GameObject> aiJumpPoint;
  std::vector<engine::Handle<engine::GameObject>> playerHeightPoints;
  std::vector<engine::Handle<engine::GameObject>> aiHeightPoints;
  engine::Handle<engine::GameObject> aiLimitor;

  engine::Handle<engine::GameObject> jumperCanvas;  // the badges, labels and move bar live here
  engine::Handle<engine::GameObject> playerComboPanel;
  engine::Handle<engine::GameObject> aiComboPanel;
  engine::Handle<engine::GameObject> animationProgressCanvas;
  engine::Handle<engine::Image> animationBarImage;
  // The floating labels, badge by badge. Their target display lives on the match's canvas, so the match
  // builder points them at it with connectScoreLabels once that canvas exists.
  std::array<engine::Handle<jumpers::ScoreVFXController>, kComboBadgeCount> playerScoreLabels;
  std::array<engine::Handle<jumpers::ScoreVFXController>, kComboBadgeCount> aiScoreLabels;
  // The label each side's caught fun act sends its points in.
  engine::Handle<jumpers::ScoreVFXController> playerBonusLabel;
  engine::Handle<jumpers::ScoreVFXController> aiBonusLabel;
};

JumperParts buildJumpers(engine::World& world, const EnvironmentParts& environment,
                         std::shared_ptr<const engine::AnimatorController> character);

// Points every floating label of a side at that side's score display ("Player Score Background Image" or
// "AI Score Background Image") and its blinking animator. Both displays must sit on a screen overlay
// scaled like the jumpers' canvas, since labels and displays are compared in window pixels.
void connectScoreLabels(const JumperParts& parts, engine::GameObject& playerScoreDisplay,
                        engine::Animator* playerScoreAnim, engine::GameObject& aiScoreDisplay,
                        engine::Animator* aiScoreAnim);

}  // namespace scene
