// The keyboard is part of a run: a finger key held, the keys pressed and the text typed are recorded at
// their frames, and a replay hands the game the same finger, keys and typing frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/replay_recorder.h"
#include "app/replayed_finger.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "support/test_world.h"

namespace {

// Journals, each frame something reaches the game, what it read of the keyboard.
class KeyboardJournal : public engine::Behaviour {
 public:
  KeyboardJournal(engine::GameObject& owner, std::vector<std::string>& journal) : Behaviour(owner), journal(journal) {}
  void Update() override {
    std::string line;
    if (engine::Input::fingerHeld()) line += " finger";
    if (engine::Input::keyPressed(engine::Key::Enter)) line += " Enter";
    if (engine::Input::keyPressed(engine::Key::Escape)) line += " Escape";
    if (!engine::Input::typed().empty()) line += " typed " + engine::Input::typed();
    if (!line.empty()) journal.push_back(std::to_string(gameObject().world().time.frameCount) + line);
  }

  std::vector<std::string>& journal;
};

class ReplayKeyboardTest : public testing_support::WorldTest {};

TEST_F(ReplayKeyboardTest, HeldKeysKeysAndTypingAreRecordedAtTheirFramesAndPlayedBackAlike) {
  std::vector<std::string> recorded;
  world.createObject("Journal").addComponent<KeyboardJournal>(recorded);
  auto script = std::make_unique<engine::ScriptedInput>();
  // Frame n reads what is due by n / 60 s.
  script->keyDown(0.05, engine::Key::Space).keyUp(0.1, engine::Key::Space);
  script->type(0.15, "Zo").type(0.15, "\bë").key(0.2, engine::Key::Escape).type(0.2, "李");
  script->key(0.25, engine::Key::Enter);
  engine::Input::install(world, std::move(script));
  const app::ReplayRecorder& recorder = app::installReplayRecorder(world, app::Replay{});
  runFrames(20);
  const app::Replay& replay = recorder.replay();
  EXPECT_EQ(replay.typing, (std::vector<app::Typing>{{9, "Zo\bë"}, {12, "李"}}));
  ASSERT_GE(replay.finger.size(), 2u);
  EXPECT_EQ(replay.finger[0].frame, 3);
  EXPECT_TRUE(replay.finger[0].keyHeld);
  EXPECT_FALSE(replay.finger[0].held) << "a held key is no pointer on the screen";
  EXPECT_EQ(replay.finger[1].frame, 6);
  EXPECT_FALSE(replay.finger[1].keyHeld);
  EXPECT_EQ(recorded.size(), 6u) << "three frames of finger, the typing, Escape with typing, Enter";

  std::vector<std::string> replayed;
  engine::World world;
  world.createObject("Journal").addComponent<KeyboardJournal>(replayed);
  engine::Input::install(world, std::make_unique<app::ReplayedFinger>(replay));
  for (int frame = 0; frame < 20; ++frame) world.runFrame(1.0f / 60.0f);
  EXPECT_EQ(replayed, recorded);
}

}  // namespace
