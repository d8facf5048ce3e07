// The unlock showcase on its real stage, with the real physics and clips: every item of the unlock list
// shows at the top of the jump what it names, a move comes round on every jump, the acts are silent, the
// magical circle hangs at half size with the character hidden, the air board keeps the character
// bouncing, the developer's key J jumps, and a level past the end of the list shows nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_system.h"
#include "game_flow/game_manager.h"
#include "jumpers/body_renderer.h"
#include "presentation/audio_manager.h"
#include "scene/match/match_values.h"
#include "scene/tutorial/unlock_showcase_scene.h"
#include "support/jumper_fixture.h"
#include "support/test_world.h"
#include "vocabulary/settings_keys.h"

namespace {

using tutorial::UnlockMovementController;

constexpr const char* kCostume = "Costume Player";

// A keyboard whose keys the test presses, each for one frame.
struct Keyboard : engine::InputSource {
  // The swap hands the pressed keys over and leaves the list empty, so a key is reported in one
  // sample and must be set again for another press.
  engine::InputSample sample(double /*realTime*/) override {
    engine::InputSample now;
    now.keysPressed.swap(pressed);
    return now;
  }
  std::vector<engine::Key> pressed;
};

// Searches depth first, a child's whole subtree before its next sibling, and returns the first
// match. The starting transform itself is not tested; nullptr means no descendant has the name.
engine::GameObject* descendant(engine::Transform& under, const std::string& name) {
  for (engine::Transform* child : under.children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (engine::GameObject* found = descendant(*child, name)) return found;
  }
  return nullptr;
}

// Each test gets a world with real physics and animation but a hand-made sound table and director.
// The usual order is openFor or openAt, then reachTop and landAgain in turn, once for each jump.
class ShowcaseTest : public testing_support::WorldTest {
 protected:
  ShowcaseTest() {
    auto input = std::make_unique<Keyboard>();
    // Kept before the move gives the keyboard to the input system, so tests can still press keys
    // on it.
    keyboard = input.get();
    engine::Input::install(world, std::move(input));
    engine::installUi(world, nullptr, nullptr);
    engine::installPhysics(world);
    engine::installAnimation(world);
    engine::Physics::setGravity({0.0f, -9.81f, 0.0f});

    // The sound table with the music and an act's sound, so a test can tell the showcase stays silent.
    world.beginBuild();
    auto& sounds = world.createObject("Audio Manager").addComponent<presentation::AudioManager>();
    for (const char* name : {"Main Music", "Balloon"}) {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = name;
      clip->sampleRate = 1000;
      clip->channels = 1;
      // 60000 samples at 1000 a second on one channel make a minute of silence, long enough that a
      // sound wrongly started at the top of a jump would still be playing when a test looks.
      clip->samples.assign(60000, 0);
      sounds.sounds.push_back({name, clip, 1.0f, 1.0f, std::string(name) == "Main Music", {}});
    }
    world.endBuild();
    table = &sounds;

    engine::GameObject& directorObject = world.createObject("Game Manager");
    directorObject.setActive(false);
    director = &directorObject.addComponent<game_flow::GameManager>();
    // The instance and the jumpers' link are static, so they are set by hand here and cleared in
    // the destructor.
    game_flow::GameManager::instance = director;
    jumpers::MatchLink::director = director;
    // The scene's real unlock list, not a copy kept in the test, so a change to the list reaches
    // the tests that walk it.
    director->unlockItems = scene::match_values::unlockItems();

    build();
  }
  // These statics outlive the fixture: left alone, they would point into a destroyed world, and
  // the debug keys switched on by one test would stay on for the next.
  ~ShowcaseTest() override {
    game_flow::GameManager::debugKeys = false;
    game_flow::GameManager::instance = nullptr;
    jumpers::MatchLink::director = nullptr;
    presentation::AudioManager::instance = nullptr;
  }

  // The unlock object and its showcase, hidden, as the scene builds them; a second call builds them anew.
  void build() {
    if (unlockObject != nullptr) {
      world.destroy(*unlockObject);
      // A frame passes between the destruction and the rebuild, before a second object of the same
      // name is created.
      runFrames(1);
    }
    unlockObject = &world.createObject("Unlock Object");
    unlockObject->setActive(false);
    parts = scene::buildUnlockShowcase(world, *unlockObject, kCostume, jumper_testing::characterController());
    // Both pointers are taken anew on each call, since a rebuild replaces the objects; a pointer a
    // test kept from before build() must not be used after it.
    showcase = parts.controller.get();
    character = parts.character.get();
  }

  // The panel opened at `level`, as the match director opens it.
  void openAt(int level) {
    // The level is stored before the object is switched on, so that the showcase finds the right
    // one when it starts.
    keys::write(keys::LEVEL, level);
    unlockObject->setActive(true);
  }
  void openFor(const std::string& item) {
    // A level is the item's zero-based place in the list: the fourth entry is opened by level 3.
    // If a name came twice, the first place would win.
    for (size_t level = 0; level < director->unlockItems.size(); ++level) {
      if (director->unlockItems[level] == item) return openAt(static_cast<int>(level));
    }
    FAIL() << "no level unlocks " << item;
  }

  // Runs until the showcase has started at the top of a jump; false if it never does.
  bool reachTop(float seconds = 3.0f) {
    // The flag is the showcase's own mark for the top of the jump, so this wait does not depend on
    // how long the climb takes. The limit here is in seconds, not frames.
    return runUntil([this] { return showcase->isUnlockedAnimationPlayed; }, seconds);
  }
  // Runs until the character has landed again and is on its way up.
  bool landAgain(float seconds = 8.0f) {
    // Call it only after reachTop: the flag is also false before the first jump, so on its own it
    // does not prove a landing.
    return runUntil([this] { return !showcase->isUnlockedAnimationPlayed; }, seconds);
  }

  float y() const { return character->transform().position().y; }
  // Folds the angle into the range from -180 to 180, so that whole turns do not matter: 450
  // becomes 90 and 270 becomes -90.
  float yaw() const { return std::remainder(character->transform().localEulerAngles().y, 360.0f); }
  engine::Rigidbody& body() const { return *showcase->rb; }
  bool bodyVisible() const { return character->getComponent<jumpers::BodyRenderer>()->visible(); }
  std::string state() const { return std::string(showcase->anim->currentStateName()); }
  // Throws on an unknown name, since a reference has no way to say that nothing was found.
  engine::AudioSource& sound(const std::string& name) {
    for (auto& entry : table->sounds) {
      if (entry.name == name) return *entry.source;
    }
    throw std::runtime_error("no sound " + name);
  }

  // Owned by the input system; the fixture only borrows it.
  Keyboard* keyboard = nullptr;
  game_flow::GameManager* director = nullptr;
  presentation::AudioManager* table = nullptr;
  engine::GameObject* unlockObject = nullptr;
  // Holds what the last build() returned; showcase and character below are plain pointers taken
  // from it.
  scene::ShowcaseParts parts;
  UnlockMovementController* showcase = nullptr;
  engine::GameObject* character = nullptr;
};

// What an item shows at the top of the jump: the state played (none for the acts that hide the body), the
// prop that appears on the character, and whether the act is seen side on.
struct Shown {
  const char* item;
  // Null means that the body must be hidden at the top and the props stand in for it.
  const char* state;
  // Looked up by name anywhere below the character; null means that no prop is checked.
  const char* prop;
  // Chooses the expected yaw, 90 degrees when true and 180, facing the camera, when false.
  bool sideOn = false;
};

TEST_F(ShowcaseTest, EveryItemOfTheListShowsWhatItNamesAtTheTopOfTheJump) {
  // The item's name and its animation state often differ, as with "Shake it!" and "Booty Show", so
  // each row spells out both.
  const Shown rows[] = {
      {"Pike", "Pike", nullptr},
      {"Flip Back", "Flip Back", nullptr},
      {"Fly", "Fly", nullptr},
      {"Straddle", "Straddle", nullptr},
      {"Tuck", "Tuck", nullptr},
      {"Twist", "Twist", nullptr},
      {"Sault", "Sault", nullptr},
      {"Spin Right", "Spin Right", nullptr},
      {"Flip Up", "Flip Up", nullptr},
      {"Flip Left", "Flip Left", nullptr},
      {"Shake it!", "Booty Show", nullptr},
      {"Robot Dance", "Robat Dance", nullptr},
      {"UP!", "Balloon", "Balloon"},
      {"Alfa Bird", "Wing Fly", "Wings"},
      {"Spider Alfa", "Spiderman", nullptr},
      {"Zumper", "Zombie", nullptr},
      {"Flying Fart", "Fart", nullptr},
      {"Velmo Dance", "Velmo", "Hat", true},
      {"Piddle Pan", "Pee", nullptr},
      {"Super Alfa", "Superman", "Cape"},
      {"Twin Jumpers", nullptr, "Characters"},
      {"Jumper Kast", "Zorvel Kast", nullptr, true},
      {"Swander", "Skeleton", nullptr, true},
      {"Penguins Fly!", nullptr, "Penguin"},
  };
  int itemsOfTheList = 0;
  // Empty entries are levels that unlock nothing and are not counted. The 24 rows plus the circle
  // and the board make 26, so a new item in the list fails here until it gets a row.
  for (const std::string& item : director->unlockItems) itemsOfTheList += item.empty() ? 0 : 1;
  ASSERT_EQ(itemsOfTheList, static_cast<int>(std::size(rows)) + 2) << "the circle and the board are tested apart";

  for (const Shown& row : rows) {
    SCOPED_TRACE(row.item);
    build();  // the showcase is made anew with every scene
    openFor(row.item);

    // Read before any frame has run, so it is the standing height that the jump is measured from.
    const float ground = y();
    ASSERT_TRUE(reachTop());
    EXPECT_GT(y(), ground + 1.0f) << "it jumped";
    // The gap still left below the jump point, which must be smaller than the reach at which the
    // showcase counts the top as found.
    EXPECT_LT(showcase->jumpPoint->transform().position().y - y(), UnlockMovementController::kTopReach);
    EXPECT_TRUE(body().isKinematic) << "it hangs where it reached the top";
    if (row.state != nullptr) {
      EXPECT_EQ(state(), row.state);
      EXPECT_TRUE(bodyVisible());
    } else {
      EXPECT_FALSE(bodyVisible()) << "the props stand in for the body";
    }
    if (row.prop != nullptr) {
      engine::GameObject* prop = descendant(character->transform(), row.prop);
      ASSERT_NE(prop, nullptr);
      if (std::string(row.prop) == "Penguin") {
        // The angle is local, so zero means turned the same way as its parent, whichever way that
        // faces.
        EXPECT_NEAR(prop->transform().localEulerAngles().y, 0.0f, 0.5f) << "the penguin faces as the character does";
      }
    }
    EXPECT_NEAR(yaw(), row.sideOn ? 90.0f : 180.0f, 0.5f) << "no act turns to the camera";
  }
}

TEST_F(ShowcaseTest, AMovePlaysOnEveryJumpAndLandsFacingTheCamera) {
  openFor("Pike");
  // One jump would not show that the flag, the physics and the facing are all set back; the second
  // and third do.
  for (int jump = 1; jump <= 3; ++jump) {
    SCOPED_TRACE(jump);
    ASSERT_TRUE(reachTop());
    EXPECT_EQ(state(), "Pike");
    ASSERT_TRUE(landAgain()) << "the move ends, the body falls and lands";
    EXPECT_FALSE(body().isKinematic);
    EXPECT_NEAR(yaw(), 180.0f, 0.5f);
  }
}

TEST_F(ShowcaseTest, AnActIsSilentAndComesRoundWithItsPropsOnEveryJump) {
  // The music is started by hand so that there is something an act could lower; its full volume is
  // the 1.0 given in the table.
  sound("Main Music").play();
  openFor("UP!");
  for (int jump = 1; jump <= 2; ++jump) {
    SCOPED_TRACE(jump);
    ASSERT_TRUE(reachTop());
    EXPECT_EQ(state(), "Balloon");
    EXPECT_NE(descendant(character->transform(), "Balloon"), nullptr);
    EXPECT_FALSE(sound("Balloon").isPlaying());
    EXPECT_FLOAT_EQ(sound("Main Music").volume(), 1.0f) << "the music is not lowered for a silent act";
    ASSERT_TRUE(landAgain());
    // The prop is looked for one frame after the landing, which gives its removal time to take
    // effect.
    runFrames(1);
    EXPECT_EQ(descendant(character->transform(), "Balloon"), nullptr) << "the act's end took its prop away";
  }
}

TEST_F(ShowcaseTest, TheWizardsCastIsShownAgainOnTheNextJump) {
  openFor("Jumper Kast");
  for (int jump = 1; jump <= 2; ++jump) {
    SCOPED_TRACE(jump);
    ASSERT_TRUE(reachTop());
    // Checked before the dereference, and again after the landing: unlike the balloon, the cast
    // object is kept and only switched off, so that the next jump can show it again.
    ASSERT_TRUE(showcase->zorvelKastStuff);
    EXPECT_TRUE(showcase->zorvelKastStuff->activeSelf());
    ASSERT_TRUE(landAgain());
    ASSERT_TRUE(showcase->zorvelKastStuff) << "the cast outlives the act's end";
    EXPECT_FALSE(showcase->zorvelKastStuff->activeSelf()) << "hidden between the acts";
  }
}

TEST_F(ShowcaseTest, TheMagicalCircleHangsAtHalfSizeAtTheJumpPointAndTheCharacterNeverJumps) {
  openFor("Magical Circle");
  const float ground = y();
  // One frame lets the newly opened showcase start and hang its circle under the jump point.
  runFrames(1);
  engine::GameObject* circle = descendant(showcase->jumpPoint->transform(), "Magical Circle");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->transform().localScale, engine::Vector3(0.5f));
  EXPECT_EQ(circle->transform().localPosition, engine::Vector3(0.0f));
  EXPECT_FALSE(bodyVisible());
  // The condition is never true, so this simply runs the full three seconds, the same time
  // reachTop gives an item that does jump.
  runUntil([] { return false; }, 3.0f);
  EXPECT_NEAR(y(), ground, 0.01f) << "no jump ever starts";
  EXPECT_NE(state(), "Jump");
}

TEST_F(ShowcaseTest, TheAirBoardKeepsTheCharacterBouncingOnIt) {
  openFor("Air Board");
  runFrames(1);
  engine::GameObject* board = descendant(showcase->jumpPoint->transform(), "Air Board");
  ASSERT_NE(board, nullptr);
  // Two units below the jump point, which leaves the character room to bounce between the board
  // and the top.
  EXPECT_EQ(board->transform().localPosition, engine::Vector3(0.0f, -2.0f, 0.0f));
  auto* bounce = board->getComponent<engine::Animation>();
  ASSERT_NE(bounce, nullptr);
  const float boardTop = board->transform().position().y;

  int landings = 0;
  // Remembers the previous frame, so that a climb is counted once, at its start, and not on every
  // frame it lasts.
  bool wasRising = false;
  float lowest = y();
  float highest = y();
  runUntil([&] {
    lowest = std::min(lowest, y());
    highest = std::max(highest, y());
    // The 0.5 threshold keeps small jitter from counting. Upward speeds of -3, 4, 2 and 0.3 on
    // four frames give one landing, at the 4.
    const bool rising = body().velocity().y > 0.5f;
    if (rising && !wasRising) {
      landings += 1;
      EXPECT_TRUE(bounce->isPlaying()) << "the board dips under each landing";
    }
    wasRising = rising;
    // These checks sit inside the condition so that they hold on every polled frame, not just at
    // the end; returning false keeps the run going for all six seconds.
    EXPECT_FALSE(body().isKinematic) << "the character never hangs over the board";
    EXPECT_TRUE(state() == "Jump" || state() == "Idle") << state();
    return false;
  }, 6.0f);
  EXPECT_GE(landings, 3) << "it keeps bouncing";
  // The small allowance covers a slight sinking at contact; a fall through the board would go far
  // below it.
  EXPECT_GT(lowest, boardTop - 0.05f) << "it lands on the board, never falls through";
  // The highest point of the whole run, which must come within one unit of the jump point.
  EXPECT_GT(highest, showcase->jumpPoint->transform().position().y - 1.0f) << "each bounce rises up to the top";
}

TEST_F(ShowcaseTest, TheKeyJPlaysTheJumpWhenTheAppAllowsItsDebugKeys) {
  openFor("Magical Circle");  // a showcase that never jumps on its own
  runFrames(2);
  // The same press is made twice, with only the debug switch changed between, so the jump can only
  // be put down to the switch.
  keyboard->pressed = {engine::Key::J};
  runFrames(1);
  EXPECT_NE(state(), "Jump") << "a stray key does nothing";

  game_flow::GameManager::debugKeys = true;
  // Set again because the earlier sample emptied the keyboard's list.
  keyboard->pressed = {engine::Key::J};
  runFrames(1);
  EXPECT_EQ(state(), "Jump");
}

TEST_F(ShowcaseTest, ALevelPastTheEndOfTheListShowsNothing) {
  // Levels count from zero, so the list's size is the first level without an entry.
  openAt(static_cast<int>(director->unlockItems.size()));
  const float ground = y();
  runUntil([] { return false; }, 3.0f);
  EXPECT_TRUE(showcase->isPastTheList());
  EXPECT_FALSE(bodyVisible());
  // Neither a circle nor a board was hung there, as the items that use the jump point would do.
  EXPECT_EQ(showcase->jumpPoint->transform().childCount(), 0);
  EXPECT_NEAR(y(), ground, 0.01f);
  EXPECT_EQ(state(), "Idle");
  EXPECT_FALSE(showcase->isUnlockedAnimationPlayed);
}

}  // namespace
