// sound_packer IN OUT: writes every sound of the folder IN (16-bit PCM WAVE, as assets/sounds/ holds them) to
// the folder OUT under the same name in IMA ADPCM, a quarter of the bytes, for the browser build's data,
// whose download has a budget; prints each file's size before and after. Exits 1 when a sound cannot be
// read or written, naming it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/ima_adpcm.h"
#include "engine/audio/wav_reader.h"
#include "engine/files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sound_packer IN_FOLDER OUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path in = argv[1];
  const std::filesystem::path out = argv[2];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  std::vector<std::filesystem::path> sounds;
  for (const auto& entry : std::filesystem::directory_iterator(in, error)) {
    if (entry.path().extension() == ".wav") sounds.push_back(entry.path());
  }
  if (error || sounds.empty()) {
    std::fprintf(stderr, "sound_packer: no sounds in %s\n", in.c_str());
    return 1;
  }
  std::sort(sounds.begin(), sounds.end());
  std::uintmax_t before = 0;
  std::uintmax_t after = 0;
  for (const auto& path : sounds) {
    const engine::FileText bytes = engine::readTextFile(path.string());
    if (!bytes.text) {
      std::fprintf(stderr, "sound_packer: cannot read %s: %s\n", path.c_str(), bytes.error.c_str());
      return 1;
    }
    const engine::WavReadResult read = engine::readWav(*bytes.text, path.stem().string());
    if (!read.clip) {
      std::fprintf(stderr, "sound_packer: %s: %s\n", path.c_str(), read.error.c_str());
      return 1;
    }
    const std::string packed = engine::imaAdpcmWavBytes(*read.clip);
    const std::filesystem::path target = out / path.filename();
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(packed.data(), static_cast<std::streamsize>(packed.size()));
    if (!file.flush()) {
      std::fprintf(stderr, "sound_packer: cannot write %s\n", target.c_str());
      return 1;
    }
    before += bytes.text->size();
    after += packed.size();
    std::printf("%s: %zu -> %zu bytes\n", path.filename().c_str(), bytes.text->size(), packed.size());
  }
  std::printf("%zu sounds: %ju -> %ju bytes\n", sounds.size(), before, after);
  return 0;
}
