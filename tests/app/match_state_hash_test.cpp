// The state hash fingerprints a match: the game's own scene, a few seconds into a match, changes its hash
// with every part it covers, even by the least a float can move, and hashes alike while nothing changes.
#include "app/match_state_hash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/game_systems.h"
#include "autoplay/autoplayer.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/ui/button_script.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "scene/jumpers/acrobat_character.h"
#include "scene/scene_builder.h"
#include "support/test_world.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"

namespace {

class MatchStateHashTest : public testing_support::WorldTest {
 protected:
  MatchStateHashTest() {
    engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
    engine::Random::seed(5);
    app::installHeadlessGame(world, autoplay::makeAutoplayer("careful", 5));
    auto character = scene::loadCharacterController(SEESAW_SOURCE_ASSETS);
    EXPECT_TRUE(character.value) << character.error;
    world.setSceneBuilder([character = character.value](engine::World& w) { scene::buildScene(w, character); });
    engine::settings().setString(keys::NAME, "Ada");
    world.loadScene();
    // The autoplayer taps Play and flies the player for a while.
    runFrames(60 * 8);
  }

  // Dereferences without a check, so a test must first assert that the instance exists.
  game_flow::GameManager& director() const { return *game_flow::GameManager::instance; }
  std::uint64_t hash() const { return app::matchStateHash(world); }
};

// The next float up: the least a position can drift.
float nudged(float value) { return std::nextafter(value, value + 1.0f); }

void nudgeX(engine::Transform& transform) {
  engine::Vector3 position = transform.position();
  // One float step: an x of 1.0 becomes about 1.00000012, so a hash that rounded positions would
  // miss it.
  position.x = nudged(position.x);
  transform.setPosition(position);
}

TEST_F(MatchStateHashTest, EveryPartOfTheMatchChangesTheHash) {
  ASSERT_TRUE(game_flow::GameManager::instance);
  ASSERT_TRUE(director().isStarted) << "the autoplayer did not start the match";
  engine::GameObject* swing = world.findByName(boosters::names::kSwing);
  ASSERT_NE(swing, nullptr);
  jumpers::PlayerManager& player = *director().playerManager;
  jumpers::AIManager& ai = *director().aiManager;

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the player moves", [&] { nudgeX(player.transform()); }},
      {"the AI moves", [&] { nudgeX(ai.transform()); }},
      {"the see-saw tilts",
       [&] {
         swing->transform().rotate({0.0f, 0.0f, 0.01f});
       }},
      {"the see-saw moves", [&] { nudgeX(swing->transform()); }},
      {"the player's hidden score", [&] { player.playerHiddenScore += 10; }},
      {"the player's shown score", [&] { player.playerScore += 10; }},
      {"the AI's hidden score", [&] { ai.aiHiddenScore += 10; }},
      {"the AI's shown score", [&] { ai.aiScore += 10; }},
      {"the player fails", [&] { player.isFailed = true; }},
      {"the AI fails", [&] { ai.isFailed = true; }},
      {"the match ends", [&] { director().isGameEnd = true; }},
      {"the win panel comes up", [&] { director().winMenuPanel->setActive(true); }},
      {"the see-saw breaks and is hidden", [&] { swing->setActive(false); }},
      {"a die is thrown", [] { engine::Random::value(); }},
      {"the level goes up", [] { keys::write(keys::LEVEL, keys::read(keys::LEVEL) + 1); }},
      {"the name changes", [] { engine::settings().setString(keys::NAME, "Ada "); }},
      {"a number becomes the same digits as a text",
       [] { engine::settings().setString(keys::LEVEL.name, std::to_string(keys::read(keys::LEVEL))); }},
      {"an unlock is stored", [] { engine::settings().setInt("Alfa Bird", 1); }},
      // The key is there already: only its number changes.
      {"a stored number changes", [] { engine::settings().setInt("Alfa Bird", 2); }},
  };
  for (const Change& change : changes) {
    const std::uint64_t before = hash();
    EXPECT_EQ(hash(), before) << "hashing twice with no change between: " << change.what;
    change.make();
    EXPECT_NE(hash(), before) << change.what;
  }
}

// A turn of 40 degrees one way about an axis and the same turn the other way differ only in the sign of that
// axis's part of the rotation (the other parts are the same, zeros of the same sign): every part must count.
// The acts turn the jumpers about y to face the camera.
TEST_F(MatchStateHashTest, ATurnAboutAnyOneAxisChangesTheHash) {
  ASSERT_TRUE(game_flow::GameManager::instance);
  const float halfSine = std::sin(glm::radians(20.0f));
  const float halfCosine = std::cos(glm::radians(20.0f));
  const auto turn = [&](int axis, float sign) {
    engine::Quaternion turned(halfCosine, 0.0f, 0.0f, 0.0f);
    turned[axis] = sign * halfSine;  // x, y, z are parts 0, 1, 2
    return turned;
  };
  for (engine::GameObject* turned : {&director().playerManager->gameObject(), &director().aiManager->gameObject(),
                                     world.findByName(boosters::names::kSwing)}) {
    ASSERT_NE(turned, nullptr);
    for (const int axis : {0, 1, 2}) {
      turned->transform().setRotation(turn(axis, 1.0f));
      const std::uint64_t oneWay = hash();
      turned->transform().setRotation(turn(axis, -1.0f));
      EXPECT_NE(hash(), oneWay) << turned->name << " turned about axis " << "xyz"[axis];
    }
  }
}

TEST_F(MatchStateHashTest, TheHashIsShownAsSixteenHexDigitsAndReadBack) {
  const std::uint64_t state = hash();
  const std::string text = app::stateHashText(state);
  EXPECT_EQ(text.size(), 16u);
  EXPECT_EQ(app::parseStateHash(text), state);
  // The leading zero must be kept, or the text would be 15 digits long and be refused when read
  // back.
  EXPECT_EQ(app::stateHashText(0x0123456789abcdefu), "0123456789abcdef");
  // In order: empty, one digit short, one too many, capitals, a 0x prefix, a letter past f, and a
  // leading space. The last four are all 16 characters long, so a length check alone would let
  // them through.
  for (const char* wrong : {"", "0123456789abcde", "0123456789abcdef0", "0123456789ABCDEF", "0x23456789abcdef",
                            "0123456789abcdeg", " 123456789abcdef"}) {
    EXPECT_FALSE(app::parseStateHash(wrong)) << '"' << wrong << '"';
  }
}

}  // namespace
