// What the jumpers ask of the match director above them (game_flow/game_manager.h): is the match running,
// a failed landing, back to normal time after a saw hit, and the scores shown; and a sound by name from the
// sound table. The director is a MatchLink and names itself `director` as it wakes; an absent one (a
// fixture scene) counts as a match not running, and an absent sound table as silence.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/physics/rigidbody.h"
#include "presentation/audio_manager.h"

namespace jumpers {

class MatchLink : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  static inline engine::Handle<MatchLink> director;

  virtual bool matchIsRunning() const = 0;
  // A jumper came down in the body of a move: the match is lost by that side.
  virtual void GameFailed() = 0;
  // Time scale back to 1 after a saw hit's slow motion; the arguments are the callers' and are not used.
  virtual void UndoSlowMotion(engine::Rigidbody* rb, engine::Animator* anim) = 0;
  virtual void SetPlayerScoreText(int score) = 0;
  virtual void SetAIScoreText(int score) = 0;
};

inline bool matchIsRunning() {
  const MatchLink* director = MatchLink::director.get();
  return director != nullptr && director->matchIsRunning();
}

inline void reportFailedLanding() {
  if (MatchLink* director = MatchLink::director.get()) director->GameFailed();
}

inline void backToNormalTime(engine::Rigidbody* rb, engine::Animator* anim) {
  if (MatchLink* director = MatchLink::director.get()) director->UndoSlowMotion(rb, anim);
}

inline void playSound(const std::string& name) {
  if (auto* table = presentation::AudioManager::instance.get()) table->Play(name);
}

}  // namespace jumpers
