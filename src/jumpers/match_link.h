// What the jumpers ask of the match director and the sound table: is the match running, report a failed
// landing, back to normal time after a saw hit, and a sound by name. Absent ones (a fixture scene) count
// as a match not running and silence.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game_flow/game_manager.h"
#include "presentation/audio_manager.h"

namespace jumpers {

inline bool matchIsRunning() {
  const auto* director = game_flow::GameManager::instance.get();
  return director != nullptr && director->isStarted;
}

inline void reportFailedLanding() {
  if (auto* director = game_flow::GameManager::instance.get()) director->GameFailed();
}

inline void backToNormalTime(engine::Rigidbody* rb, engine::Animator* anim) {
  if (auto* director = game_flow::GameManager::instance.get()) director->UndoSlowMotion(rb, anim);
}

inline void playSound(const std::string& name) {
  if (auto* table = presentation::AudioManager::instance.get()) table->Play(name);
}

}  // namespace jumpers
