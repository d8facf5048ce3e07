// capture_report: reads what scripts/record-sound captured and the game's log of the same run (with
// SEESAW_SOUND_LOG set), prints the mix's levels, then where each sound the game played falls in the
// recording: the onset found near the logged time, and how alike the recording is there to the clip.
//   capture_report CAPTURE.wav LOG [ASSETS]      (ASSETS: the folder holding sounds/, default "assets")
// Exits 1 when the recording is silent (nothing above -30 dBFS), 2 on bad arguments or unreadable files.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "capture.h"
#include "engine/audio/audio_clip.h"
#include "engine/files.h"
#include "sound_finder.h"
#include "sound_log.h"

namespace {

using namespace capture_report;

// A recording whose loudest sample stays under this heard nothing (-30 dBFS).
constexpr double kSilent = 1000.0 / 32768.0;
// Frames and the device's mixing periods move a sound by a few tens of milliseconds from its logged time.
constexpr double kSearch = 0.12;
// How many recent sure finds the log-to-recording offset follows.
constexpr std::size_t kOffsetMemory = 9;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The first moment the recording rises above silence: the first sound the game played.
double firstSound(const Capture& capture) {
  for (std::size_t i = 0; i < capture.mono.size(); ++i) {
    if (std::abs(capture.mono[i]) > 0.003f) return static_cast<double>(i) / capture.sampleRate;
  }
  return 0.0;
}

struct Summary {
  int played = 0;
  int found = 0;
  std::vector<double> at;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: capture_report CAPTURE.wav LOG [ASSETS]\n");
    return 2;
  }
  std::string error;
  const auto capture = readCapture(argv[1], error);
  if (!capture) {
    std::fprintf(stderr, "capture_report: %s\n", error.c_str());
    return 2;
  }
  const engine::FileText log = engine::readTextFile(argv[2]);
  if (!log.text) {
    std::fprintf(stderr, "capture_report: cannot read %s\n", argv[2]);
    return 2;
  }
  engine::setAssetsPath(argc == 4 ? argv[3] : "assets");

  const Levels levels = levelsOf(*capture);
  std::printf("%s: %.1f s, %d Hz, %d channels\n", argv[1], capture->seconds(), capture->sampleRate, capture->channels);
  std::printf(
      "peak %.2f dBFS (%d of 32768), %ld samples at full scale; RMS %.1f dBFS, loudest second %.1f dBFS at %.1f s\n",
      levels.peakDbfs, static_cast<int>(capture->loudest * 32768.0f), capture->clippedSamples, levels.rmsDbfs,
      levels.loudestSecondDbfs, levels.loudestSecondAt);
  if (capture->loudest < kSilent) {
    std::printf("silent\n");
    return 1;
  }

  const std::vector<LoggedSound> sounds = readSoundLog(*log.text);
  if (sounds.empty()) {
    std::printf("the log has no sound lines (run the game with SEESAW_SOUND_LOG=1)\n");
    return 0;
  }
  const SoundFinder finder(*capture);
  std::vector<double> offsets{firstSound(*capture) - sounds.front().at};
  std::map<std::string, Summary> summary;
  std::printf("\n  heard at   logged at  match  sound\n");
  for (const LoggedSound& sound : sounds) {
    if (sound.stop) {
      std::printf("  %8.3f s %8.3f s         %s stopped\n", sound.at + median(offsets), sound.at, sound.name.c_str());
      continue;
    }
    Summary& line = summary[sound.name];
    ++line.played;
    const auto clip = engine::loadAudioClip(sound.clip);
    if (!clip || sound.volume <= 0.0) {
      std::printf("             %8.3f s         %s (%s)\n", sound.at, sound.name.c_str(), clip ? "muted" : "no clip");
      continue;
    }
    // The first sounds set the offset from the log's clock to the recording's, so they are looked for wider.
    const double window = offsets.size() < 3 ? 4.0 * kSearch : kSearch;
    const Found found = finder.find(*clip, sound.pitch, sound.at + median(offsets), window);
    if (found.match >= SoundFinder::kSure) {
      offsets.push_back(found.at - sound.at);
      if (offsets.size() > kOffsetMemory) offsets.erase(offsets.begin());
    }
    const bool heard = found.match >= SoundFinder::kHeard;
    if (heard) {
      ++line.found;
      line.at.push_back(found.at);
    }
    std::printf("  %8.3f s %8.3f s  %.2f  %s%s\n", found.at, sound.at, found.match, sound.name.c_str(),
                heard ? "" : "  (not found)");
  }
  std::printf("\n  sound            played  found  first heard at (s)\n");
  for (const auto& [name, line] : summary) {
    std::string times;
    for (std::size_t i = 0; i < line.at.size() && i < 6; ++i) {
      char at[16];
      std::snprintf(at, sizeof at, "%s%.2f", i == 0 ? "" : ", ", line.at[i]);
      times += at;
    }
    if (line.at.size() > 6) times += ", ...";
    std::printf("  %-16s %6d %6d  %s\n", name.c_str(), line.played, line.found, times.c_str());
  }
  return 0;
}
