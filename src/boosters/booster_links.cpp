// The boosters' links to the player, the camera and the match director.
#include "boosters/booster_links.h"

#include "engine/physics/collider.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "presentation/audio_manager.h"
#include "vocabulary/scene_names.h"

namespace boosters {

PlayerLookup lookUpPlayer() {
  // A scene without the player gives back three empty handles. Each component is looked up on its
  // own, so a player lacking one of them still yields the other two.
  PlayerLookup found;
  engine::GameObject* player = engine::World::current().findByName(names::kPlayer);
  if (player == nullptr) return found;
  found.playerManager = player->getComponent<jumpers::PlayerManager>();
  found.playerRB = player->getComponent<engine::Rigidbody>();
  found.playerAnim = player->getComponent<engine::Animator>();
  return found;
}

engine::Handle<jumpers::AIManager> lookUpAI() {
  engine::GameObject* ai = engine::World::current().findByName(names::kAIObject);
  return ai != nullptr ? ai->getComponent<jumpers::AIManager>() : nullptr;
}

// Two links can be missing here, the player's jumper and the camera it refers to, so callers must
// test the result in either case.
presentation::CameraScript* playerCamera(const engine::Handle<jumpers::PlayerManager>& playerManager) {
  const auto* player = playerManager.get();
  return player != nullptr ? player->cameraScript.get() : nullptr;
}

void doSlowMotion(const PlayerLookup& player) {
  // The director is looked up afresh on each call, while the body and animator come from the
  // earlier lookup and may resolve to null by now.
  if (auto* director = game_flow::GameManager::instance.get())
    director->DoSlowMotion(player.playerRB.get(), player.playerAnim.get());
}

void undoSlowMotion(const PlayerLookup& player) {
  if (auto* director = game_flow::GameManager::instance.get())
    director->UndoSlowMotion(player.playerRB.get(), player.playerAnim.get());
}

void showPlayerScore(int score) {
  if (auto* director = game_flow::GameManager::instance.get()) director->SetPlayerScoreText(score);
}

void showAIScore(int score) {
  if (auto* director = game_flow::GameManager::instance.get()) director->SetAIScoreText(score);
}

bool jumperAbove(const engine::Transform& from, float length, std::optional<engine::RaycastHit>& objectHit,
                 std::string_view tag, std::string_view otherTag) {
  // The caller's objectHit is overwritten on every call and stays filled when the body struck has
  // another tag, so a filled hit alone doesn't mean a jumper was found; the return value does.
  // Only this one hit is examined: a differently tagged body in between hides a jumper behind it.
  objectHit = engine::Physics::raycast(from.position(), from.up(), length);
  const engine::Collider* hit = objectHit ? objectHit->collider.get() : nullptr;
  if (hit == nullptr) return false;
  const std::string& found = hit->gameObject().tag;
  return found == tag || found == otherTag;
}

void hideHint(std::string_view name) {
  if (auto* hint = engine::World::current().findByName(name)) hint->setActive(false);
}

void playSound(const std::string& name) {
  if (auto* table = presentation::AudioManager::instance.get()) table->Play(name);
}

void stopSound(const std::string& name) {
  if (auto* table = presentation::AudioManager::instance.get()) table->Stop(name);
}

}  // namespace boosters
