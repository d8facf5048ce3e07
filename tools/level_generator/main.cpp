// level_generator: writes Level41.json to Level1000.json into the folder named on its command line. Levels 1
// to 40 are made by hand in assets/levels/; this program extends them by the same rules, the same every run,
// and the game goes on by those rules (src/levels/) past the last file.
// level_generator --checkpoints FILE writes src/levels/level_checkpoints.cpp: where the sequence stands every
// kCheckpointStride levels, so the game makes a level far up from the checkpoint below it.
//
// The rules every level file follows:
// - Fun type numbers are 1-based positions of the scene's funnyTags list, in the order of the fun catalogue:
//   1 Zombie, 2 Spiderman, 3 Skeleton, 4 Velmo, 5 Superman, 6 Balloon, 7 Wing, 8 Zorvel kast, 9 Robat Dance,
//   10 Fart, 11 Split, 12 Penguin, 13 Pee, 14 Booty Show.
// - Unlocks (available from that level on, that level included): Fart 2, rings 3, flying saw 4, Zombie 6,
//   Balloon 8, Superman 10, Skeleton 12, Wing 14, Robat Dance 16, Penguin 17, Spiderman 18, Split 19,
//   Velmo 21, Booty Show 22, Zorvel kast 23, Pee 24. Funny objects use only acts unlocked by their level, on
//   both sides.
// - The three funny objects are tagged exactly as configured (no re-draw of repeats), so a repeated number
//   gives two alike objects. A group therefore shows three different acts whenever three are unlocked; at
//   levels 2 to 5 only Fart exists and all three objects are Fart; with two acts they alternate.
// - A side without funny objects has fun types 0. At most one booster flag is set per side.
// - Tutorial: level 1 has no boosters; levels 2, 3 and 4 give the player funny objects, rings and the flying
//   saw, and the AI nothing. From level 5 both sides meet a booster every level, in blocks of six levels
//   (5-10, 11-16, ...): each block plays each of the six pairings of two different boosters once, in a new
//   order, and no side meets the same booster on three levels running.
// - Difficulty (src/levels/level_rules.cpp): aiMaxScore 70 at level 1, 220 at 10, 330 at 30, 355 from 120 on, plus or
//   minus what the level's boosters are worth to each side from level 5, and never below 120 where the
//   player meets rings (their 100 come to a player who keeps still); aiMinScore three fifths of it;
//   aiFailPossibility 40 % at level 1 down to 5 % at 30 and no lower; the ring, saw and fun possibilities
//   rise from about 50 % to the mid 90s.
// - Opponent names come from the table the win panel announces the next opponent with
//   (game_flow::NameGenerator), trimmed: levels 1 to 200 are its entry for the level, so the announced
//   opponent is the one met; above 200, where the announcement is random anyway, a fixed-seed draw from the
//   same table, never the previous level's name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "levels/level_file.h"
#include "levels/level_sequence.h"

namespace {

std::string pairingText(const levels::Pairing& pairing) {
  return "{Booster(" + std::to_string(static_cast<int>(pairing.player)) + "), Booster(" +
         std::to_string(static_cast<int>(pairing.ai)) + ")}";
}

std::string checkpointText(const levels::LevelSequence::Checkpoint& at) {
  char states[64];
  std::snprintf(states, sizeof states, "0x%016llXULL, 0x%016llXULL", static_cast<unsigned long long>(at.random),
                static_cast<unsigned long long>(at.names));
  const auto& group = at.previousFunGroup;
  return "    {" + std::to_string(at.level) + ", " + states + ",\n     {{" + pairingText(at.before[0]) + ", " +
         pairingText(at.before[1]) + "}}, {" + std::to_string(group[0]) + ", " + std::to_string(group[1]) + ", " +
         std::to_string(group[2]) + "}, \"" + std::string(at.previousName) + "\"},\n";
}

int writeCheckpoints(const std::filesystem::path& path) {
  std::string text =
      "// Where the level sequence stands every kCheckpointStride levels. Written by\n"
      "// level_generator --checkpoints from the level rules; the levels tests check it against them.\n"
      "#include \"levels/level_sequence.h\"\n\nnamespace levels {\nnamespace {\n\n"
      "// clang-format off\nconstexpr LevelSequence::Checkpoint kCheckpoints[] = {\n";
  levels::LevelSequence sequence;
  for (int level = levels::kFirstGeneratedLevel; level <= keys::kHighestLevel; ++level) {
    const int made = level - levels::kFirstGeneratedLevel;
    if (made > 0 && made % levels::kCheckpointStride == 0) text += checkpointText(sequence.checkpoint());
    sequence.next();
  }
  text +=
      "};\n// clang-format on\n\n}  // namespace\n\nstd::span<const LevelSequence::Checkpoint> levelCheckpoints() { "
      "return kCheckpoints; }\n\n"
      "}  // namespace levels\n";
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file.flush()) {
    std::cerr << "level_generator: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--checkpoints") return writeCheckpoints(argv[2]);
  if (argc != 2) {
    std::cerr << "usage: level_generator <folder> | level_generator --checkpoints <file>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "level_generator: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  for (const levels::LevelConfig& config : levels::shippedGeneratedLevels()) {
    const std::filesystem::path path = folder / levels::levelFileName(config.level);
    std::ofstream file(path, std::ios::binary);
    file << levels::levelFileText(config);
    if (!file.flush()) {
      std::cerr << "level_generator: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
