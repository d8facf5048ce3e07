// The game going away and coming back is part of a run: the recorder keeps the frame it came before, and a
// replay tells the game at that same point of the run, between the same two updates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay_recorder.h"
#include "app/replayed_pauses.h"
#include "engine/game_object.h"
#include "support/test_world.h"

namespace {

// Journals each update with its frame, and each pause or resume, in the order they come.
class PauseJournal : public engine::Behaviour {
 public:
  PauseJournal(engine::GameObject& owner, std::vector<std::string>& journal) : Behaviour(owner), journal(journal) {}
  void Update() override { journal.push_back("update " + std::to_string(gameObject().world().time.frameCount)); }
  void OnApplicationPause(bool paused) override { journal.push_back(paused ? "away" : "back"); }

  std::vector<std::string>& journal;
};

class ReplayPausesTest : public testing_support::WorldTest {
 protected:
  ReplayPausesTest() { world.createObject("Journal").addComponent<PauseJournal>(journal); }
  std::vector<std::string> journal;
};

TEST_F(ReplayPausesTest, APauseIsRecordedAtItsFrameAndReplayedBetweenTheSameUpdates) {
  const app::ReplayRecorder& recorder = app::installReplayRecorder(world, app::Replay{});
  runFrames(10);
  world.applicationPause(true);
  runFrames(5);
  world.applicationPause(false);
  runFrames(1);
  world.applicationPause(true);
  runFrames(1);
  world.applicationPause(false);
  runFrames(3);
  const std::vector<app::PauseChange> expected = {{11, true}, {16, false}, {17, true}, {18, false}};
  EXPECT_EQ(recorder.replay().pauses, expected);
  const std::vector<std::string> recorded = journal;

  journal.clear();
  engine::World replayWorld;
  replayWorld.createObject("Journal").addComponent<PauseJournal>(journal);
  app::installReplayedPauses(replayWorld, recorder.replay().pauses);
  for (int frame = 0; frame < 20; ++frame) replayWorld.runFrame(1.0f / 60.0f);
  EXPECT_EQ(journal, recorded);
  EXPECT_FALSE(replayWorld.applicationPaused());
}

}  // namespace
