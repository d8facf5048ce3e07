// The match director's results: a timed-out win or loss, a failed landing, and the win celebration. Each
// closes the match once, hands the jumpers to their end motion, and fills the panel that is shown.
#include <array>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "game_flow/panel_words.h"
#include "jumpers/ai_manager.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "jumpers/win_motion_controller.h"
#include "levels/name_generator.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_script.h"
#include "vocabulary/settings_keys.h"

namespace game_flow {
namespace {

void setText(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void enableEndMotion(const engine::Behaviour& jumper) {
  if (auto* motion = jumper.gameObject().getComponent<jumpers::WinMotionController>()) motion->setEnabled(true);
}

// The result's sting, with the sound switch on, over the music lowered for it.
void soundTheResult(engine::World& world, bool playerWon) {
  if (keys::read(keys::MUSIC) != 1) return;
  if (auto* audio = world.findObjectOfType<presentation::AudioManager>()) {
    audio->SetVolume("Main Music", 0.2f);
    audio->Play(playerWon ? "Win" : "Lose");
  }
}

// A failed landing is heard as the see-saw's crash first, then as the result: the sting waits this long,
// in seconds of real time, for the crack to pass, so the two do not blur (or add up to a clipped peak).
constexpr float kStingAfterCrash = 0.6f;

engine::Routine soundTheResultAfterCrash(engine::Handle<GameManager> director, bool playerWon) {
  auto wait = engine::real_seconds(kStingAfterCrash);
  co_await wait;
  if (director) soundTheResult(director->gameObject().world(), playerWon);
}

// Raises the stored level by one; the level then played is the one read back.
int raiseLevel() {
  keys::write(keys::LEVEL, keys::read(keys::LEVEL) + 1);
  return keys::read(keys::LEVEL);
}

// What both timed-out results do before their panel: the jumpers go to their end marks, the loser stands
// still on its mark (kinematic, parented to it) while the winner's end motion takes over, the result is
// heard, and the end poses play in real time whatever slow motion the match ended in.
void closeTimedMatch(GameManager& director, bool playerWon) {
  engine::World& world = director.gameObject().world();
  jumpers::PlayerManager& player = *director.playerManager;
  jumpers::AIManager& ai = *director.aiManager;

  director.isGameEnd = true;
  show(player.animationProgressCanvas, false);
  if (auto* camera = world.findObjectOfType<presentation::CameraScript>()) camera->setEnabled(false);
  player.transform().setPosition(director.playerEndPosition->transform().position());
  ai.transform().setPosition(director.aiEndPosition->transform().position());
  engine::Rigidbody* loserBody = playerWon ? ai.rb.get() : player.rb.get();
  if (loserBody) loserBody->isKinematic = true;
  engine::Transform& loser = playerWon ? ai.transform() : player.transform();
  loser.setParent(&(playerWon ? director.aiEndPosition : director.playerEndPosition)->transform());
  soundTheResult(world, playerWon);
  if (player.anim) player.anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  if (ai.anim) ai.anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  player.setEnabled(false);
  ai.setEnabled(false);
  if (playerWon) {
    enableEndMotion(player);
  } else {
    enableEndMotion(ai);
  }
  if (player.anim) player.anim->Play(playerWon ? "Win" : "Lose");
  if (ai.anim) ai.anim->Play(playerWon ? "Lose" : "Win");
}

// The first result of the match is the one it ended in.
void decide(GameManager& director, MatchResult result) {
  if (director.result == MatchResult::Undecided) director.result = result;
}

// Alternates the two particle patterns from win to win by the parity of "PATTERN".
void startWinCelebration(GameManager& director) {
  const int pattern = keys::read(keys::PATTERN);
  if (pattern % 2 != 0) {
    director.StartCoroutine(director.LaunchSecondPatternWinParticles());
  } else {
    director.StartCoroutine(director.LaunchFirstPatternWinParticles());
  }
  // The largest int is odd and 0 even, so going on from 0 still changes the pattern at the next win.
  keys::write(keys::PATTERN, pattern == std::numeric_limits<int>::max() ? 0 : pattern + 1);
}

}  // namespace

void GameManager::GameWon() {
  decide(*this, MatchResult::Won);
  closeTimedMatch(*this, true);
  playerLevel = raiseLevel();
  show(inGamePanel, false);
  show(winMenuPanel, true);
  startWinCelebration(*this);
  const int score = playerManager->playerHiddenScore;
  setText(playerScoreWinMenuText, std::to_string(score));
  setText(aiScoreWinMenuText, std::to_string(aiManager->aiHiddenScore));
  setText(aiNameRankWinMenuText, currentAIName);
  setText(NextAIInfoText, rivalWords(NameGenerator().GetName(playerLevel), 101 - playerLevel));
  setText(winReasonText, "You outscored " + currentAIName + " in time!");
  engine::Log::debug("Level: " + std::to_string(playerLevel) + ", Won" + std::to_string(score));
}

void GameManager::GameLost() {
  decide(*this, MatchResult::Lost);
  closeTimedMatch(*this, false);
  show(inGamePanel, false);
  show(loseMenuPanel, true);
  const int score = playerManager->playerHiddenScore;
  setText(playerScoreLoseMenuText, std::to_string(score));
  setText(aiScoreLoseMenuText, std::to_string(aiManager->aiHiddenScore));
  setText(aiNameRankLoseMenuText, currentAIName);
  const LossWords words = lossWords(score, aiManager->aiHiddenScore);
  setText(loseTitleText, words.title);
  setText(loseHintText, words.hint);
  engine::Log::debug("Level: " + std::to_string(playerLevel) + ", Lose" + std::to_string(score));
}

void GameManager::GameFailed() {
  jumpers::PlayerManager& player = *playerManager;
  jumpers::AIManager& ai = *aiManager;
  // What the failed jumper came down in, read before the end-of-match motion changes its state.
  const auto hitTheSaw = [](const engine::Handle<engine::Animator>& anim) {
    return anim && anim->isName(jumpers::states::kFlySawFail);
  };
  const bool playerHitTheSaw = hitTheSaw(player.anim);
  const bool aiHitTheSaw = hitTheSaw(ai.anim);
  // A match ends once, and its result is heard once.
  if (!isGameEnd && (player.isFailed || ai.isFailed)) StartCoroutine(soundTheResultAfterCrash(this, !player.isFailed));

  isGameEnd = true;
  show(inGamePanel, false);
  show(winMenuPanel, false);
  if (player.isFailed) {
    decide(*this, MatchResult::Failed);
    enableEndMotion(player);
    enableEndMotion(ai);
    show(failMenuPanel, true);
    setText(failReasonText, playerHitTheSaw ? "You hit the flying saw in the middle of a move."
                                            : "You came down in the middle of a move.");
    engine::Log::debug("Level: " + std::to_string(playerLevel) + ", Failed" + std::to_string(player.playerHiddenScore));
  } else if (ai.isFailed) {
    // The opponent broke the see-saw: the player wins at once. The panel shows the scores as every result
    // does, the ones the cards are counting up to: a label still flying when the AI came down has been seen
    // popping up, and its points are the player's.
    decide(*this, MatchResult::WonByAiFailure);
    enableEndMotion(player);
    enableEndMotion(ai);
    show(winMenuPanel, true);
    startWinCelebration(*this);
    setText(playerScoreWinMenuText, std::to_string(player.playerHiddenScore));
    setText(aiScoreWinMenuText, std::to_string(ai.aiHiddenScore));
    setText(aiNameRankWinMenuText, currentAIName);
    setText(winReasonText, currentAIName + (aiHitTheSaw ? " hit the flying saw!" : "'s bad landing!"));
    playerLevel = raiseLevel();
    setText(NextAIInfoText, rivalWords(NameGenerator().GetName(playerLevel), 101 - playerLevel));
    show(tutorialControllerObject, false);
    show(player.animationProgressCanvas, false);
    player.setEnabled(false);
    engine::Log::debug("Level: " + std::to_string(playerLevel) + ", Won" + std::to_string(player.playerHiddenScore));
  }
}

namespace {

// The children of a celebration parent that light up, in order (child 2 stays as it is). A named array, not a
// braced list, so nothing temporary spans the routine's waits.
constexpr std::array<int, 3> kCelebratedChildren{0, 1, 3};

// Shows the celebrated children of a parent, 0.2 s of real time apart.
engine::Routine celebrate(engine::Handle<engine::GameObject> parent) {
  for (int index : kCelebratedChildren) {
    if (!parent) co_return;
    if (engine::Transform* child = parent->transform().child(index)) child->gameObject().setActive(true);
    if (index == kCelebratedChildren.back()) continue;
    auto wait = engine::real_seconds(0.2f);
    co_await wait;
  }
}

}  // namespace

// The two routines are named after the pattern and work on the other parent: with "PATTERN" odd, as on a
// fresh install, the first parent's particles play.
engine::Routine GameManager::LaunchSecondPatternWinParticles() { return celebrate(firstPatternWinParticlesParent); }

engine::Routine GameManager::LaunchFirstPatternWinParticles() { return celebrate(secondPatternWinParticlesParent); }

}  // namespace game_flow
