// Choosing and creating a jumper's booster.
#include "boosters/booster_spawner.h"

#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "game_flow/game_manager.h"
#include "levels/game_config.h"
#include "vocabulary/scene_names.h"

namespace boosters {
namespace {

// Without a director the match counts as not started, so Update never spawns anything in such a
// scene.
bool matchStarted() {
  const auto* director = game_flow::GameManager::instance.get();
  return director != nullptr && director->isStarted;
}

// The image that shows a funny object's icon: child 1 of child 0 of the object.
engine::Image* iconImageOf(engine::Transform& funnyObject) {
  // Child indices count from zero, and a template may lack either level, so each step is tested
  // before the next one uses it.
  engine::Transform* holder = funnyObject.child(0);
  engine::Transform* icon = holder != nullptr ? holder->child(1) : nullptr;
  return icon != nullptr ? icon->gameObject().getComponent<engine::Image>() : nullptr;
}

}  // namespace

int BoosterSpawner::SelectBoosterMode(int ring, int flySaw, int fun, int sceneMode) {
  // The tests are deliberately not an else chain: each later one overwrites the earlier. Flags 1,
  // 0, 1 give kFunMode (3); flags 0, 0, 0 with a scene mode of 2 keep 2. Only the exact value 1
  // switches a kind on.
  int mode = sceneMode;
  if (ring == 1) mode = kRingMode;
  if (flySaw == 1) mode = kFlySawMode;
  if (fun == 1) mode = kFunMode;
  return mode;
}

void BoosterSpawner::Start() {
  const auto* config = game_flow::GameConfig::instance.get();
  // With no configuration the scene's own mode stands, and the template and fun type checks below
  // are skipped.
  if (config == nullptr) return;
  const Configured wanted = configured(*config);
  boosterMode = SelectBoosterMode(wanted.ring, wanted.flySaw, wanted.fun, boosterMode);
  // When the scene itself chose fun mode and the level's flag is off, the side's own fun types
  // stay and are the ones checked below.
  if (wanted.fun == 1) copyFunTypes(wanted.funTypes);

  // A level may ask for what the scene cannot make: the match is then played without the booster.
  const bool missingTemplate = (boosterMode == kRingMode && !ringsPrefab) ||
                               (boosterMode == kFlySawMode && !flySawPrefab) ||
                               (boosterMode == kFunMode && !fuunyObjectsPrefabs);
  if (missingTemplate) {
    dropBooster("the scene has no template for booster kind " + std::to_string(boosterMode));
    return;
  }
  if (boosterMode != kFunMode) return;
  // A fun type indexes both lists, so the shorter one sets the limit: five tags and four icons
  // allow types 1 to 4.
  const int known = static_cast<int>(std::min(funnyTags.size(), iconSprites.size()));
  for (const int type : funTypes()) {
    // One bad type drops the whole booster, including a field left at 0.
    if (type < 1 || type > known) {
      dropBooster("fun type " + std::to_string(type) + " is not one of the " + std::to_string(known) +
                  " fun types (1 to " + std::to_string(known) + ")");
      return;
    }
  }
}

void BoosterSpawner::dropBooster(const std::string& why) {
  const auto* config = game_flow::GameConfig::instance.get();
  const std::string level = config != nullptr ? std::to_string(config->level) : "?";
  engine::Log::debug("Level " + level + ": " + why + "; the " + side() + " plays this match without a booster");
  // Update has no branch for this value, so the spawner stays idle for the match.
  boosterMode = kNoBooster;
}

void BoosterSpawner::Update() {
  if (isSpawned) return;
  const float height = transform().position().y;
  if (boosterMode == kRingMode || boosterMode == kFlySawMode) {
    // With no body the rise is 0, which fails the test below, so rings and saw never appear.
    const float rise = rb ? rb->velocity().y : 0.0f;
    // Just below the top of the flight: still rising, by less than 1 m/s.
    if (matchStarted() && jumperPointIndex() > kLandingsBefore && height > kLowestRingOrSaw && rise > 0.0f &&
        rise < 1.0f) {
      // Must be set before the spawn calls, since spawnOnPath derives the booster's height from
      // it.
      maxHeight = height;
      isSpawned = true;
      if (boosterMode == kFlySawMode) {
        SpawnFlySaw();
      } else {
        SpawnRing();
      }
      setEnabled(false);
    }
  } else if (boosterMode == kFunMode) {
    // No rise test here: funny objects take their height from the jump's height point, not from
    // maxHeight, so the first frame above the limit will do.
    if (matchStarted() && height > kLowestFun && jumperPointIndex() > kLandingsBefore) {
      isSpawned = true;
      SpawnFunnyObjects();
      setEnabled(false);
    }
  }
}

engine::GameObject& BoosterSpawner::spawnOnPath(const engine::ObjectTemplate& booster, std::string_view name) {
  // A jumper at height 20 gets its booster somewhere between 6 and 12, on its own vertical line.
  const float h = engine::Random::range(kLowShare * maxHeight, kHighShare * maxHeight);
  const engine::Vector3 own = transform().position();
  engine::GameObject& made = gameObject().world().instantiate(booster, {own.x, h, own.z}, engine::identityRotation());
  // The name has to be set before the spawned hook runs, because the AI's side recognises its saw
  // by it.
  made.name = std::string(name);
  return made;
}

void BoosterSpawner::SpawnRing() { spawned(spawnOnPath(ringsPrefab, names::kRings)); }

void BoosterSpawner::SpawnFlySaw() { spawned(spawnOnPath(flySawPrefab, names::kFlySaw)); }

void BoosterSpawner::SpawnFunnyObjects() {
  // The group is centred at x = 0 rather than on the jumper, and a height point at 30 puts it at
  // 21.
  const engine::Vector3 at{0.0f, kFunShare * jumperCurrentPoint().y, transform().position().z};
  engine::GameObject& made = gameObject().world().instantiate(fuunyObjectsPrefabs, at, engine::identityRotation());
  made.name = std::string(names::kFunnyObjects);
  // Tags and icons are set first, so the spawned hook receives a finished group.
  SetNonRepeativeTags(made.transform());
  spawned(made);
}

void BoosterSpawner::SetNonRepeativeTags(engine::Transform& _funObjects) {
  const std::array<int, 3> types = funTypes();
  // Start has already refused fun types outside the lists; a template with fewer than three objects, or an
  // object without its icon, simply shows less.
  const auto valid = [this](int type) {
    // Type 0 would turn into index -1, a huge number once cast to size_t. Start's check doesn't
    // run without a configuration, so this one covers that case.
    return type >= 1 && type <= static_cast<int>(funnyTags.size()) && type <= static_cast<int>(iconSprites.size());
  };
  for (int i = 0; i < 3; ++i) {
    engine::Transform* object = _funObjects.child(i);
    if (object == nullptr || !valid(types[static_cast<size_t>(i)])) continue;
    // Child i takes the side's type i; type 2, for instance, reads funnyTags[1] and, in the second
    // loop, iconSprites[1].
    object->gameObject().tag = funnyTags[static_cast<size_t>(types[static_cast<size_t>(i)] - 1)];
  }
  for (int i = 0; i < 3; ++i) {
    engine::Transform* object = _funObjects.child(i);
    if (object == nullptr || !valid(types[static_cast<size_t>(i)])) continue;
    if (engine::Image* icon = iconImageOf(*object))
      icon->sprite = iconSprites[static_cast<size_t>(types[static_cast<size_t>(i)] - 1)];
  }
}

}  // namespace boosters
