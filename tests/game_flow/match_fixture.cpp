// The match fixture's scene: sound table, stand-in scenery with palettes whose entries tell their index,
// quiet jumpers, the game's match interface and director, and the level configuration last, as the game
// builds them.
#include "match_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/files.h"
#include "engine/input/input.h"
#include "engine/mesh_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "levels/game_config.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_script.h"
#include "scene/jumpers/jumpers_scene.h"
#include "scene/scenery/environment_scene.h"
#include "vocabulary/settings_keys.h"

namespace flow_testing {
namespace {

// Builds a small match scene and gives tests the means to drive and read it. The MatchTest
// constructor installs recording analytics, scripted input, physics and UI, then registers a scene
// builder that runs on each load and refills match, through which the helpers reach the director
// and both jumpers. A test calls startAt first, since director(), player() and ai() have nothing
// to refer to before a scene is loaded. Reported events collect in a list shared by the recorder
// and the fixture, so they outlast a reload of the scene.
std::shared_ptr<const engine::AudioClip> silence(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  clip->channels = 1;
  // At 1000 samples a second, 0.3 s gives 300 samples and the two-minute music only 120000.
  // Rounding keeps a float product just under a whole number from losing a sample.
  clip->samples.assign(static_cast<size_t>(std::lround(seconds * 1000.0f)), 0);
  return clip;
}

void buildSoundTable(engine::World& world) {
  auto& table = world.createObject("Audio Manager").addComponent<presentation::AudioManager>();
  table.sounds = {
      {"Main Music", silence("Main Music", 120.0f), 0.7f, 1.0f, true, {}},
      {"Click", silence("Click", 0.3f), 0.8f, 1.0f, false, {}},
      {"Win", silence("Win", 2.0f), 0.9f, 1.0f, false, {}},
      {"Lose", silence("Lose", 2.0f), 0.9f, 1.0f, false, {}},
  };
}

// Entry i of every palette is the colour (i / 16, 0, 0), so a test reads the index back from the red.
engine::Color indexColour(int index) { return {static_cast<float>(index) / 16.0f, 0.0f, 0.0f, 1.0f}; }

engine::Image& sceneryImage(engine::World& world, engine::GameObject& canvas, const std::string& name) {
  engine::GameObject& object = world.createObject(name, &canvas);
  object.addComponent<engine::UiRect>();
  return object.addComponent<engine::Image>();
}

scene::EnvironmentParts buildScenery(engine::World& world) {
  scene::EnvironmentParts parts;
  engine::GameObject& camera = world.createObject("Main Camera");
  camera.tag = "MainCamera";
  auto& lens = camera.addComponent<engine::Camera>();
  auto& follow = camera.addComponent<presentation::CameraScript>();
  follow.gameCamera = lens;
  parts.mainCamera = camera;
  parts.camera = lens;
  parts.cameraScript = follow;
  engine::GameObject& sun = world.createObject("Directional Light");
  sun.addComponent<engine::Light>();
  parts.directionalLight = sun;
  engine::GameObject& ground = world.createObject("ground");
  ground.addComponent<engine::MeshShape>(engine::Primitive::Plane, engine::Vector3(40.0f, 0.0f, 40.0f), "Ground 0");
  parts.ground = ground;
  engine::GameObject& backdrop = world.createObject("Scenery Canvas");
  // A negative order draws the scenery behind canvases of order 0 and above.
  backdrop.addComponent<engine::Canvas>().sortingOrder = -10;
  parts.mountainFrontImage = sceneryImage(world, backdrop, "Mountain Front");
  parts.mountainBackImage = sceneryImage(world, backdrop, "Mountain Back");
  parts.headerGradiant = sceneryImage(world, backdrop, "Header Gradiant");
  for (int i = 0; i < scene::kSkyElementCount; ++i) {
    engine::GameObject& sky = world.createObject("Sky Element " + std::to_string(i));
    // Hidden at first, so an element that is later found shown must have been switched on by the
    // code under test.
    sky.setActive(false);
    parts.skyElements[static_cast<size_t>(i)] = sky;
  }
  for (int i = 0; i < scene::kGroundMaterialCount; ++i)
    parts.groundMaterials[static_cast<size_t>(i)] = "Ground " + std::to_string(i);
  // All five palettes hold the same colour at the same index: entry 8 has a red of 0.5 in each.
  // Sixteenths are exact in a float, so reading the index back loses nothing.
  for (int i = 0; i < scene::kPaletteSize; ++i) {
    const auto at = static_cast<size_t>(i);
    parts.lightColors[at] = parts.fogColor[at] = parts.mountainFrontColor[at] = parts.mountainBackColor[at] =
        parts.headerGradiantColor[at] = indexColour(i);
  }
  return parts;
}

// Idle on the see-saw, a take-off on "jump", the two end poses and the two failures: all a quiet jumper
// needs to show what the director asked of it.
std::shared_ptr<const engine::AnimatorController> quietJumperController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->clips.clips.push_back({"Hold", 1.0f, true, {}, {}});
  // The states share one clip and differ only in name, and the name is what tests ask for through
  // isName.
  for (const char* name : {"Idle", "Jump", "Win", "Lose", "See Saw Fail", "Fly Saw Fail"}) {
    engine::AnimatorState state;
    state.name = name;
    state.clip = "Hold";
    controller->states.push_back(state);
  }
  controller->defaultState = "Idle";
  controller->triggers = {"jump"};
  engine::AnimatorTransition takeOff;
  // A jump can start from whatever state the jumper is in. No transition leads out of Jump, so the
  // state is still there to be seen some frames after the trigger.
  takeOff.from = std::string(engine::AnimatorTransition::kAnyState);
  takeOff.trigger = "jump";
  takeOff.to = "Jump";
  controller->transitions.push_back(takeOff);
  // Linking comes after the states, trigger and transition are in place, and before the controller
  // is shared as const. An empty string means that it found no problem.
  const std::string problem = controller->link();
  EXPECT_EQ(problem, "");
  return controller;
}

// Makes either jumper, with Manager being the player's or the AI's behaviour. The last two
// parameters are outputs: they receive handles to the components made here, so the caller can
// place them in its JumperParts.
template <class Manager>
engine::GameObject& quietJumper(engine::World& world, const std::string& name, const std::string& tag,
                                const std::shared_ptr<const engine::AnimatorController>& controller,
                                engine::Handle<Manager>& manager,
                                engine::Handle<jumpers::WinMotionController>& motion) {
  engine::GameObject& jumper = world.createObject(name);
  jumper.tag = tag;
  auto& body = jumper.addComponent<engine::Rigidbody>();
  // Nothing holds the jumpers up in this scene, so gravity would make them fall while frames run.
  body.useGravity = false;
  auto& animator = jumper.addComponent<engine::Animator>(controller);
  auto& behaviour = jumper.addComponent<Manager>();
  behaviour.rb = body;
  behaviour.anim = animator;
  behaviour.setEnabled(false);
  auto& end = jumper.addComponent<jumpers::WinMotionController>();
  end.anim = animator;
  // Off from the start, so a test that finds the end motion enabled knows the result switched it
  // on.
  end.setEnabled(false);
  manager = behaviour;
  motion = end;
  return jumper;
}

scene::JumperParts buildQuietJumpers(engine::World& world) {
  scene::JumperParts parts;
  const auto controller = quietJumperController();
  parts.player = quietJumper(world, "Player", "Player", controller, parts.playerManager, parts.playerWinMotion);
  parts.ai = quietJumper(world, "Player (1)", "AI", controller, parts.aiManager, parts.aiWinMotion);
  engine::GameObject& playerEnd = world.createObject("Player End Position");
  playerEnd.transform().localPosition = {-5.0f, 0.0f, 0.0f};
  engine::GameObject& aiEnd = world.createObject("AI End Position");
  aiEnd.transform().localPosition = {5.0f, 0.0f, 0.0f};
  parts.playerEndPosition = playerEnd;
  parts.aiEndPosition = aiEnd;
  engine::GameObject& bar = world.createObject("Animation Progress Canvas");
  parts.animationProgressCanvas = bar;
  parts.playerManager->animationProgressCanvas = bar;
  return parts;
}

}  // namespace

// A missing key fails the test but returns 0, so the remaining checks still run. A key that holds
// another type makes std::get throw std::bad_variant_access.
int RecordedEvent::intValue(const std::string& key) const {
  for (const auto& [name, value] : parameters) {
    if (name == key) return std::get<int>(value);
  }
  ADD_FAILURE() << name << " has no parameter " << key;
  return 0;
}

std::string RecordedEvent::stringValue(const std::string& key) const {
  for (const auto& [name, value] : parameters) {
    if (name == key) return std::get<std::string>(value);
  }
  ADD_FAILURE() << name << " has no parameter " << key;
  return "";
}

// Keeps the order in which the parameters are held, so a comparison with a list checks the order
// as well as the names.
std::vector<std::string> RecordedEvent::keys() const {
  std::vector<std::string> names;
  for (const auto& parameter : parameters) names.push_back(parameter.first);
  return names;
}

void RecordingAnalytics::reportEvent(const std::string& name, engine::AnalyticsParameters parameters) {
  events_->push_back({name, std::move(parameters), false});
}

// Marks whatever has been reported up to now. An event reported later stays unflushed until the
// next call, which is how tests can tell that each event was sent at once.
void RecordingAnalytics::flush() {
  for (RecordedEvent& event : *events_) event.flushed = true;
}

MatchTest::MatchTest() {
  engine::setAssetsPath(SEESAW_SOURCE_ASSETS);
  engine::installAnalytics(std::make_unique<RecordingAnalytics>(events));
  // This flag is static and outlives the fixture, so it is cleared here and again in the
  // destructor; a test that turns it on does not affect the next one.
  game_flow::GameManager::debugKeys = false;
  auto script = std::make_unique<engine::ScriptedInput>();
  // The plain pointer is taken before ownership moves to the input system; tapKey uses it to add
  // keys to the script.
  input = script.get();
  engine::Input::install(world, std::move(script));
  engine::installPhysics(world);
  engine::installUi(world, nullptr, nullptr);
  buttons = &engine::installButtonScript(world);
  // Each load replaces match, so a reference taken from director(), player() or ai() before a
  // reload must be fetched again afterwards.
  world.setSceneBuilder([this](engine::World& w) {
    buildSoundTable(w);
    const scene::EnvironmentParts scenery = buildScenery(w);
    const scene::JumperParts jumpers = buildQuietJumpers(w);
    match = scene::buildMatch(w, scenery, jumpers);
    auto& config = w.createObject("Game Config").addComponent<game_flow::GameConfig>();
    config.gameManagerObject = match.gameManagerObject;
    config.loadingPanel = match.loadingPanel;
    config.tutorialManagerObject = match.tutorialManagerObject;
  });
}

// Takes the recorder out while the fixture's members still exist, as they are destroyed only after
// this body has run.
MatchTest::~MatchTest() {
  engine::installAnalytics(nullptr);
  game_flow::GameManager::debugKeys = false;
}

// The level is saved before loading, so the new scene finds it. The handles tell whether a scene
// has been built already: the first call loads one and later calls reload it.
void MatchTest::startAt(int level) {
  keys::write(keys::LEVEL, level);
  if (match.gameManagerObject || match.loadingPanel) {
    world.reloadScene();
  } else {
    world.loadScene();
  }
  runThroughReload();
}

void MatchTest::runThroughReload() {
  // The reload happens at the end of the frame that asked for it; the gate opens once the file is read.
  runFrames(1);
  // Waits up to 30 more frames for the level to be read. The handle is tested before it is
  // followed, because during a reload the old object may be gone.
  for (int frame = 0; frame < 30 && !(match.gameManagerObject && match.gameManagerObject->activeSelf()); ++frame) {
    runFrames(1);
  }
  ASSERT_TRUE(match.gameManagerObject && match.gameManagerObject->activeSelf()) << "the level never got ready";
  // The director starts in the frame after its object was activated.
  runFrames(1);
}

void MatchTest::press(const std::string& buttonName) {
  ASSERT_TRUE(engine::pressButton(world, buttonName)) << "no usable \"" << buttonName << "\"";
}

void MatchTest::tapKey(engine::Key key) {
  // A frame's input is read at the real time the frame ends at: a hair after now is the next frame's.
  input->key(world.time.unscaledTime + 1e-6, key);
  runFrames(1);
}

// Needs a match that has started. Both jumpers are put on the ground because the end waits for
// that, and the clock is set to zero so that the single frame run here decides the result from the
// hidden scores.
void MatchTest::endByTime(int playerHiddenScore, int aiHiddenScore) {
  player().playerHiddenScore = playerHiddenScore;
  ai().aiHiddenScore = aiHiddenScore;
  player().isGrounded = true;
  ai().isGrounded = true;
  director().currentTime = 0.0f;
  runFrames(1);
}

game_flow::GameManager& MatchTest::director() const { return *match.gameManager; }
jumpers::PlayerManager& MatchTest::player() const { return *director().playerManager; }
jumpers::AIManager& MatchTest::ai() const { return *director().aiManager; }

// Counts on findByName passing over inactive objects, so a hidden panel and one that does not
// exist both give false.
bool MatchTest::shown(const std::string& objectName) const { return world.findByName(objectName) != nullptr; }

// An object that is not shown fails the test, while one that is shown but has no Text gives an
// empty string without a failure.
std::string MatchTest::textOf(const std::string& objectName) const {
  engine::GameObject* object = world.findByName(objectName);
  if (!object) {
    ADD_FAILURE() << "no shown \"" << objectName << "\"";
    return "";
  }
  auto* label = object->getComponent<engine::Text>();
  return label ? label->text : "";
}

// Returns copies, so an event's flushed flag is as it was at the time of the call; ask again after
// running more frames.
std::vector<RecordedEvent> MatchTest::eventsNamed(const std::string& name) const {
  std::vector<RecordedEvent> found;
  std::copy_if(events->begin(), events->end(), std::back_inserter(found),
               [&](const RecordedEvent& event) { return event.name == name; });
  return found;
}

}  // namespace flow_testing
