// Writes a level as the JSON object the game's level loader reads member by member.
#include "levels/level_file.h"

#include <nlohmann/json.hpp>

namespace levels {
namespace {

// The flags go out as the numbers 1 and 0, not as JSON true and false.
int flag(bool set) { return set ? 1 : 0; }

}  // namespace

std::string levelFileName(int level) { return "Level" + std::to_string(level) + ".json"; }

// The level number itself is not written; it appears in the file name alone.
std::string levelFileText(const LevelConfig& config) {
  // The ordered variant keeps members in the order assigned below; the plain json type would sort
  // them by name.
  nlohmann::ordered_json json;
  json["aiName"] = config.aiName;
  // One booster value spreads over three flags, at most one of them set: FlySaw gives 0, 1, 0 and
  // None gives three zeros.
  json["playerRing"] = flag(config.playerBooster == Booster::Ring);
  json["playerFlySaw"] = flag(config.playerBooster == Booster::FlySaw);
  json["playerFun"] = flag(config.playerBooster == Booster::Fun);
  json["playerFirstFunType"] = config.playerFunTypes[0];
  json["playerSecondFunType"] = config.playerFunTypes[1];
  json["playerThirdFunType"] = config.playerFunTypes[2];
  json["aiRing"] = flag(config.aiBooster == Booster::Ring);
  json["aiFlySaw"] = flag(config.aiBooster == Booster::FlySaw);
  json["aiFun"] = flag(config.aiBooster == Booster::Fun);
  json["aiFirstFunType"] = config.aiFunTypes[0];
  json["aiSecondFunType"] = config.aiFunTypes[1];
  json["aiThirdFunType"] = config.aiFunTypes[2];
  json["aiRingSuccessPossibility"] = config.aiRingSuccessPossibility;
  json["aiFlySawSuccessPossibility"] = config.aiFlySawSuccessPossibility;
  json["aiFunPossibility"] = config.aiFunPossibility;
  json["aiFailPossibility"] = config.aiFailPossibility;
  json["aiMinScore"] = config.aiMinScore;
  json["aiMaxScore"] = config.aiMaxScore;
  // With its default error handling dump throws if aiName is not valid UTF-8.
  return json.dump(2) + "\n";
}

}  // namespace levels
