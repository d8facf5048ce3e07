// Wiring the boosters to the jumpers, and the jumpers' score popups.
#include "scene/boosters/boosters_scene.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "scene/boosters/booster_templates.h"
#include "scene/boosters/booster_values.h"
#include "scene/boosters/score_popup.h"
#include "scene/jumpers/jumpers_scene.h"
#include "scene/match/ui_building.h"
#include "scene/parts/screen_pin.h"

namespace scene {
namespace {

namespace bv = booster_values;
using engine::GameObject;

// Builds the score popups and the booster spawners for both jumpers. buildBoosters makes the
// templates once, hangs a popup canvas under each jumper, gives both managers the broken saw, then
// adds one spawner per side, which dressSpawner fills with the common parts before the side's own
// links are set. In a popup canvas every label is pinned to one point above the jumper, and the
// animator state of a popup decides when ScorePopup shows it. The order of creation matters there,
// since the popups are found by child index.
constexpr const char* kHiddenState = "Hidden";
constexpr const char* kNoScoreState = "None Score";
constexpr const char* kBonusState = "100x Score";
// Where the ring group finds the popups under a jumper.
constexpr int kPopupsChild = 2;
constexpr float kPi = 3.14159265f;

// "Hidden" (the default) and the two popups, each of which shows once and hands back to "Hidden".
std::shared_ptr<const engine::AnimatorController> popupController() {
  // Built on the first call, then shared by both popups of both jumpers; each popup has its own
  // Animator to play it.
  static const auto controller = [] {
    auto built = std::make_shared<engine::AnimatorController>();
    const std::pair<const char*, float> clips[] = {
        {kHiddenState, 1.0f}, {kNoScoreState, bv::kNoScoreSeconds}, {kBonusState, bv::kBonusSeconds}};
    for (const auto& [name, seconds] : clips) {
      engine::AnimationClip clip;
      clip.name = name;
      clip.length = seconds;
      clip.loop = std::string(name) == kHiddenState;
      built->clips.clips.push_back(std::move(clip));
      // State and clip share one name, so ScorePopup can test for the state with the same constant
      // that picked the clip's length.
      built->states.push_back({name, name, std::string(name) == kHiddenState ? "" : kHiddenState, 1.0f});
    }
    built->defaultState = kHiddenState;
    built->link();
    return std::shared_ptr<const engine::AnimatorController>(std::move(built));
  }();
  return controller;
}

GameObject& popupLabel(GameObject& canvas, const std::string& name, const std::string& words, float size,
                       engine::Color color, GameObject& head, engine::FontFace face = engine::FontFace::Text) {
  // The box grows with the text: size 50 gets 200 by 75.
  engine::Text& text = ui::label(canvas, name, words, ui::centred({0.0f, 0.0f}, {size * 4.0f, size * 1.5f}),
                                 {size, color, engine::TextAlignment::Center, face});
  text.gameObject().addComponent<ScreenPin>().target = head;
  return text.gameObject();
}

// Children 0 to 7 are the glints that ring the bonus, 8 and 9 the two popups.
void scorePopups(engine::World& world, GameObject& jumper, const std::string& side) {
  GameObject& holder = world.createObject(side + " Score Popups", &jumper);
  // The ring group looks the holder up by index, so a child later inserted before it would break
  // the lookup.
  holder.transform().setSiblingIndex(kPopupsChild);
  GameObject& canvasObject = world.createObject(side + " Score Popup Canvas", &holder);
  canvasObject.addComponent<engine::Canvas>();
  GameObject& head = world.createObject(side + " Popup Point", &holder);
  head.transform().localPosition = {0.0f, bv::kPopupHeight, 0.0f};

  std::vector<engine::Handle<GameObject>> sparks;
  // The sparks are created before the popups so that they fill the first child slots; with eight
  // of them the popups land on 8 and 9, and another kPopupSparks would shift both.
  for (int i = 0; i < bv::kPopupSparks; ++i) {
    GameObject& spark = popupLabel(canvasObject, "Spark " + std::to_string(i + 1), "✨", bv::kPopupText * 0.6f,
                                   bv::kBonusColor, head, engine::FontFace::Emoji);
    // With eight sparks, i = 2 is a quarter turn: no sideways lift, and half the popup's rise plus
    // 0.6 of the circle's radius upward. That 0.6 flattens the ring into an ellipse.
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(bv::kPopupSparks);
    spark.getComponent<ScreenPin>()->lift = {bv::kSparkCircle * std::cos(angle),
                                             bv::kPopupRise * 0.5f + bv::kSparkCircle * 0.6f * std::sin(angle)};
    // Starts hidden; the bonus popup's LateUpdate switches it on and off from then on.
    spark.setActive(false);
    sparks.emplace_back(spark);
  }
  const std::pair<const char*, const char*> popups[] = {{kNoScoreState, "✅"}, {kBonusState, "+100"}};
  for (const auto& [state, words] : popups) {
    const bool bonus = std::string(state) == kBonusState;
    GameObject& popup = popupLabel(canvasObject, state, words, bonus ? bv::kPopupText * 1.4f : bv::kPopupText,
                                   bonus ? bv::kBonusColor : bv::kNoScoreColor, head,
                                   bonus ? engine::FontFace::Text : engine::FontFace::Emoji);
    popup.addComponent<engine::Animator>(popupController());
    auto& behaviour = popup.addComponent<ScorePopup>();
    // Must equal a state name in popupController, or isName never matches and the popup stays
    // hidden.
    behaviour.state = state;
    behaviour.rise = bv::kPopupRise;
    // A tick rises beside the head, so the bonus that follows it through the last slab is never covered.
    if (!bonus) behaviour.across = bv::kNoScoreAcross;
    // Only one popup may own the sparks: a ScorePopup sets its companions every frame, so the idle
    // tick would hide them during the bonus.
    if (bonus) behaviour.companions = sparks;
  }
}

// What both sides' spawners share: the jumper's body, the booster templates (the funny objects across the
// side's own lane) and the fun tags with their icons.
void dressSpawner(boosters::BoosterSpawner& spawner, GameObject& jumper, const BoosterTemplates& templates,
                  const engine::ObjectTemplate& funnyObjects) {
  spawner.rb = jumper.getComponent<engine::Rigidbody>();
  spawner.ringsPrefab = templates.rings;
  spawner.flySawPrefab = templates.flySaw;
  spawner.fuunyObjectsPrefabs = funnyObjects;
  spawner.funnyTags = templates.funnyTags;
  spawner.iconSprites = templates.iconSprites;
}

}  // namespace

BoosterParts buildBoosters(engine::World& world, const JumperParts& jumpers) {
  world.beginBuild();
  const BoosterTemplates templates = boosterTemplates(world);
  BoosterParts parts;

  // Both jumpers must exist by now, as their handles are dereferenced here.
  GameObject& player = *jumpers.player;
  GameObject& ai = *jumpers.ai;
  scorePopups(world, player, "Player");
  scorePopups(world, ai, "AI");
  // The managers must already be there too: they take the broken saw here and are linked to the
  // spawners below.
  jumpers.playerManager->brokenFlySawPrefab = templates.brokenFlySaw;
  jumpers.aiManager->brokenFlySawPrefab = templates.brokenFlySaw;

  auto& playerSpawner = player.addComponent<boosters::PlayerScoreBoosterController>();
  dressSpawner(playerSpawner, player, templates, templates.playerFunnyObjects);
  playerSpawner.playerManager = jumpers.playerManager;
  parts.playerSpawner = playerSpawner;

  auto& aiSpawner = ai.addComponent<boosters::AIScoreBoosterController>();
  dressSpawner(aiSpawner, ai, templates, templates.aiFunnyObjects);
  aiSpawner.aiManager = jumpers.aiManager;
  aiSpawner.behaviourController = jumpers.aiBehaviourController;
  parts.aiSpawner = aiSpawner;
  world.endBuild();
  return parts;
}

}  // namespace scene
