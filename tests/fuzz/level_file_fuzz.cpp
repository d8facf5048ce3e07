// Fuzzes the level file reader: any text, as a level file's contents, is taken or refused, never a crash;
// what it takes holds only values a level file may hold, and the AI's own sums on its score limits stay in
// range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "jumpers/ai_manager.h"
#include "levels/level_file_reading.h"
#include "levels/level_rules.h"

namespace {

bool flag(int value) { return value == 0 || value == 1; }
bool funType(int value) { return value >= 0 && value <= levels::kFunTypeCount; }
bool percentage(float value) { return value >= 0.0f && value <= 100.0f; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto reading = game_flow::readLevelFile(text, 7);
  if (!reading) return 0;
  const game_flow::GameConfig::Config* level = &reading->config;
  const bool sane =
      flag(level->playerRing) && flag(level->playerFlySaw) && flag(level->playerFun) &&
      level->playerRing + level->playerFlySaw + level->playerFun <= 1 && flag(level->aiRing) && flag(level->aiFlySaw) &&
      flag(level->aiFun) && level->aiRing + level->aiFlySaw + level->aiFun <= 1 && funType(level->playerFirstFunType) &&
      funType(level->playerSecondFunType) && funType(level->playerThirdFunType) && funType(level->aiFirstFunType) &&
      funType(level->aiSecondFunType) && funType(level->aiThirdFunType) &&
      percentage(level->aiRingSuccessPossibility) && percentage(level->aiFlySawSuccessPossibility) &&
      percentage(level->aiFunPossibility) && percentage(level->aiFailPossibility) && level->aiMinScore >= 0 &&
      level->aiMinScore <= level->aiMaxScore;
  if (!sane) std::abort();
  // The AI keeps 100 of its maximum free for a booster, then caps each of its five scored jumps.
  for (int jump = 1; jump <= 5; ++jump) {
    jumpers::AIManager::LimitAlgo(level->aiMinScore, level->aiMaxScore - 100, jump);
  }
  return 0;
}
