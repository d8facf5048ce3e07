// The monkey in the game's own scene finds its own way, with no one else pressing: from a fresh store
// through the registration and the unlock into a match, and from the result panel into what comes next.
#include <gtest/gtest.h>

#include "autoplay/autoplayer.h"
#include "engine/settings_store.h"
#include "game_flow/game_manager.h"
#include "game_scene_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

class MonkeyInTheGameTest : public app_testing::GameSceneTest {};

TEST_F(MonkeyInTheGameTest, FromAFreshStoreItRegistersAndStartsAMatchAndLeavesItsResult) {
  // Level 2 with no name yet: the registration comes first, then the start menu.
  loadAt(2);
  finger->autoplayer = autoplay::makeAutoplayer("monkey", 8);
  ASSERT_TRUE(runFramesUntil([this] { return game_flow::GameManager::instance && director().isStarted; }, 60 * kSecond))
      << "the monkey never got into a match";
  EXPECT_TRUE(engine::settings().hasKey(keys::NAME)) << "the match started without the registration";

  ASSERT_TRUE(runFramesUntil([this] { return director().isGameEnd; }, 10 * 60 * kSecond))
      << "the match never came to a result";
  // By id, not by address: the next director may well be made where this one was.
  const engine::InstanceId decided = director().instanceId();
  EXPECT_TRUE(runFramesUntil(
      [&] { return !game_flow::GameManager::instance || director().instanceId() != decided; }, 60 * kSecond))
      << "the monkey stayed on the result panel for a minute";
}

}  // namespace
