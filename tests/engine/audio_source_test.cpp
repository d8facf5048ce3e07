// Audio sources on the silent backend: what a listener would hear is kept as state. A clip plays from its
// start at its pitch's speed on real time (slow motion and a frozen game do not hold it), ends at its end
// unless it loops, and a source without a backend stays quiet rather than failing.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/null/null_audio_backend.h"
#include "support/test_world.h"

namespace {

// play() divides by this to get a frame count, so the timings in these tests hold only while
// runFrames advances a sixtieth of a second per frame.
constexpr float kFrame = 1.0f / 60.0f;

// A clip of `seconds` at 1000 frames per second (a length any frame count can land on or near).
std::shared_ptr<const engine::AudioClip> silenceOf(float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "Tone";
  clip->sampleRate = 1000;
  clip->channels = 1;
  // Rounding keeps float error from dropping a frame: 1.0 s gives exactly 1000 samples. They can
  // all be zero because the tests look at time and state, not at the samples.
  clip->samples.assign(static_cast<std::size_t>(std::lround(seconds * 1000.0f)), 0);
  return clip;
}

// Members initialise in declaration order, so backend must stay above source: the world then has
// its silent backend before the source is added to it.
class AudioSourceTest : public testing_support::WorldTest {
 protected:
  engine::NullAudioBackend& backend = engine::installNullAudio(world);
  engine::AudioSource& source = world.createObject("Speaker").addComponent<engine::AudioSource>();

  // Dereferences without a check, so call it only while the source's voice exists; state() returns
  // null once the voice is released.
  const engine::NullAudioBackend::VoiceState& heard() const { return *backend.state(source.voice()); }
  // Runs frames until `seconds` of real time have passed.
  void play(float seconds) { runFrames(static_cast<int>(std::lround(seconds / kFrame))); }
};

// One row of the timing table. A clip that does not loop lasts clipSeconds / pitch of real time,
// and playedSeconds is chosen to fall a little before or after that.
struct Playback {
  const char* what;
  float clipSeconds;
  float pitch;
  bool loop;
  float timeScale;
  float playedSeconds;
  bool stillPlaying;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthAtItsPitchOnRealTime) {
  // At pitch 1 a one-second clip ends around frame 60, and 0.95 s and 1.05 s run 57 and 63 frames,
  // leaving three frames of slack for rounding. At double pitch the end is near frame 30 and 0.55
  // s runs 33.
  const std::vector<Playback> cases{
      {"just before the end", 1.0f, 1.0f, false, 1.0f, 0.95f, true},
      {"just after the end", 1.0f, 1.0f, false, 1.0f, 1.05f, false},
      {"double pitch ends in half the time", 1.0f, 2.0f, false, 1.0f, 0.55f, false},
      {"half pitch lasts twice as long", 1.0f, 0.5f, false, 1.0f, 1.9f, true},
      {"slow motion does not slow the sound", 1.0f, 1.0f, false, 0.3f, 1.05f, false},
      {"a frozen game does not hold the sound", 1.0f, 1.0f, false, 0.0f, 1.05f, false},
      {"a loop goes on past its end", 1.0f, 1.0f, true, 1.0f, 3.5f, true},
  };
  for (const Playback& c : cases) {
    // The cases share one world and one source, so each round sets every value again rather than
    // inheriting it from the row before.
    world.time.timeScale = c.timeScale;
    source.setClip(silenceOf(c.clipSeconds));
    source.setPitch(c.pitch);
    source.setLoop(c.loop);
    source.play();
    play(c.playedSeconds);
    EXPECT_EQ(source.isPlaying(), c.stillPlaying) << c.what;
    source.stop();
  }
}

TEST_F(AudioSourceTest, PlayingAgainStartsFromTheBeginning) {
  source.setClip(silenceOf(2.0f));
  source.play();
  play(1.5f);
  // The tolerance is slightly more than one frame, about 0.0167 s.
  EXPECT_NEAR(source.time(), 1.5f, 0.02f);
  source.play();
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  // 1.5 s and 1.0 s add up to more than the 2 s clip, so the source is still playing only if the
  // second play reset the position.
  play(1.0f);
  EXPECT_TRUE(source.isPlaying()) << "the first play would have ended by now";
  EXPECT_EQ(heard().playCount, 2);
}

TEST_F(AudioSourceTest, ALoopWrapsAndEndingItLetsTheClipPlayToItsEnd) {
  source.setClip(silenceOf(1.0f));
  source.setLoop(true);
  source.play();
  play(2.25f);
  EXPECT_NEAR(source.time(), 0.25f, 0.02f) << "the third time round";
  // The position has to stay wrapped at 0.25 s here. Measured by the 2.25 s played in total, the
  // clip would count as over at once; instead it reaches 0.75 s, then passes its end.
  source.setLoop(false);
  play(0.5f);
  EXPECT_TRUE(source.isPlaying()) << "the round in progress finishes";
  play(0.5f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AChangeOfPitchAppliesFromThenOn) {
  source.setClip(silenceOf(1.0f));
  source.play();
  play(0.5f);
  source.setPitch(0.25f);
  play(1.5f);
  EXPECT_TRUE(source.isPlaying()) << "half a second left at quarter speed takes two seconds";
  // 0.5 s at full speed plus 1.5 s at a quarter gives 0.875 s. Applying the new pitch to all 2 s
  // would give 0.5 s.
  EXPECT_NEAR(source.time(), 0.875f, 0.02f);
}

TEST_F(AudioSourceTest, TheBackendGetsTheSettingsWithVolumeClampedAndANewClipStops) {
  source.setClip(silenceOf(1.0f));
  source.setVolume(1.7f);
  source.setPitch(1.25f);
  source.setLoop(true);
  EXPECT_FLOAT_EQ(heard().volume, 1.0f);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  source.setVolume(-0.5f);
  EXPECT_FLOAT_EQ(heard().volume, 0.0f);
  EXPECT_FLOAT_EQ(heard().pitch, 1.25f);
  EXPECT_TRUE(heard().loop);
  source.play();
  EXPECT_TRUE(source.isPlaying()) << "volume 0 is silent, not stopped";
  source.setClip(silenceOf(2.0f));
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SourcesWithoutAClipNeverPlayButTheirPlaysAreCounted) {
  source.play();
  EXPECT_FALSE(source.isPlaying());
  // The play is counted even with no clip set, so a test can check that a sound was triggered
  // without loading one.
  EXPECT_EQ(heard().playCount, 1);
}

TEST_F(AudioSourceTest, DestroyingASourceReleasesItsVoice) {
  // Copied first, because source must not be used once its object is destroyed.
  const engine::AudioBackend::Voice voice = source.voice();
  ASSERT_NE(backend.state(voice), nullptr);
  world.destroy(source.gameObject());
  // The check waits for a frame, so the release need not happen inside destroy() itself.
  runFrames(1);
  EXPECT_EQ(backend.state(voice), nullptr);
}

TEST_F(AudioSourceTest, AWorldWithoutAudioGivesQuietSourcesThatKeepTheirSettings) {
  engine::World silent;
  auto& quiet = silent.createObject("Speaker").addComponent<engine::AudioSource>();
  quiet.setClip(silenceOf(1.0f));
  quiet.setVolume(0.4f);
  quiet.play();
  EXPECT_FALSE(quiet.isPlaying());
  EXPECT_FLOAT_EQ(quiet.volume(), 0.4f);
  EXPECT_EQ(quiet.voice(), 0u);
  EXPECT_EQ(engine::audioBackendOf(silent), nullptr);
}

}  // namespace

namespace {

TEST_F(AudioSourceTest, APausedSourceHoldsItsPlaceAndPlaysOnFromThere) {
  source.setClip(silenceOf(2.0f));
  source.play();
  play(0.5f);
  source.setPaused(true);
  EXPECT_FALSE(source.isPlaying());
  // Longer than the whole clip, so a pause that let time run on would show up as an ended sound.
  play(3.0f);
  source.setPaused(false);
  EXPECT_TRUE(source.isPlaying()) << "the held time does not count towards the clip's end";
  EXPECT_NEAR(source.time(), 0.5f, 0.02f);
  // 0.5 s before the pause plus 1.4 s is 1.9 s of 2 s; the next 0.2 s crosses the end.
  play(1.4f);
  EXPECT_TRUE(source.isPlaying());
  play(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, UnpausingASourceThatWasNotPausedStartsNothing) {
  source.setClip(silenceOf(1.0f));
  source.setPaused(false);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  play(1.2f);
  source.setPaused(true);
  source.setPaused(false);
  EXPECT_FALSE(source.isPlaying()) << "a clip that had ended stays ended";
  // Only the explicit play() counts; neither call to setPaused(false) adds one.
  EXPECT_EQ(heard().playCount, 1);
}

}  // namespace
