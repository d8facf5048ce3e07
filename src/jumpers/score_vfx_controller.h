// ScoreVFXController: a floating score label. It flies in real time to its jumper's score display, makes the
// display blink and adds its number to that jumper's shown score.
#pragma once

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"

namespace jumpers {

class PlayerManager;
class AIManager;

class ScoreVFXController : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The two score displays a label may fly to; any other target only blinks.
  static constexpr const char* kPlayerScorePoint = "Player Score Background Image";
  static constexpr const char* kAIScorePoint = "AI Score Background Image";
  // A label this close to its target (overlay units) has arrived.
  static constexpr float kArrivalDistance = 0.05f;

  engine::Handle<engine::GameObject> scorePoint;   // (scene) the score display flown to
  engine::Handle<engine::Animator> mainScoreAnim;  // (scene) the display's animator, with "Blink"
  float speed = 0.0f;                              // (scene) overlay units per real second
  engine::Handle<PlayerManager> playerManager;     // (scene)
  engine::Handle<AIManager> aiManager;             // (scene)

  void Update() override;
  void SetNewScore();
  // The label's text read as a whole decimal number; 0 when it is none.
  int GetTextDigit() const;
};

// Sends a floating score label on its way with `points`: it appears where the main camera sees `from` (a
// point over the jumper that earned them; without one it starts where it last was), in `color`, and flies
// to its score display from there. The combo badges release their labels this way, and the fun acts their
// 100.
void releaseScoreLabel(engine::Text& label, const engine::Transform* from, int points, engine::Color color);

}  // namespace jumpers
