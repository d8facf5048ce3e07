// Following the boosters of a headless match.
#include "app/booster_watch.h"

#include "boosters/booster_spawner.h"
#include "boosters/fly_saw_controller.h"
#include "boosters/rings_parent_controller.h"
#include "engine/world.h"
#include "fun/ai_behaviour_controller.h"
#include "fun/player_fun_controller.h"
#include "vocabulary/scene_names.h"

namespace app {
namespace {

namespace names = boosters::names;

// The player's lane is left of the see-saw's middle, the AI's right of it.
bool onPlayersSide(const engine::GameObject& booster) { return booster.transform().position().x < 0.0f; }

}  // namespace

// Samples the scene and folds it into each side's record. The spawned, passed and broken flags
// only ever go from false to true, so a booster that later leaves the scene keeps its result,
// while the mode is overwritten whenever a spawner is found.
void BoosterWatch::observe(const engine::World& world) {
  const std::pair<std::string_view, Side*> jumpers[] = {{names::kPlayer, &player_}, {names::kAIObject, &ai_}};
  for (const auto& [name, side] : jumpers) {
    const engine::GameObject* jumper = world.findByName(name);
    const auto* spawner = jumper != nullptr ? jumper->getComponent<boosters::BoosterSpawner>() : nullptr;
    if (spawner == nullptr) continue;
    side->mode = spawner->boosterMode;
    side->spawned = side->spawned || spawner->isSpawned;
    const fun::FunPerformer* performer = jumper->getComponent<fun::PlayerFunController>();
    if (performer == nullptr) performer = jumper->getComponent<fun::AIBehaviourController>();
    // The first act with a name is kept; while the performer still reports an empty one, later
    // frames ask again.
    if (performer != nullptr && side->act.empty()) side->act = performer->performedAct();
  }

  if (const engine::GameObject* rings = world.findByName(names::kRings)) {
    Side& side = onPlayersSide(*rings) ? player_ : ai_;
    // A broken ring counts against the side whose rings are standing. It is noted before the bonus
    // check below, so rings found broken in this frame can no longer become passed in it.
    side.broken = side.broken || world.findByName(names::kBrokenRing) != nullptr;
    const auto* group = rings->getComponent<boosters::RingsParentController>();
    if (group != nullptr && !side.broken && group->impactCounter >= boosters::RingsParentController::kBonusPass)
      side.passed = true;
  }
  // Looked up before the whole saw for the same reason: a side marked broken here is refused the
  // landing below.
  if (const engine::GameObject* broken = world.findByName(names::kBrokenFlySaw)) {
    (onPlayersSide(*broken) ? player_ : ai_).broken = true;
  }
  if (const engine::GameObject* saw = world.findByName(names::kFlySaw)) {
    Side& side = onPlayersSide(*saw) ? player_ : ai_;
    const auto* controller = saw->getComponent<boosters::FlySawController>();
    const auto* board = controller != nullptr ? controller->anim.get() : nullptr;
    if (board != nullptr && board->isPlaying(boosters::FlySawController::kBounceClip) && !side.broken)
      side.passed = true;
  }
}

// Turns one side's record into words, or an empty string when the mode is none of the three kinds.
// Broken is tested before passed, so rings that gave the bonus and broke later read "player rings
// broken".
std::string BoosterWatch::describe(const char* who, const Side& side) {
  const char* kind = side.mode == boosters::kRingMode     ? "rings"
                     : side.mode == boosters::kFlySawMode ? "fly saw"
                     : side.mode == boosters::kFunMode    ? "funny objects"
                                                          : nullptr;
  if (kind == nullptr) return {};
  const char* outcome = !side.spawned ? "not reached"
                        : side.broken ? "broken"
                        : side.passed ? (side.mode == boosters::kFlySawMode ? "landed" : "passed")
                                      : "missed";
  // Funny objects are judged by the act instead of the flags; one that never spawned falls through
  // to "not reached".
  if (side.mode == boosters::kFunMode && side.spawned) {
    return std::string(who) + " " + kind + (side.act.empty() ? " missed" : " caught " + side.act);
  }
  return std::string(who) + " " + kind + " " + outcome;
}

std::string BoosterWatch::describe() const {
  std::string text = describe("player", player_);
  const std::string ai = describe("AI", ai_);
  // The comma goes in only when the player's part has text, so a lone AI part stands by itself.
  if (!ai.empty()) text += text.empty() ? ai : ", " + ai;
  return text.empty() ? "no boosters" : text;
}

}  // namespace app
