// The game's sounds in its own scene, through the silent backend that keeps what a device would: the
// music from the start of a match when the sound switch is on and silent when it is off, the take-off's
// "Jump", the sound button, and the sounds holding while the app is away.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_systems.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/files.h"
#include "engine/null/memory_settings_store.h"
#include "engine/null/null_audio_backend.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "game_flow/settings_keys.h"
#include "jumpers/autoplayer.h"
#include "jumpers/player_manager.h"
#include "presentation/audio_manager.h"
#include "scene/acrobat_character.h"
#include "scene/scene_builder.h"

namespace {

class MatchSoundTest : public testing::Test {
 protected:
  // A registered player at level 1, with the sound switch as given; the careful finger starts the match.
  void start(int music) {
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    engine::settings().setString(keys::NAME, "Tester");
    keys::write(keys::MUSIC, music);
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    static const auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    ASSERT_TRUE(controller) << controller.error;
    app::installHeadlessGame(world, jumpers::makeAutoplayer("careful", 1));
    backend = engine::audioBackendOf(world);
    audio = dynamic_cast<engine::NullAudioBackend*>(backend.get());
    ASSERT_NE(audio, nullptr) << "a headless game plays through the silent backend";
    world.setSceneBuilder([](engine::World& w) { scene::buildScene(w, controller.value); });
    world.loadScene();
    ASSERT_TRUE(runUntil([] { return director() != nullptr && director()->isStarted; }, 20.0));
  }

  static game_flow::GameManager* director() { return game_flow::GameManager::instance.get(); }

  engine::AudioSource& sound(const std::string& name) {
    auto* table = presentation::AudioManager::instance.get();
    EXPECT_NE(table, nullptr) << "the scene has no sound table";
    for (auto& entry : table->sounds) {
      if (entry.name == name && entry.source) return *entry.source;
    }
    ADD_FAILURE() << "no sound " << name;
    throw std::runtime_error(name);
  }

  int plays(const std::string& name) { return audio->state(sound(name).voice())->playCount; }

  // The volume the game's table gives a sound: what "on" means for it.
  float mixOf(const std::string& name) {
    for (const auto& entry : presentation::AudioManager::instance->sounds) {
      if (entry.name == name) return entry.volume;
    }
    ADD_FAILURE() << "no sound " << name;
    return -1.0f;
  }

  template <class Condition>
  bool runUntil(Condition condition, double seconds) {
    const double end = world.time.unscaledTime + seconds;
    while (world.time.unscaledTime < end) {
      if (condition()) return true;
      world.runFrame(1.0f / 60.0f);
    }
    return condition();
  }

  engine::World world;
  std::shared_ptr<engine::AudioBackend> backend;
  engine::NullAudioBackend* audio = nullptr;
};

TEST_F(MatchSoundTest, TheMatchStartsTheMusicAndEveryTakeOffIsHeard) {
  start(1);
  EXPECT_TRUE(sound("Main Music").isPlaying());
  EXPECT_TRUE(sound("Main Music").loop());
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), mixOf("Main Music"));
  ASSERT_NE(sound("Jump").clip(), nullptr) << "the take-off's sound is read from the assets";
  const int before = plays("Jump");
  ASSERT_TRUE(runUntil([&] { return plays("Jump") > before + 1; }, 20.0)) << "both jumpers take off in turn";
  EXPECT_GT(sound("Jump").volume(), 0.0f);
}

TEST_F(MatchSoundTest, WithTheSoundSwitchedOffEverySoundIsSilent) {
  start(0);
  for (const char* name : {"Main Music", "Jump", "Click", "Zombie"}) {
    EXPECT_FLOAT_EQ(sound(name).volume(), 0.0f) << name;
  }
}

TEST_F(MatchSoundTest, TheSoundButtonMutesAndUnmutes) {
  start(1);
  director()->MusicButtonClicked();
  EXPECT_EQ(keys::read(keys::MUSIC), 0);
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), 0.0f);
  EXPECT_FLOAT_EQ(sound("Jump").volume(), 0.0f);
  director()->MusicButtonClicked();
  EXPECT_EQ(keys::read(keys::MUSIC), 1);
  for (const char* name : {"Main Music", "Jump", "Land", "Combo 3", "Tick"}) {
    EXPECT_FLOAT_EQ(sound(name).volume(), mixOf(name)) << name << " back at its place in the mix";
  }
}

TEST_F(MatchSoundTest, TheMusicHoldsWhileTheAppIsAwayAndPlaysOnWhenItIsBack) {
  start(1);
  runUntil([] { return false; }, 1.0);
  const float heldAt = sound("Main Music").time();
  ASSERT_GT(heldAt, 0.5f);
  world.applicationPause(true);
  EXPECT_FALSE(sound("Main Music").isPlaying());
  runUntil([] { return false; }, 2.0);
  world.applicationPause(false);
  EXPECT_TRUE(sound("Main Music").isPlaying());
  EXPECT_NEAR(sound("Main Music").time(), heldAt, 0.05f) << "it plays on from where it held, not from the start";
}

}  // namespace
