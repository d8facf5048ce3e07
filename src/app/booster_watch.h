// BoosterWatch: what became of each side's booster in a headless match, for the match summary: which kind
// the level gave, and whether it appeared and was passed (the ring bonus, a landing on the fly saw, the
// act a caught funny object gave), broken, or missed.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

class BoosterWatch {
 public:
  // Looks at the scene once a frame, after the frame has run.
  void observe(const engine::World& world);
  // "player rings passed, AI funny objects caught Zombie", or "no boosters".
  std::string describe() const;

 private:
  struct Side {
    int mode = 0;  // the spawner's booster kind once the match has started
    bool spawned = false;
    bool passed = false;
    bool broken = false;
    std::string act;  // the fun act performed, by its fun name
  };
  static std::string describe(const char* who, const Side& side);

  Side player_;
  Side ai_;
};

}  // namespace app
