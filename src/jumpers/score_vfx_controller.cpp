// A floating score label's flight to its score display and the points it brings there.
#include "jumpers/score_vfx_controller.h"

#include <charconv>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "jumpers/ai_manager.h"
#include "jumpers/match_link.h"
#include "jumpers/player_manager.h"

namespace jumpers {

// Carries a released label to its score display and banks its number there. releaseScoreLabel
// places, fills and activates the label; Update then moves it by `speed` each frame until it is
// within kArrivalDistance, starts the display's blink, has SetNewScore add the points and switches
// the label off. The points travel only as the label's text, which GetTextDigit parses back on
// arrival, so rewriting that text in flight changes the score.
void ScoreVFXController::Update() {
  auto* rect = gameObject().getComponent<engine::UiRect>();
  const auto* target = scorePoint.get();
  if (rect == nullptr || target == nullptr) return;
  const auto* targetRect = target->getComponent<engine::UiRect>();
  if (targetRect == nullptr) return;

  // Real time, so a label keeps flying in slow motion and while the game is paused.
  const float step = speed * engine::World::current().time.unscaledDeltaTime;
  const engine::Vector2 from = rect->position();
  const engine::Vector2 to = targetRect->position();
  const engine::Vector2 gap = to - from;
  const float distance = glm::length(gap);
  // Lands exactly on `to` when this step would reach or pass it, so a fast label cannot overshoot:
  // with a gap of 3 and a step of 5 it snaps. The zero test keeps the division from 0 / 0 when
  // both positions coincide.
  rect->setPosition(distance <= step || distance == 0.0f ? to : from + gap / distance * step);

  if (glm::distance(rect->position(), to) < kArrivalDistance) {
    if (auto* display = mainScoreAnim.get()) display->Play("Blink", 0.0f);
    SetNewScore();
    gameObject().setActive(false);
  }
}

// The side is chosen by the target's exact object name. The manager's total changes first and the
// director is then shown the new total, so points still count when there is no director.
void ScoreVFXController::SetNewScore() {
  const int points = GetTextDigit();
  const auto* target = scorePoint.get();
  if (target == nullptr) return;
  MatchLink* director = MatchLink::director.get();
  if (target->name == kPlayerScorePoint) {
    if (auto* player = playerManager.get()) {
      player->playerScore += points;
      if (director != nullptr) director->SetPlayerScoreText(player->playerScore);
    }
  } else if (target->name == kAIScorePoint) {
    if (auto* ai = aiManager.get()) {
      ai->aiScore += points;
      if (director != nullptr) director->SetAIScoreText(ai->aiScore);
    }
  }
}

void releaseScoreLabel(engine::Text& label, const engine::Transform* from, int points, engine::Color color) {
  auto* rect = label.gameObject().getComponent<engine::UiRect>();
  const engine::Camera* camera = engine::Camera::main();
  if (rect != nullptr && from != nullptr && camera != nullptr) {
    const engine::Vector3 onScreen = camera->worldToScreenPoint(from->position());
    rect->setPosition({onScreen.x, onScreen.y});
  }
  label.text = std::to_string(points);
  label.color = color;
  // Activated last, so the label shows with its place, number and colour already set.
  label.gameObject().setActive(true);
}

int ScoreVFXController::GetTextDigit() const {
  const auto* label = gameObject().getComponent<engine::Text>();
  if (label == nullptr) return 0;
  int value = 0;
  const std::string& text = label->text;
  // The result code can be ignored: from_chars leaves `value` at 0 when the text does not start
  // with a number or the number does not fit an int.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace jumpers
