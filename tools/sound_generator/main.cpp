// sound_generator: writes every sound of the game into the folder named on its command line, as
// "<name>.wav" (22050 Hz, mono, 16-bit). Everything is synthesised from fixed recipes and fixed-seed noise,
// so each run writes the same files; assets/sounds/ holds its output.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "catalogue.h"
#include "wav_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sound_generator <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "sound_generator: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  for (const sound_generator::SoundRecipe& recipe : sound_generator::catalogue()) {
    const std::filesystem::path path = folder / (recipe.name + ".wav");
    std::ofstream file(path, std::ios::binary);
    file << sound_generator::wavBytes(recipe.make());
    if (!file.flush()) {
      std::cerr << "sound_generator: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
