// Hashing a match's end state. Positions and rotations go in as their float bits: a run repeats exactly
// or not at all, so no rounding is needed to make equal runs agree, and none hides a drift. Every part
// is preceded by a tag, so a part that is absent cannot be mistaken for one that is present.
#include "app/match_state_hash.h"

#include <charconv>
#include <cstdio>
#include <variant>

#include "engine/bit_cast.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "vocabulary/scene_names.h"

namespace app {
namespace {

// 64-bit FNV-1a: short, stable across platforms and builds, and enough to tell two runs apart.
class StateHasher {
 public:
  void add(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xffu;
      hash_ *= 0x100000001b3u;
    }
  }
  void add(bool value) { add(value ? 1u : 0u, 1); }
  void add(int value) { add(static_cast<std::uint32_t>(value), 4); }
  void add(float value) { add(engine::bit_cast<std::uint32_t>(value), 4); }
  void add(std::string_view text) {
    add(static_cast<std::uint64_t>(text.size()), 8);
    for (const char c : text) add(static_cast<unsigned char>(c), 1);
  }
  // Where an object is and how it is turned; "absent" when it is gone or hidden.
  void add(const engine::GameObject* object) {
    add(object != nullptr);
    if (object == nullptr) return;
    const engine::Vector3 position = object->transform().position();
    const engine::Quaternion rotation = object->transform().rotation();
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
      add(value);
    }
  }
  void tag(std::string_view part) { add(part); }

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace

std::uint64_t matchStateHash(const engine::World& world) {
  StateHasher hasher;
  const game_flow::GameManager* director = game_flow::GameManager::instance.get();
  hasher.tag("match");
  hasher.add(director != nullptr);
  if (director != nullptr) {
    hasher.add(director->isStarted);
    hasher.add(director->isGameEnd);
    // The result as the player sees it: which of the result panels is up.
    for (const auto* handle : {&director->winMenuPanel, &director->loseMenuPanel, &director->failMenuPanel}) {
      const engine::GameObject* shown = handle->get();
      hasher.add(shown != nullptr && shown->activeInHierarchy());
    }
    hasher.tag("player");
    const jumpers::PlayerManager* player = director->playerManager.get();
    hasher.add(player != nullptr ? &player->gameObject() : nullptr);
    if (player != nullptr) {
      hasher.add(player->playerHiddenScore);
      hasher.add(player->playerScore);
      hasher.add(player->isFailed);
    }
    hasher.tag("AI");
    const jumpers::AIManager* ai = director->aiManager.get();
    hasher.add(ai != nullptr ? &ai->gameObject() : nullptr);
    if (ai != nullptr) {
      hasher.add(ai->aiHiddenScore);
      hasher.add(ai->aiScore);
      hasher.add(ai->isFailed);
    }
  }
  // The intact plank: tilted one way or the other, or gone when a failed landing broke it.
  hasher.tag(boosters::names::kSwing);
  hasher.add(world.findByName(boosters::names::kSwing));

  hasher.tag("dice");
  hasher.add(static_cast<std::uint64_t>(engine::Random::peek()), 4);

  hasher.tag("store");
  for (const engine::SettingsEntry& entry : engine::settings().entries()) {
    hasher.add(entry.key);
    if (const int* number = std::get_if<int>(&entry.value)) {
      hasher.tag("int");
      hasher.add(*number);
    } else {
      hasher.tag("string");
      hasher.add(std::get<std::string>(entry.value));
    }
  }
  return hasher.value();
}

std::string stateHashText(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::optional<std::uint64_t> parseStateHash(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  std::uint64_t hash = 0;
  std::from_chars(text.data(), text.data() + text.size(), hash, 16);
  return hash;
}

}  // namespace app
