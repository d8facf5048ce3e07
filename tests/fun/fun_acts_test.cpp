// The fun acts as the jumpers perform them: which tag selects which act, the catch's 100 points on the
// catching side, the twice-played act, the acts that end on a timer, a group passed without a catch, the
// AI's own facings and end, and a funny object whose tag selects nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "fun/fun_types.h"
#include "jumpers/body_renderer.h"
#include "jumpers/move_catalogue.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_script.h"
#include "scene/fun/fun_scene.h"
#include "support/booster_fixture.h"
#include "vocabulary/settings_keys.h"

namespace {

using fun::funTypeOfTag;

// The tag and the act's name are separate strings and can differ: "Wing" selects "Wing Fly", and
// "Zorvel kast" selects "Zorvel Kast".
TEST(FunTypes, EachTagSelectsItsActAndNearMissesSelectNothing) {
  const std::pair<const char*, const char*> selected[] = {
      {"Zombie", "Zombie"},
      {"Spiderman", "Spiderman"},
      {"Skeleton", "Skeleton"},
      {"Velmo", "Velmo"},
      {"Superman", "Superman"},
      {"Balloon", "Balloon"},
      {"Wing", "Wing Fly"},
      {"Zorvel kast", "Zorvel Kast"},
      {"Robat Dance", "Robat Dance"},
      {"Fart", "Fart"},
      {"Split", "Split"},
      {"Penguin", "Penguin"},
      {"Pee", "Pee"},
      {"Booty Show", "Booty Show"},
  };
  for (const auto& [tag, funName] : selected) {
    const fun::FunType* type = funTypeOfTag(tag);
    ASSERT_NE(type, nullptr) << tag;
    EXPECT_EQ(type->funName, funName) << tag;
  }
  // The match is exact, including case and spelling. An act's own name is no substitute for its
  // tag, so "Wing Fly" selects nothing, and neither does "Robot Dance", since the tag is "Robat
  // Dance".
  for (const char* nearMiss : {"Wing Fly", "Zorvel Kast", "zombie", "Robot Dance", "Booty show", "", "Untagged"}) {
    EXPECT_EQ(funTypeOfTag(nearMiss), nullptr) << nearMiss;
  }
}

class FunActTest : public booster_testing::BoosterTest {
 protected:
  FunActTest() : playerFun(*parts.playerFunController), aiFun(*parts.aiBehaviourController) {
    // Both sides' props, shown objects and material tables, as the match scene builds them.
    scene::buildFunActs(world, parts, jumper_testing::characterController());
    playerFun.cameraScript = BoosterTest::camera;
    showJumpers();
    runFrames(2);
  }

  // A funny object carrying `tag`, as the spawner tags it.
  engine::Collider& funnyObject(const std::string& tag) {
    // Each call makes a new object, and the returned collider is what a test hands to
    // OnTriggerEnter.
    engine::GameObject& object = world.createObject("Funny Object");
    object.tag = tag;
    auto& volume = object.addComponent<engine::SphereCollider>();
    volume.isTrigger = true;
    object.transform().localPosition = {0.0f, 200.0f, 0.0f};  // far from anything the physics could touch
    return volume;
  }

  // The player's group found and come near: the world slowed, the jumper handed to the fun controller.
  engine::Collider& detectGroup() {
    // The group is 3 units above the player by the time the frame runs, and that frame is where
    // the controller notices it. The collider returned is the group's own, which a test can use to
    // report that the group was passed.
    engine::GameObject& group = world.createObject("Funny Objects");
    group.transform().localPosition = player->transform().position() + engine::Vector3(0.0f, 3.0f, 200.0f);
    auto& volume = group.addComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    playerFun.funObjects = group;
    group.transform().localPosition = player->transform().position() + engine::Vector3(0.0f, 3.0f, 0.0f);
    runFrames(1);
    EXPECT_TRUE(playerFun.isDetected);
    return volume;
  }

  presentation::CameraScript& view() { return *playerFun.cameraScript; }

  bool bodyVisible(engine::Behaviour& jumper) const {
    return jumper.gameObject().getComponent<jumpers::BodyRenderer>()->visible();
  }

  // Folds the angle into -180 to 180, so that a left turn can be compared as a negative number:
  // 225 becomes -135 and 270 becomes -90.
  float yaw(engine::Behaviour& jumper) const {
    const float y = jumper.transform().localEulerAngles().y;
    return std::remainder(y, 360.0f);
  }

  fun::PlayerFunController& playerFun;
  fun::AIBehaviourController& aiFun;
};

// What an act puts on its acrobat: a prop made under the jumper, or one of the two objects the acts show.
struct ActProp {
  const char* tag;
  const char* prop;
  bool ai;  // the AI's act, else the player's
};

void PrintTo(const ActProp& act, std::ostream* out) { *out << (act.ai ? "the AI's " : "the player's ") << act.tag; }

class ActPropTest : public FunActTest, public testing::WithParamInterface<ActProp> {
 protected:
  engine::GameObject& jumper() const { return GetParam().ai ? *parts.ai : *parts.player; }
  fun::FunPerformer& performer() const {
    return GetParam().ai ? static_cast<fun::FunPerformer&>(aiFun) : static_cast<fun::FunPerformer&>(playerFun);
  }

  // The prop as it is seen on the acrobat: under the jumper and shown; nullptr when it is not there.
  engine::GameObject* propOn() const { return shownBelow(jumper(), GetParam().prop); }

  static engine::GameObject* shownBelow(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.transform().children()) {
      engine::GameObject& object = child->gameObject();
      if (object.name == name && object.activeInHierarchy()) return &object;
      if (engine::GameObject* found = shownBelow(object, name)) return found;
    }
    return nullptr;
  }
};

TEST_P(ActPropTest, TheActPutsItsPropOnTheAcrobatAndItsEndTakesItOff) {
  const ActProp& act = GetParam();
  ASSERT_EQ(propOn(), nullptr) << "worn before the act";
  if (act.ai) {
    aiFun.OnTriggerEnter(funnyObject(act.tag));
  } else {
    playerFun.OnTriggerEnter(funnyObject(act.tag));
  }
  // The fart's smoke comes when its clip says, and is worn until the end like any prop.
  if (std::string(act.tag) == "Fart") performer().DisplayFartSmoke();
  EXPECT_NE(propOn(), nullptr) << act.prop << " is not on the acrobat during the act";

  performer().ProcesAfterFun(act.tag);
  runFrames(1);
  EXPECT_EQ(propOn(), nullptr) << act.prop << " stayed on the acrobat after the act";
}

INSTANTIATE_TEST_SUITE_P(
    Props, ActPropTest,
    testing::Values(ActProp{"Velmo", "Hat", false}, ActProp{"Superman", "Cape", false},
                    ActProp{"Balloon", "Balloon", false}, ActProp{"Wing", "Wings", false},
                    ActProp{"Split", "Characters", false}, ActProp{"Penguin", "Penguin", false},
                    ActProp{"Fart", "Fart", false}, ActProp{"Zorvel kast", "Zorvel Kast", false},
                    ActProp{"Pee", "Pee", false}, ActProp{"Velmo", "Hat", true}, ActProp{"Superman", "Cape", true},
                    ActProp{"Balloon", "Balloon", true}, ActProp{"Wing", "Wings", true},
                    ActProp{"Split", "Characters", true}, ActProp{"Penguin", "Penguin", true},
                    ActProp{"Zorvel kast", "Zorvel Kast", true}, ActProp{"Pee", "Pee", true}),
    [](const testing::TestParamInfo<ActProp>& info) {
      std::string name = std::string(info.param.ai ? "AI" : "Player") + info.param.tag;
      std::erase(name, ' ');
      return name;
    });

// The balloon is held from the body's first bone, so it goes where the body goes through the act.
TEST_F(FunActTest, TheBalloonIsHeldFromTheBodysFirstBone) {
  playerFun.OnTriggerEnter(funnyObject("Balloon"));
  engine::Transform* bone = parts.player->transform().child(0);
  ASSERT_NE(bone, nullptr);
  int held = 0;
  for (engine::Transform* child : bone->children()) held += child->gameObject().name == "Balloon" ? 1 : 0;
  EXPECT_EQ(held, 1);
}

// An act is watched up close: the camera leaves the jumper's follow and zooms in to 40 degrees; the act's end
// gives the follow back at 60.
TEST_F(FunActTest, AnActZoomsTheCameraInAndItsEndFollowsAgain) {
  playerFun.OnTriggerEnter(funnyObject("Velmo"));
  EXPECT_FALSE(view().isFollowing);
  EXPECT_TRUE(view().isZooming);
  EXPECT_FLOAT_EQ(view().zoom, 40.0f);
  playerFun.ProcesAfterFun("Velmo");
  runFrames(1);
  EXPECT_TRUE(view().isFollowing);
  EXPECT_FLOAT_EQ(view().zoom, 60.0f);
}

// The match scene's costume acts dress the body in the material of their own name.
class CostumeActTest : public FunActTest, public testing::WithParamInterface<const char*> {};

TEST_P(CostumeActTest, DressesTheBodyInTheMaterialOfItsName) {
  auto& body = *parts.player->getComponent<jumpers::BodyRenderer>();
  const std::string costume = body.material();
  playerFun.Start();
  playerFun.OnTriggerEnter(funnyObject(GetParam()));
  EXPECT_EQ(body.material(), GetParam());
  playerFun.ProcesAfterFun(GetParam());
  EXPECT_EQ(body.material(), costume);
}

INSTANTIATE_TEST_SUITE_P(Costumes, CostumeActTest, testing::Values("Zombie", "Spiderman", "Skeleton"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Scores are compared with their values before the catch, and the player's is checked again after
// the AI's catch, so points leaking to the other side in either direction would show.
TEST_F(FunActTest, ACatchGivesTheCatchingSideAloneAHundredHiddenPoints) {
  const int playerBefore = player->playerHiddenScore;
  const int aiBefore = ai->aiHiddenScore;
  playerFun.OnTriggerEnter(funnyObject("Zombie"));
  EXPECT_EQ(player->playerHiddenScore, playerBefore + 100);
  EXPECT_EQ(ai->aiHiddenScore, aiBefore);
  EXPECT_EQ(playerFun.currentAnimationName, "Zombie");

  aiFun.OnTriggerEnter(funnyObject("Skeleton"));
  EXPECT_EQ(ai->aiHiddenScore, aiBefore + 100);
  EXPECT_EQ(player->playerHiddenScore, playerBefore + 100);
  EXPECT_EQ(aiFun.currentAnimationName, "Skeleton");
}

// The two lists are paired by index. "Zombie" is second, so it must give "Rotten Skin"; a lookup
// that took the first entry would give "Web Suit". Start is called after the lists are filled, and
// the costume is read before the catch so the end can be checked against it.
TEST_F(FunActTest, AnActDressesTheBodyFromTheMaterialTableAndTheEndUndressesIt) {
  playerFun.funnyAnimationsNames = {"Spiderman", "Zombie"};
  playerFun.funnyAnimationsMaterials = {"Web Suit", "Rotten Skin"};
  playerFun.Start();
  auto& body = *parts.player->getComponent<jumpers::BodyRenderer>();
  const std::string costume = body.material();
  playerFun.OnTriggerEnter(funnyObject("Zombie"));
  EXPECT_EQ(body.material(), "Rotten Skin");
  playerFun.ProcesAfterFun("Zombie");
  EXPECT_EQ(body.material(), costume);
}

// The second touch comes while the first act is still on. It neither adds another 100 nor replaces
// the name.
TEST_F(FunActTest, OnlyTheFirstObjectTouchedIsCaught) {
  playerFun.OnTriggerEnter(funnyObject("Zombie"));
  playerFun.OnTriggerEnter(funnyObject("Fart"));
  EXPECT_EQ(player->playerHiddenScore, 100);
  EXPECT_EQ(playerFun.currentAnimationName, "Zombie");
}

TEST_F(FunActTest, ATwicePlayedActReplaysOnceEndsOnTheSecondCallAndCountsAfreshNextTime) {
  playerFun.OnTriggerEnter(funnyObject("Booty Show"));
  ASSERT_EQ(player->anim->currentStateName(), "Booty Show");
  // Lets the act get under way, so that a normalized time under 0.05 after the call below points
  // to a restart.
  runFor(0.3f);
  playerFun.ProcesAfterFun("Double");
  EXPECT_EQ(playerFun.animationPlayCount, 1);
  EXPECT_EQ(player->anim->currentStateName(), "Booty Show");
  EXPECT_LT(player->anim->normalizedTime(), 0.05f) << "the replay starts from the beginning";
  EXPECT_TRUE(playerFun.enabled());

  // The second call ends the act: the count returns to 0 for the next catch, this controller
  // switches itself off and the player's own controller is on again.
  playerFun.ProcesAfterFun("Double");
  EXPECT_EQ(player->anim->currentStateName(), "Idle");
  EXPECT_EQ(playerFun.animationPlayCount, 0);
  EXPECT_FALSE(playerFun.enabled());
  EXPECT_TRUE(player->enabled());
}

TEST_F(FunActTest, AnyOtherModeEndsTheActAtTheFirstCall) {
  playerFun.OnTriggerEnter(funnyObject("Zombie"));
  playerFun.ProcesAfterFun("Zombie");
  EXPECT_EQ(player->anim->currentStateName(), "Idle");
  EXPECT_EQ(playerFun.animationPlayCount, 0);
  EXPECT_FALSE(playerFun.enabled());
}

// An act that ends by its own clock, without a ProcesAfterFun call from the test; seconds is in
// scaled time.
struct TimedAct {
  const char* tag;
  float seconds;
};

void PrintTo(const TimedAct& act, std::ostream* out) { *out << act.tag; }

// FunActTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second copy of it.
class TimedActTest : public FunActTest, public testing::WithParamInterface<TimedAct> {};

TEST_P(TimedActTest, HidesTheJumperAndEndsAfterItsSecondsOfScaledTime) {
  const TimedAct act = GetParam();
  world.time.timeScale = 0.5f;
  playerFun.OnTriggerEnter(funnyObject(act.tag));
  // The start step brings normal time back; the act's own clock is scaled time all the same.
  world.time.timeScale = 0.5f;
  EXPECT_FALSE(bodyVisible(*player));
  // Read from the scaled clock, so the expected length is the same at half speed: 4 seconds for
  // "Split", although 8 real seconds pass.
  const double started = world.time.time;
  ASSERT_TRUE(runUntil([&] { return bodyVisible(*player); }, act.seconds + 1.0f));
  EXPECT_NEAR(world.time.time - started, act.seconds, 0.05);
  EXPECT_TRUE(player->enabled());
  // The test left the scale at 0.5, so a value of 1 here was set by the end of the act.
  EXPECT_EQ(world.time.timeScale, 1.0f);
}

// The tag becomes part of the test's name, which GoogleTest limits to letters, digits and
// underscores. A tag with a space, such as "Booty Show", would need converting first.
INSTANTIATE_TEST_SUITE_P(Acts, TimedActTest, testing::Values(TimedAct{"Split", 4.0f}, TimedAct{"Penguin", 2.0f}),
                         [](const testing::TestParamInfo<TimedAct>& info) { return std::string(info.param.tag); });

TEST_F(FunActTest, PassingTheGroupWithoutACatchGivesTheMatchBack) {
  engine::Collider& volume = detectGroup();
  EXPECT_FLOAT_EQ(world.time.timeScale, 0.3f) << "the player comes near the group in slow motion";
  EXPECT_FALSE(view().isFollowing);
  runFrames(1);
  EXPECT_FALSE(player->enabled()) << "the fun controller holds the jumper while the group is near";

  playerFun.OnTriggerEnter(volume);
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(view().isFollowing);
  EXPECT_FLOAT_EQ(view().zoom, fun::FunPerformer::kFollowZoom);
  EXPECT_TRUE(player->enabled());
  EXPECT_FALSE(playerFun.enabled());
  EXPECT_EQ(player->playerHiddenScore, 0);
}

TEST_F(FunActTest, TheAIFacesItsOwnWayAndGoesStraightBackToItsMoves) {
  playerFun.OnTriggerEnter(funnyObject("Spiderman"));
  EXPECT_NEAR(yaw(*player), 135.0f, 0.5f);
  // Cleared first, so that finding it true after the act shows that ProcesAfterFun set it.
  ai->canAcrobat = false;
  aiFun.OnTriggerEnter(funnyObject("Spiderman"));
  EXPECT_NEAR(yaw(*ai), -135.0f, 0.5f);
  aiFun.ProcesAfterFun("Spiderman");
  // The AI is turned from the act's -135 back to -90 by the same call that ends the act.
  EXPECT_NEAR(yaw(*ai), -90.0f, 0.5f);
  EXPECT_TRUE(ai->canAcrobat);
  EXPECT_TRUE(aiFun.enabled()) << "the AI's decisions keep running after its act";
}

// The same tag is handled differently by the two sides: the player keeps the yaw it had, and the
// AI is turned to -90.
TEST_F(FunActTest, TheDancerTurnsTheAIButNotThePlayer) {
  const float playerYaw = yaw(*player);
  playerFun.OnTriggerEnter(funnyObject("Velmo"));
  EXPECT_NEAR(yaw(*player), playerYaw, 0.5f);
  aiFun.OnTriggerEnter(funnyObject("Velmo"));
  EXPECT_NEAR(yaw(*ai), -90.0f, 0.5f);
}

TEST_F(FunActTest, TheAIsSecondDoubleCallAsksForLowerCaseIdleAndOtherModesPlayNothing) {
  aiFun.OnTriggerEnter(funnyObject("Booty Show"));
  aiFun.ProcesAfterFun("Double");
  EXPECT_EQ(ai->anim->currentStateName(), "Booty Show");
  // Unlike the player's second "Double" call, this one does not bring up "Idle" at once.
  aiFun.ProcesAfterFun("Double");
  // No state is called "idle": the act's own state plays out into "Idle" by itself.
  EXPECT_EQ(ai->anim->currentStateName(), "Booty Show");
  EXPECT_TRUE(bodyVisible(*ai));
}

TEST_F(FunActTest, TheAIsTwinsStoreNoNameSoNoSoundIsAskedFor) {
  // Cleared first, so that finding it unchanged shows the AI's act stored no name. The body is
  // still hidden, so the act did start.
  aiFun.currentAnimationName = "";
  aiFun.OnTriggerEnter(funnyObject("Split"));
  EXPECT_EQ(aiFun.currentAnimationName, "");
  EXPECT_FALSE(bodyVisible(*ai));
  playerFun.OnTriggerEnter(funnyObject("Split"));
  EXPECT_EQ(playerFun.currentAnimationName, "Split");
}

TEST_F(FunActTest, AFunnyObjectWithoutAFunTagEndsAtOnceAndGivesTheJumperBack) {
  // Detection comes first so that there is slowed time, a camera that has stopped following and a
  // held jumper for the failed catch to put back.
  detectGroup();
  playerFun.OnTriggerEnter(funnyObject("Untagged"));
  EXPECT_EQ(timesLogged("\"Untagged\""), 1);
  EXPECT_TRUE(player->enabled());
  EXPECT_FALSE(playerFun.enabled());
  EXPECT_EQ(world.time.timeScale, 1.0f);
  EXPECT_TRUE(view().isFollowing);
}

TEST_F(FunActTest, ResumingFromAboveTheStoredPointOrFallingGivesNoUpwardSpeed) {
  playerFun.curretJumpPoint = player->transform().position() - engine::Vector3(0.0f, 2.0f, 0.0f);
  player->rb->setVelocity({0.0f, 1.0f, 0.0f});
  playerFun.ResumeJump();
  EXPECT_EQ(player->rb->velocity().y, 0.0f);

  playerFun.curretJumpPoint = player->transform().position() + engine::Vector3(0.0f, 5.0f, 0.0f);
  player->rb->setVelocity({0.0f, 1.0f, 0.0f});
  playerFun.ResumeJump();
  EXPECT_NEAR(player->rb->velocity().y, std::sqrt(2.0f * 9.81f * 5.0f), 0.05f);

  // Already falling, below the point as well: the fall goes on as it was.
  player->rb->setVelocity({0.0f, -3.0f, 0.0f});
  playerFun.ResumeJump();
  EXPECT_EQ(player->rb->velocity().y, -3.0f);
}

// The sound table with silent clips of the music and two acts.
class FunSoundTest : public FunActTest {
 protected:
  FunSoundTest() {
    // Built as the scene builds it: the sounds are in the table before it wakes and makes their sources.
    world.beginBuild();
    auto& made = world.createObject("Audio Manager").addComponent<presentation::AudioManager>();
    for (const char* name : {"Main Music", "Zombie", "Fart"}) {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->name = name;
      clip->sampleRate = 1000;
      clip->channels = 1;
      // 60000 samples at 1000 a second last a minute, so a clip does not run out while a test
      // checks that it is playing.
      clip->samples.assign(60000, 0);
      made.sounds.push_back({name, clip, 1.0f, 1.0f, std::string(name) == "Main Music", {}});
    }
    world.endBuild();
    // Has to be set before sound() is called, because sound() searches through it.
    table = &made;
    sound("Main Music").play();
  }

  // Usable only after endBuild, since it dereferences the source made on waking. An unknown name
  // throws, so a misspelt sound fails the test by name.
  engine::AudioSource& sound(const std::string& name) {
    for (auto& entry : table->sounds) {
      if (entry.name == name) return *entry.source;
    }
    throw std::runtime_error("no sound " + name);
  }

  presentation::AudioManager* table = nullptr;
};

TEST_F(FunSoundTest, AnActIsHeardOverLoweredMusicUntilItEnds) {
  playerFun.OnTriggerEnter(funnyObject("Zombie"));
  EXPECT_TRUE(sound("Zombie").isPlaying());
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), fun::FunPerformer::kMusicUnderAct);
  playerFun.ProcesAfterFun("Zombie");
  EXPECT_FALSE(sound("Zombie").isPlaying());
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), 1.0f);
}

// The catch alone starts neither the sound nor the lowering of the music; both checks come before
// DisplayFartSmoke, which starts the sound.
TEST_F(FunSoundTest, TheFartIsHeardWithItsSmokeNotBefore) {
  playerFun.OnTriggerEnter(funnyObject("Fart"));
  EXPECT_FALSE(sound("Fart").isPlaying());
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), 1.0f);
  playerFun.DisplayFartSmoke();
  EXPECT_TRUE(sound("Fart").isPlaying());
}

TEST_F(FunSoundTest, WithTheMusicSwitchedOffNoActIsHeard) {
  // Written before the catch, because the act's sound is decided from then on. The music's volume
  // stays at 1 as well, since there is no act sound to make room for.
  keys::write(keys::MUSIC, 0);
  playerFun.OnTriggerEnter(funnyObject("Zombie"));
  EXPECT_FALSE(sound("Zombie").isPlaying());
  EXPECT_FLOAT_EQ(sound("Main Music").volume(), 1.0f);
}

}  // namespace
