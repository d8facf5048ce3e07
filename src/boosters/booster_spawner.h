// The part that the player's and the AI's booster spawners share: choosing the booster kind from the level
// configuration, waiting for the jumper's fifth jump near the top of its flight, and creating the ring
// group, the fly saw or the three funny objects with their tags and icons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace game_flow {
class GameConfig;
}

namespace boosters {

// The booster kinds, as `boosterMode` holds them; any other value means no booster.
enum BoosterMode : int { kNoBooster = 0, kRingMode = 1, kFlySawMode = 2, kFunMode = 3 };

class BoosterSpawner : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // Rings and the fly saw appear only above this height (units), funny objects above the second.
  static constexpr float kLowestRingOrSaw = 10.0f;
  static constexpr float kLowestFun = 20.0f;
  // The booster waits for the jumper's fifth jump: more than this many hand-over landings.
  static constexpr int kLandingsBefore = 3;
  // Rings and the saw hang between these shares of the top height, in the path of the descent.
  static constexpr float kLowShare = 0.3f;
  static constexpr float kHighShare = 0.6f;
  // Funny objects hang at this share of the height point's height.
  static constexpr float kFunShare = 0.7f;

  engine::Handle<engine::Rigidbody> rb;  // (scene) the jumper's body
  int boosterMode = kNoBooster;          // (scene) kept when the level switches no booster on
  engine::ObjectTemplate ringsPrefab;    // (scene)
  engine::ObjectTemplate flySawPrefab;   // (scene)
  engine::ObjectTemplate fuunyObjectsPrefabs;  // (scene)
  bool isSpawned = false;
  float maxHeight = 0.0f;  // the jumper's height in the frame the rings or the saw were made
  std::vector<std::string> funnyTags;    // (scene) fun tags, index = fun type - 1
  std::vector<std::string> iconSprites;  // (scene) picture names, same indexing

  void Start() override;
  void Update() override;

  void SpawnRing();
  void SpawnFlySaw();
  void SpawnFunnyObjects();
  void SetNonRepeativeTags(engine::Transform& _funObjects);

  // The booster kind a level gives a side, the later flag winning: funny objects over the saw over rings.
  static int SelectBoosterMode(int ring, int flySaw, int fun, int sceneMode);

 protected:
  struct Configured {
    int ring = 0;
    int flySaw = 0;
    int fun = 0;
    std::array<int, 3> funTypes{};
  };
  // The side's booster flags and fun types in the level configuration.
  virtual Configured configured(const game_flow::GameConfig& config) const = 0;
  // Copies the configured fun types into the side's own fields.
  virtual void copyFunTypes(const std::array<int, 3>& types) = 0;
  virtual std::array<int, 3> funTypes() const = 0;
  // The jumper's hand-over landings so far and the height point of its current jump.
  virtual int jumperPointIndex() const = 0;
  virtual engine::Vector3 jumperCurrentPoint() const = 0;
  // Called after each spawn, before the spawner disables itself.
  virtual void spawned(engine::GameObject& /*booster*/) {}
  // "player" or "AI", for the log.
  virtual const char* side() const = 0;

 private:
  void dropBooster(const std::string& why);
  engine::GameObject& spawnOnPath(const engine::ObjectTemplate& booster, std::string_view name);
};

}  // namespace boosters
