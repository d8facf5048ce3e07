// Fuzzes the animation data loader: any bytes, as a clip file or as a controller file beside the shipped
// clips, are taken or refused with a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/animation_files.h"
#include "support/scratch_folder.h"

namespace {

// A folder holding the shipped clip files, so a controller can name them; the fuzzed files go beside them.
struct ShippedClips {
  ShippedClips() {
    for (const char* clips : {"character.clips.json", "spectator.clips.json"}) {
      std::filesystem::copy_file(std::filesystem::path(SEESAW_SOURCE_ASSETS) / "animation" / clips,
                                 folder.path() / clips);
    }
  }
  testing_support::ScratchFolder folder{"fuzz-animation"};
};

const std::filesystem::path& folder() {
  static const ShippedClips made;
  return made.folder.path();
}

void write(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void expectAnswer(bool taken, const std::string& error) {
  // A refusal always says why; a file taken has nothing to say.
  if (taken == !error.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path clips = folder() / "fuzzed.clips.json";
  write(clips, data, size);
  const auto library = engine::loadClipLibrary(clips.string());
  expectAnswer(static_cast<bool>(library), library.error);

  const std::filesystem::path controller = folder() / "fuzzed.controller.json";
  write(controller, data, size);
  const auto loaded = engine::loadAnimatorController(controller.string());
  expectAnswer(static_cast<bool>(loaded), loaded.error);
  return 0;
}
