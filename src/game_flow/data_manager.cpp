// The match's analytics events, with their parameters in the order the analytics service expects them.
#include "game_flow/data_manager.h"

#include <utility>

#include "engine/analytics/analytics.h"

namespace game_flow {

void DataManager::SendStartData(int _level) {
  engine::analytics().reportEvent("level_start", {{"level", _level}});
  engine::analytics().flush();
}

void DataManager::SendEndtData(int _level, std::string _condition, int _duration, int _percentage) {
  engine::analytics().reportEvent(
      "level_finish",
      {{"level", _level}, {"result", std::move(_condition)}, {"time", _duration}, {"progress", _percentage}});
  engine::analytics().flush();
}

}  // namespace game_flow
