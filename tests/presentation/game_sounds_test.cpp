// The shipped sounds: every name the game plays has a clip it can read (the music a long loop without a seam,
// the effects short), and the sound generator remakes exactly what is shipped.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_reader.h"
#include "engine/files.h"
#include "support/scratch_folder.h"
#include "support/test_world.h"

namespace {

// One row per sound, with both length limits inclusive. The table serves two tests: the clip
// checks load each name from the assets, and the generator test looks for a file of that name. A
// new sound in the game needs a row here to be covered by either.
struct GameSound {
  const char* name;
  float shortest;  // seconds
  float longest;
};

// Every clip the game plays: the music, the match's sounds, its events (a few heard under more than one name
// in the sound table), and one per fun act by its fun name. The events heard every few seconds are short, so
// they never pile up; the fly saw's whirr lasts as long as the slowest approach to it.
const std::vector<GameSound> kGameSounds{
    {"Main Music", 30.0f, 40.0f}, {"Win", 0.5f, 3.0f},         {"Lose", 0.5f, 3.0f},        {"Click", 0.5f, 3.0f},
    {"Jump", 0.5f, 3.0f},         {"Crash", 0.8f, 2.0f},       {"Land", 0.2f, 0.5f},        {"Move", 0.3f, 0.6f},
    {"Combo", 0.3f, 0.8f},        {"Ring Pass", 0.5f, 1.5f},   {"Ring Break", 0.5f, 1.5f},  {"Saw Whirr", 6.2f, 7.0f},
    {"Saw Hit", 0.5f, 1.5f},      {"Tick", 0.1f, 0.3f},        {"Zombie", 0.5f, 3.0f},      {"Spiderman", 0.5f, 3.0f},
    {"Skeleton", 0.5f, 3.0f},     {"Velmo", 0.5f, 3.0f},       {"Superman", 0.5f, 3.0f},    {"Balloon", 0.5f, 3.0f},
    {"Wing Fly", 0.5f, 3.0f},     {"Zorvel Kast", 0.5f, 3.0f}, {"Robat Dance", 0.5f, 3.0f}, {"Fart", 0.5f, 3.0f},
    {"Split", 0.5f, 3.0f},        {"Penguin", 0.5f, 3.0f},     {"Pee", 0.5f, 3.0f},         {"Booty Show", 0.5f, 3.0f},
};

std::filesystem::path shippedSounds() { return std::filesystem::path(SEESAW_SOURCE_ASSETS) / "sounds"; }

// Works in int because the lowest sample, -32768, has no positive counterpart in 16 bits. An empty
// clip gives 0 and so fails the loudness check.
int peakOf(const engine::AudioClip& clip) {
  int peak = 0;
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Reads by path instead of by sound name, so the same reader serves both the scratch folder and
// the shipped one. A file that cannot be read gives nullopt.
std::optional<engine::AudioClip> readClip(const std::filesystem::path& path) {
  const engine::FileText bytes = engine::readTextFile(path.string());
  if (!bytes.text) return std::nullopt;
  return engine::readWav(*bytes.text, path.stem().string()).clip;
}

class GameSounds : public testing_support::WorldTest {
 protected:
  // The assets path is shared by the whole process, so the destructor replaces it after each test.
  GameSounds() { engine::setAssetsPath(SEESAW_SOURCE_ASSETS); }
  ~GameSounds() override { engine::setAssetsPath(""); }
};

TEST_F(GameSounds, EverySoundTheGamePlaysIsAClipOfTheRightLengthNeitherSilentNorClipped) {
  for (const GameSound& sound : kGameSounds) {
    const auto clip = engine::loadAudioClip(sound.name);
    ASSERT_TRUE(clip) << sound.name;
    EXPECT_EQ(clip->sampleRate, 22050) << sound.name;
    EXPECT_EQ(clip->channels, 1) << sound.name;
    EXPECT_GE(clip->length(), sound.shortest) << sound.name;
    EXPECT_LE(clip->length(), sound.longest) << sound.name;
    const int peak = peakOf(*clip);
    // Integer division makes the limit 8191, about a quarter of full scale.
    EXPECT_GT(peak, 32767 / 4) << sound.name << " is too quiet to hear over the music";
    EXPECT_LT(peak, 32767) << sound.name << " reaches full scale: it is clipped";
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(GameSounds, TheMusicLoopsWithoutASeam) {
  const auto music = engine::loadAudioClip("Main Music");
  ASSERT_TRUE(music);
  const std::vector<std::int16_t>& s = music->samples;
  std::vector<int> jumps;
  // The samples are widened to int before subtracting, so even a step from -32768 to 32767 fits.
  for (std::size_t i = 1; i < s.size(); ++i) jumps.push_back(std::abs(s[i] - s[i - 1]));
  std::sort(jumps.begin(), jumps.end());
  // The step that 99 in 100 neighbouring samples stay within. A 30 s clip at 22050 samples a
  // second has 661499 steps, and this takes the one at index 654884 of the sorted list. The limit
  // thus comes from the music itself, not from a fixed number.
  const int usualLargeJump = jumps[jumps.size() * 99 / 100];
  EXPECT_LE(std::abs(s.front() - s.back()), usualLargeJump)
      << "the step from the last sample back to the first is a click";
}

// Looks at the folder itself, not its subfolders, and skips files of other kinds. The sets are
// ordered, so two folders compare directly whatever order the disk lists them in.
std::set<std::string> wavFilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".wav") names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(SoundGenerator, RemakesEveryShippedSoundAndNothingElse) {
  testing_support::ScratchFolder scratch{"sounds"};
  // Checked before the command is built, so the generator never runs without a folder to write to.
  ASSERT_FALSE(scratch.path().empty());
  // The quotes keep a path with spaces together as one argument.
  const std::string command = "\"" SEESAW_SOUND_GENERATOR "\" \"" + scratch.path().string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::set<std::string> made = wavFilesIn(scratch.path());
  // Equality works both ways: a shipped file the generator no longer makes fails, and so does a
  // new one that was not shipped.
  EXPECT_EQ(made, wavFilesIn(shippedSounds())) << "assets/sounds/ is the generator's output, all of it";
  for (const GameSound& sound : kGameSounds) EXPECT_TRUE(made.contains(std::string(sound.name) + ".wav")) << sound.name;

  for (const std::string& file : made) {
    const auto fresh = readClip(scratch.path() / file);
    const auto shipped = readClip(shippedSounds() / file);
    ASSERT_TRUE(fresh && shipped) << file << " does not read as a clip";
    // Must stop the test here, because the loop below uses one index for both clips.
    ASSERT_EQ(fresh->samples.size(), shipped->samples.size()) << file;
    // Floating-point maths may round a sample one step differently on another machine; a changed recipe
    // moves far more than that.
    int largest = 0;
    // Keeps the largest single difference instead of a sum, so tiny roundings over a long clip do
    // not add up to a failure.
    for (std::size_t i = 0; i < fresh->samples.size(); ++i) {
      largest = std::max(largest, std::abs(fresh->samples[i] - shipped->samples[i]));
    }
    EXPECT_LE(largest, 2) << file << " differs from a fresh run of the generator: regenerate assets/sounds/";
  }
}

}  // namespace
