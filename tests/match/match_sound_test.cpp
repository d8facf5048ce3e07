// The game's sounds in its own scene, through the silent backend that keeps what a device would: the
// music from the start of a match when the sound switch is on and silent when it is off, the take-off's
// "Jump", the sound button, the sounds holding while the app is away, the countdown's last five seconds
// ticking with the countdown, and a sting on every ending of a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_systems.h"
#include "autoplay/autoplayer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/files.h"
#include "engine/null/memory_settings_store.h"
#include "engine/null/null_audio_backend.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "presentation/audio_manager.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/sound_names.h"

namespace {

// The tests share one order: `start` first, since `backend` and `audio` are null until it has run,
// then the director driven by hand or by its buttons, then the play counts and volumes read back
// from the silent backend. World and settings are new for each test, so no count or switch carries
// over.
class MatchSoundTest : public testing::Test {
 protected:
  // A registered player at `level` (1 by default), with the sound switch as given; the careful finger starts
  // the match.
  void start(int music, int level = 1) {
    // The new store has to be in place before the writes below, or they would land in the previous
    // test's store and be lost to this match.
    engine::installSettings(std::make_unique<engine::MemorySettingsStore>());
    engine::settings().setString(keys::NAME, "Tester");
    keys::write(keys::MUSIC, music);
    keys::write(keys::LEVEL, level);
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    // Static, so the character is loaded once for the whole test program. It also lets the scene
    // builder's lambda below use it without a capture.
    static const auto controller = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    ASSERT_TRUE(controller) << controller.error;
    app::installHeadlessGame(world, autoplay::makeAutoplayer("careful", 1));
    backend = engine::audioBackendOf(world);
    audio = dynamic_cast<engine::NullAudioBackend*>(backend.get());
    ASSERT_NE(audio, nullptr) << "a headless game plays through the silent backend";
    world.setSceneBuilder([](engine::World& w) { scene::buildScene(w, controller.value); });
    world.loadScene();
    // The director is tested for null first because it may not exist in the first frames after the
    // load. Twenty seconds at 60 frames a second give the careful finger about 1200 frames to
    // press Play.
    ASSERT_TRUE(runUntil([] { return director() != nullptr && director()->isStarted; }, 20.0));
  }

  static game_flow::GameManager* director() { return game_flow::GameManager::instance.get(); }

  // Gives the live source of a named entry, passing over entries that have none. The function
  // returns a reference and so has nothing to give for an unknown name: it records the failure and
  // throws, which ends the test there.
  engine::AudioSource& sound(const std::string& name) {
    auto* table = presentation::AudioManager::instance.get();
    EXPECT_NE(table, nullptr) << "the scene has no sound table";
    for (auto& entry : table->sounds) {
      if (entry.name == name && entry.source) return *entry.source;
    }
    ADD_FAILURE() << "no sound " << name;
    throw std::runtime_error(name);
  }

  // A running total, not a flag: tests either compare it with a count taken earlier or rely on the
  // total since the scene began.
  int plays(const std::string& name) { return audio->state(sound(name).voice())->playCount; }

  // The volume the game's table gives a sound: what "on" means for it.
  float mixOf(const std::string& name) {
    for (const auto& entry : presentation::AudioManager::instance->sounds) {
      if (entry.name == name) return entry.volume;
    }
    ADD_FAILURE() << "no sound " << name;
    return -1.0f;
  }

  // The jumper comes down on the see-saw in the body of a move, in its turn: the landing breaks it.
  template <class Jumper>
  void crashOnTheSeeSaw(Jumper& jumper) {
    // Calls the jumper's collision handler directly instead of waiting for physics to bring it
    // down. A template because the player and the AI are separate types; it needs only their
    // `anim` and `OnCollisionEnter`. The move must be playing before the contact is handed over,
    // since the handler is to find the jumper in the middle of it.
    engine::GameObject* swing = world.findByName(boosters::names::kSwing);
    ASSERT_NE(swing, nullptr);
    jumper.anim->Play("Pike");
    const engine::Collision contact{*swing->getComponent<engine::Collider>(), nullptr, engine::Vector3(0.0f)};
    jumper.OnCollisionEnter(contact);
  }

  // Checks the condition before each frame, so one that already holds runs no frame, and once more
  // after the deadline, so the last frame's effect counts. The limit is in unscaled time: it still
  // runs out when the match is paused at time scale 0. A condition that is always false makes this
  // a plain wait, about 60 frames for 1.0.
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
  // The same object as `backend`, seen as its concrete type; `backend` shares its ownership and
  // keeps this pointer valid.
  engine::NullAudioBackend* audio = nullptr;
};

TEST_F(MatchSoundTest, TheMatchStartsTheMusicAndEveryTakeOffIsHeard) {
  start(1);
  EXPECT_TRUE(sound("Main Music").isPlaying());
  EXPECT_TRUE(sound("Main Music").loop());
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), mixOf("Main Music"));
  ASSERT_NE(sound("Jump").clip(), nullptr) << "the take-off's sound is read from the assets";
  const int before = plays("Jump");
  // Waits for two more plays, not one: with `before` at 1, it returns when the count reaches 3.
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
  // Each sound is compared with its own entry in the table, so an unmute that set all volumes to
  // one common value would fail here.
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
  // Frames keep running while the app is away. Music that went on unheard would now stand about
  // two seconds past `heldAt`, far outside the 0.05 allowed below.
  runUntil([] { return false; }, 2.0);
  world.applicationPause(false);
  EXPECT_TRUE(sound("Main Music").isPlaying());
  EXPECT_NEAR(sound("Main Music").time(), heldAt, 0.05f) << "it plays on from where it held, not from the start";
}

// One countdown as the match runs it, frame by frame: the time left before and after each frame, and
// whether a tick was heard in it.
struct CountdownFrame {
  float before, after;
  bool ticked;
};

TEST_F(MatchSoundTest, TheLastFiveSecondsTickOnceEachAsTheCountdownPassesThem) {
  start(1, 3);
  // Starts above the range that ticks, so the countdown also passes 7 and 6 and a tick at either
  // would show up.
  director()->currentTime = 7.5f;
  std::vector<CountdownFrame> frames;
  // Far longer than the 7.5 seconds left, because the director may decide only some time after the
  // clock has run out.
  const double giveUp = world.time.unscaledTime + 90.0;
  while (!director()->isGameEnd && world.time.unscaledTime < giveUp) {
    const float before = director()->currentTime;
    const int ticks = plays(presentation::sound_names::kTick);
    world.runFrame(1.0f / 60.0f);
    frames.push_back({before, director()->currentTime, plays(presentation::sound_names::kTick) > ticks});
  }
  ASSERT_TRUE(director()->isGameEnd) << "the match ends";
  EXPECT_EQ(plays(presentation::sound_names::kTick), 5);
  std::vector<int> ticked;
  for (const CountdownFrame& frame : frames) {
    if (!frame.ticked) continue;
    // The tick belongs to the whole second the countdown passed in that frame.
    const int second = static_cast<int>(std::ceil(frame.after));
    // A frame that takes the clock from 5.01 to 4.99 rounds up to 5, and 5.01 lies above it, so
    // the tick is on time. A late one, from 4.52 to 4.50, also rounds up to 5 but fails, as 4.52
    // is below it.
    EXPECT_GT(frame.before, static_cast<float>(second)) << "a tick at " << frame.after << " s left";
    ticked.push_back(second);
  }
  EXPECT_EQ(ticked, (std::vector<int>{5, 4, 3, 2, 1})) << "5 to 1, each once, and none above or at the end";
}

TEST_F(MatchSoundTest, TheCountdownDoesNotTickWhilePausedAndTicksOnWhenResumed) {
  start(1, 3);
  director()->currentTime = 3.6f;
  runUntil([] { return false; }, 0.2);
  // Read after the short run, so that whatever the jump to 3.6 did to the count is left out. The
  // clock is then near 3.4, with 3, 2 and 1 still to pass.
  const int before = plays(presentation::sound_names::kTick);
  director()->PauseButtonClicked();
  ASSERT_FLOAT_EQ(world.time.timeScale, 0.0f);
  const float heldAt = director()->currentTime;
  runUntil([] { return false; }, 3.0);
  EXPECT_EQ(plays(presentation::sound_names::kTick), before) << "three real seconds paused, no tick";
  EXPECT_FLOAT_EQ(director()->currentTime, heldAt);
  director()->ResumeButtonClicked();
  // Stops at 0.9, just after the clock has passed 1 and before the match can run out of time.
  ASSERT_TRUE(runUntil([&] { return director()->currentTime <= 0.9f; }, 30.0));
  EXPECT_EQ(plays(presentation::sound_names::kTick), before + 3) << "3, 2 and 1 after the pause";
}

// Every way a match ends, and the sting it ends with.
enum class Ending { OutscoredInTime, OutscoredByTheAI, PlayerCrashed, AICrashed };

// `name` serves both as the test's suffix and as its printed value; `sting` is the entry in the
// sound table that this ending must play.
struct EndingCase {
  const char* name;
  Ending ending;
  const char* sting;
};

// GoogleTest finds this by its argument's type and prints the case's name in its messages instead
// of the raw bytes.
void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class MatchEndingSoundTest : public MatchSoundTest, public testing::WithParamInterface<EndingCase> {
 protected:
  // Only brings the ending about; the caller still has to run frames until the director has
  // decided. An outscored ending sets the scores and leaves 0.05 seconds, about three frames. A
  // crash first waits up to 30 seconds for that side's turn, because the landing counts as a crash
  // only in it.
  void end(Ending ending) {
    jumpers::PlayerManager& player = *director()->playerManager;
    jumpers::AIManager& ai = *director()->aiManager;
    switch (ending) {
      case Ending::OutscoredInTime:
      case Ending::OutscoredByTheAI:
        player.playerHiddenScore = ending == Ending::OutscoredInTime ? 500 : 0;
        ai.aiHiddenScore = ending == Ending::OutscoredInTime ? 0 : 500;
        director()->currentTime = 0.05f;
        break;
      case Ending::PlayerCrashed:
        ASSERT_TRUE(runUntil([&] { return player.playerTurn; }, 30.0));
        crashOnTheSeeSaw(player);
        break;
      case Ending::AICrashed:
        ASSERT_TRUE(runUntil([&] { return ai.aiTurn; }, 30.0));
        crashOnTheSeeSaw(ai);
        break;
    }
  }
  static bool crashes(Ending ending) { return ending == Ending::PlayerCrashed || ending == Ending::AICrashed; }
};

TEST_P(MatchEndingSoundTest, EveryEndingIsHeardOnceOverTheLoweredMusic) {
  const EndingCase& c = GetParam();
  start(1, 3);
  const int crashesBefore = plays(presentation::sound_names::kCrash);
  end(c.ending);
  ASSERT_TRUE(runUntil([] { return director()->isGameEnd; }, 30.0));
  if (crashes(c.ending)) {
    EXPECT_EQ(plays(presentation::sound_names::kCrash), crashesBefore + 1) << "the see-saw breaks first";
    // Checked in the very frame the match ended; the sting is then expected within the next
    // second.
    EXPECT_EQ(plays(c.sting), 0) << "the sting waits for the crack to pass";
  }
  runUntil([] { return false; }, 1.0);
  EXPECT_EQ(plays(c.sting), 1);
  // The comparison goes through `std::string` because two `const char*` would be compared by
  // address, not by their letters.
  EXPECT_EQ(plays(c.sting == std::string("Win") ? "Lose" : "Win"), 0);
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), 0.2f) << "the music steps back for the sting";
  runUntil([] { return false; }, 3.0);
  EXPECT_EQ(plays(c.sting), 1) << "heard once";
  // The time of a match ended by a crash runs on under the result; its last seconds are not ticked.
  const int ticks = plays(presentation::sound_names::kTick);
  // Brings a clock that a crash left high down to 5.5, so the seven seconds below take it past 5,
  // 4, 3, 2 and 1. A clock that has already run out is left as it is.
  director()->currentTime = std::min(director()->currentTime, 5.5f);
  runUntil([] { return false; }, 7.0);
  EXPECT_EQ(plays(presentation::sound_names::kTick), ticks) << "no countdown after the end";
}

// The last argument names each case after its ending instead of its index; GoogleTest needs these
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Endings, MatchEndingSoundTest,
                         testing::Values(EndingCase{"OutscoredInTime", Ending::OutscoredInTime, "Win"},
                                         EndingCase{"OutscoredByTheAI", Ending::OutscoredByTheAI, "Lose"},
                                         EndingCase{"PlayerCrashed", Ending::PlayerCrashed, "Lose"},
                                         EndingCase{"AICrashed", Ending::AICrashed, "Win"}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(MatchSoundTest, WithTheSoundSwitchedOffACrashEndsTheMatchWithoutAStingAndLeavesTheMusicSilent) {
  start(0, 3);
  jumpers::AIManager& ai = *director()->aiManager;
  ASSERT_TRUE(runUntil([&] { return ai.aiTurn; }, 30.0));
  crashOnTheSeeSaw(ai);
  // Longer than the one second in which the endings above must have played their sting, so a count
  // of 0 means that it was held back, not that it is still to come.
  runUntil([] { return false; }, 1.5);
  EXPECT_TRUE(director()->isGameEnd);
  EXPECT_EQ(plays("Win"), 0) << "the stings are heard only with the sound on";
  // With the sound on, an ending sets the music to 0.2; here it must stay at 0, so lowering the
  // music must not switch it back on.
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), 0.0f);
  EXPECT_FLOAT_EQ(sound(presentation::sound_names::kCrash).volume(), 0.0f);
}

}  // namespace
