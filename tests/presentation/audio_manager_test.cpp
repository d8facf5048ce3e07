// The sound table: every sound has its own source set from its entry; sounds are played, stopped and set by
// name (unknown names change nothing); muting sets volumes without stopping anything; and the first table
// outlives scene reloads, so the music and a reloading click carry on while the reloaded scene's own table
// removes itself.
#include "presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/null/null_audio_backend.h"
#include "support/test_world.h"

namespace {

using presentation::AudioManager;
using presentation::Sound;

// `seconds` of silence at 1000 frames per second: the table only needs the length.
std::shared_ptr<const engine::AudioClip> clipOf(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->channels = 1;
  // One mono frame per millisecond, so 0.4 s becomes 400 samples. Rounding rather than truncating
  // keeps a float product that lands just short of a whole number from losing a frame.
  clip->samples.assign(static_cast<std::size_t>(std::lround(seconds * 1000.0f)), 0);
  return clip;
}

// Builds the list afresh on each call, so a test can hold a second copy as the configured values
// after changing the live table. The order matters, because tests address entries by index: 0 is
// the music, 1 Click, 2 the first Jump, 3 Fart and 4 the second Jump. The last field, the source
// handle, starts empty.
std::vector<Sound> gameSounds() {
  return {
      {"Main Music", clipOf("Main Music", 30.0f), 0.8f, 1.0f, true, {}},
      {"Click", clipOf("Click", 0.5f), 0.6f, 1.0f, false, {}},
      {"Jump", clipOf("Jump", 0.4f), 0.5f, 1.2f, false, {}},
      {"Fart", clipOf("Fart", 1.0f), 1.0f, 0.9f, false, {}},
      // A second entry of the same name: lookups take the first.
      {"Jump", clipOf("Jump again", 0.4f), 0.3f, 1.0f, false, {}},
  };
}

class AudioManagerTest : public testing_support::WorldTest {
 protected:
  AudioManagerTest() {
    // The builder stays registered and runs again on each reload, so a reload makes another table
    // and appends its handle to `built`.
    world.setSceneBuilder([this](engine::World& w) {
      w.createObject("Ground");
      auto& table = w.createObject("Audio Manager").addComponent<AudioManager>();
      // The entries arrive after addComponent has returned, so the table can make sources from
      // them only later than that.
      table.sounds = gameSounds();
      built.emplace_back(table);
    });
    world.loadScene();
  }

  // The live table, as callers find it.
  AudioManager& table() { return *world.findObjectOfType<AudioManager>(); }
  // Looks the table up anew on each call, so after a reload it reads whichever table callers would
  // find then. at() throws for an index outside the list.
  engine::AudioSource& source(int entry) { return *table().sounds.at(entry).source; }
  // Reads the backend's record of the voice, not the source's own state. This works for a sound
  // that was never played too: its playCount is 0.
  const engine::NullAudioBackend::VoiceState& heard(int entry) { return *backend.state(source(entry).voice()); }

  // Member initialisers run before the constructor body, so the null backend is installed before
  // loadScene builds the first table.
  engine::NullAudioBackend& backend = engine::installNullAudio(world);
  // Indexed by load, 0 for the first. A handle turns false once its table is destroyed.
  std::vector<engine::Handle<AudioManager>> built;  // every table a scene load made
};

TEST_F(AudioManagerTest, EachSoundGetsItsOwnSourceSetFromItsEntry) {
  AudioManager& manager = table();
  EXPECT_EQ(AudioManager::instance.get(), &manager);
  const std::vector<Sound> expected = gameSounds();
  ASSERT_EQ(manager.sounds.size(), expected.size());
  std::vector<engine::AudioSource*> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    engine::AudioSource* made = manager.sounds[i].source.get();
    ASSERT_NE(made, nullptr) << expected[i].name;
    EXPECT_EQ(&made->gameObject(), &manager.gameObject()) << "on the table's own object";
    // Compared with the live entry, not with `expected`: gameSounds() makes new clip objects on
    // each call, so their pointers would differ.
    EXPECT_EQ(made->clip(), manager.sounds[i].clip) << expected[i].name;
    EXPECT_FLOAT_EQ(made->volume(), expected[i].volume) << expected[i].name;
    EXPECT_FLOAT_EQ(made->pitch(), expected[i].pitch) << expected[i].name;
    EXPECT_EQ(made->loop(), expected[i].loop) << expected[i].name;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), made), 0) << "one source per sound";
    seen.push_back(made);
  }
}

TEST_F(AudioManagerTest, PlayStopAndSetVolumeReachTheFirstSoundOfThatName) {
  table().Play("Jump");
  table().SetVolume("Jump", 0.25f);
  EXPECT_TRUE(source(2).isPlaying());
  EXPECT_FLOAT_EQ(source(2).volume(), 0.25f);
  EXPECT_FALSE(source(4).isPlaying()) << "the later \"Jump\" entry is never reached";
  EXPECT_FLOAT_EQ(source(4).volume(), 0.3f);
  table().Stop("Jump");
  EXPECT_FALSE(source(2).isPlaying());
}

TEST_F(AudioManagerTest, NamesWithoutAnEntryChangeNothing) {
  table().Play("Main Music");
  // Six frames at 60 a second move the music to 0.1 s, a position that a restart would take back
  // to the beginning.
  runFrames(6);
  // Near misses as well as a plain unknown: wrong case, a trailing space, the empty name and a
  // prefix of Click. Names have to match exactly.
  for (const std::string name : {"Zombie", "main music", "Main Music ", "", "Clic"}) {
    table().Play(name);
    table().Stop(name);
    table().SetVolume(name, 0.1f);
  }
  EXPECT_EQ(heard(0).playCount, 1);
  EXPECT_TRUE(heard(0).loop);
  EXPECT_TRUE(source(0).isPlaying());
  EXPECT_NEAR(source(0).time(), 0.1f, 0.01f) << "not restarted";
  const std::vector<Sound> configured = gameSounds();
  for (std::size_t i = 0; i < configured.size(); ++i) {
    EXPECT_FLOAT_EQ(source(static_cast<int>(i)).volume(), configured[i].volume) << configured[i].name;
    EXPECT_EQ(heard(static_cast<int>(i)).playCount, i == 0 ? 1 : 0) << configured[i].name;
  }
}

TEST_F(AudioManagerTest, MuteSilencesEverySourceWithoutStoppingAndUnmuteGivesBackEachEntrysVolume) {
  table().Play("Main Music");
  table().Play("Fart");
  table().Mute();
  for (const Sound& sound : table().sounds) EXPECT_FLOAT_EQ(sound.source->volume(), 0.0f) << sound.name;
  EXPECT_TRUE(source(0).isPlaying());
  EXPECT_TRUE(source(3).isPlaying());
  // An ungated sound still starts while muted, silently.
  table().Play("Click");
  EXPECT_TRUE(source(1).isPlaying());
  EXPECT_FLOAT_EQ(source(1).volume(), 0.0f);

  table().Unmute();
  const std::vector<Sound> configured = gameSounds();
  // Unmuting works by entry, not by name: the second Jump gets its own 0.3 back, and Click,
  // started while muted, rises to 0.6.
  for (std::size_t i = 0; i < configured.size(); ++i) {
    EXPECT_FLOAT_EQ(source(static_cast<int>(i)).volume(), configured[i].volume) << configured[i].name << ": the mix";
  }
  EXPECT_TRUE(source(0).isPlaying());
}

TEST_F(AudioManagerTest, ResetVolumeGivesTheFirstSoundOfThatNameBackItsEntrysVolume) {
  table().SetVolume("Main Music", 0.2f);
  table().SetVolume("Jump", 0.9f);
  table().ResetVolume("Main Music");
  EXPECT_FLOAT_EQ(source(0).volume(), 0.8f);
  EXPECT_FLOAT_EQ(source(2).volume(), 0.9f) << "another sound is left as it was";
  table().ResetVolume("Jump");
  EXPECT_FLOAT_EQ(source(2).volume(), 0.5f) << "the first entry's volume, not the later one's 0.3";
  table().ResetVolume("Zombie");
  EXPECT_FLOAT_EQ(source(3).volume(), 1.0f);
}

TEST_F(AudioManagerTest, WithPlaysLoggedEachPlayAndStopIsALineWithItsClipPitchVolumeAndRealTime) {
  table().Play("Click");
  EXPECT_EQ(timesLogged("sound \""), 0) << "off unless the app turns it on";
  AudioManager::logPlays = true;
  // 30 frames at 60 a second put the play and the stop at the 0.500 s expected in both lines.
  runFrames(30);
  table().Play("Jump");
  table().Stop("Jump");
  table().Play("Zombie");
  // The flag is static and would stay on for later tests in the same process, so it is turned off
  // before the checks.
  AudioManager::logPlays = false;
  // The expected text ends at the clock reading, because real time differs from run to run.
  EXPECT_TRUE(logged("sound \"Jump\" (clip \"Jump\", pitch 1.2000, volume 0.500) at 0.500 s (clock "));
  EXPECT_TRUE(logged("sound \"Jump\" stopped at 0.500 s (clock "));
  EXPECT_EQ(timesLogged("sound \""), 2) << "a name without an entry plays nothing and logs nothing";
}

TEST_F(AudioManagerTest, StopEndsALoopSoTheNextPlayPlaysOnce) {
  table().Play("Main Music");
  runFrames(60);
  table().Stop("Main Music");
  EXPECT_FALSE(source(0).isPlaying());
  // Stop clears the source's loop flag, and the next Play leaves it cleared, so the music then
  // ends by itself.
  EXPECT_FALSE(source(0).loop());
  table().Play("Main Music");
  // 29 s into the 30 s clip it still plays; two more seconds pass its end, where a looping source
  // would have carried on.
  runFrames(29 * 60);
  EXPECT_TRUE(source(0).isPlaying());
  runFrames(2 * 60);
  EXPECT_FALSE(source(0).isPlaying()) << "played once to its end";
}

TEST_F(AudioManagerTest, TheFirstTableOutlivesReloadsAndTheReloadedScenesTableRemovesItself) {
  AudioManager& first = table();
  first.Play("Main Music");
  runFrames(60);
  // The click of a button that reloads the scene.
  first.Play("Click");
  world.reloadScene();
  runFrames(1);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_TRUE(built[1]) << "the second table lives until the end of the frame after its creation";
  runFrames(1);

  EXPECT_FALSE(built[1]) << "the second table destroyed itself";
  EXPECT_EQ(built[0].get(), &first);
  EXPECT_EQ(AudioManager::instance.get(), &first);
  EXPECT_EQ(world.findObjectOfType<AudioManager>(), &first) << "callers reach the first table";
  EXPECT_NE(world.findByName("Ground"), nullptr) << "the scene itself was rebuilt";
  EXPECT_TRUE(source(0).isPlaying());
  EXPECT_EQ(heard(0).playCount, 1) << "the music carries on from where it was";
  // 60 frames before the reload and 2 after it make 62, about 1.03 s. Music restarted by the
  // reload would be near 0.03 s.
  EXPECT_NEAR(source(0).time(), 62.0f / 60.0f, 0.01f);
  EXPECT_TRUE(source(1).isPlaying()) << "the click is heard past the reload";
  // With the 2 frames already run, the click has had 32 frames, about 0.53 s, which is past its
  // 0.5 s length.
  runFrames(30);
  EXPECT_FALSE(source(1).isPlaying()) << "and ends at its own end";

  world.reloadScene();
  // Two frames again: the new table is still there after the first and gone after the second.
  runFrames(2);
  ASSERT_EQ(built.size(), 3u);
  EXPECT_FALSE(built[2]);
  EXPECT_EQ(world.findObjectOfType<AudioManager>(), &first);
  EXPECT_TRUE(source(0).isPlaying());
}

}  // namespace
