// Loading clips from the asset folder, each file once; a file that cannot be played is reported once.
#include "engine/audio/audio_clip.h"

#include <map>
#include <optional>

#include "engine/audio/wav_reader.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {


// Clips by file path; nullptr marks a file already reported as unplayable.
std::map<std::string, std::shared_ptr<const AudioClip>>& loadedClips() {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  return clips;
}

std::shared_ptr<const AudioClip> readClip(const std::string& name, const std::string& path) {
  const FileText bytes = readTextFile(path);
  if (!bytes.text) {
    Log::debug("Sound \"" + name + "\" is silent: cannot read " + path + ": " + bytes.error);
    return nullptr;
  }
  WavReadResult read = readWav(*bytes.text, name);
  if (!read.clip) {
    Log::debug("Sound \"" + name + "\" is silent: " + path + ": " + read.error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(*read.clip));
}

}  // namespace

std::shared_ptr<const AudioClip> loadAudioClip(const std::string& name) {
  // Sounds ship with the game: a network asset folder serves level files only.
  const std::string folder = localAssetsPath();
  const std::string file = "sounds/" + name + ".wav";
  const std::string path = combinePath(folder.empty() ? assetsPath() : folder, file);
  auto& clips = loadedClips();
  if (auto found = clips.find(path); found != clips.end()) return found->second;
  std::shared_ptr<const AudioClip> clip;
  if (!folder.empty()) {
    clip = readClip(name, path);
  } else {
    Log::debug("Sound \"" + name + "\" is silent: sounds are read from a local asset folder only, not " + path);
  }
  clips.emplace(path, clip);
  return clip;
}

}  // namespace engine
