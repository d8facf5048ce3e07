// Fuzzes the level file reader: any text, as a level file's contents, is taken or refused, never a crash,
// and the AI's score limits it yields keep the AI's own sums on them in range.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fun/ai_behaviour_controller.h"
#include "game_flow/game_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto level = game_flow::GameConfig::parseConfig(text);
  if (!level) return 0;
  // The AI keeps 100 of its maximum free for a booster, then caps each of its five scored jumps.
  for (int jump = 1; jump <= 5; ++jump) {
    fun::AIBehaviourController::LimitAlgo(level->aiMinScore, level->aiMaxScore - 100, jump);
  }
  return 0;
}
