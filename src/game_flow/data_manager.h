// DataManager: reports the start and the timed end of every match to the analytics reporter, each event
// sent at once. The match director calls it through its `dataManager` reference.
#pragma once

#include <string>

#include "engine/behaviour.h"

namespace game_flow {

class DataManager : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  // "level_start" with "level".
  void SendStartData(int _level);
  // "level_finish" with "level", "result" ("win" or "lose"), "time" (whole seconds of scaled game time)
  // and "progress" (what the match director passes; see matchProgress).
  void SendEndtData(int _level, std::string _condition, int _duration, int _percentage);
};

}  // namespace game_flow
