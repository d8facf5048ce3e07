// The ring group: the approach, the counted passes, the bonus and the end.
#include "boosters/rings_parent_controller.h"

#include "engine/physics/collider.h"
#include "vocabulary/scene_names.h"
#include "vocabulary/settings_keys.h"
#include "vocabulary/sound_names.h"

namespace boosters {
namespace {

// The jumper's score popups: child 2 of the jumper, its child 0, and there the popup of each pass.
constexpr int kPopupPanel = 2;
// Child indexes within the popup panel: the first serves counted passes below kBonusPass, the
// second the pass that earns the bonus.
constexpr int kNoScorePopup = 8;
constexpr int kBonusPopup = 9;
constexpr std::string_view kNoScoreState = "None Score";
constexpr std::string_view kBonusState = "100x Score";
// The burst shows a little above the entering collider's middle.
constexpr float kBurstRise = 0.5f;
constexpr std::string_view kPassHint = "Pass Through The Circle Text";

}  // namespace

void RingsParentController::Awake() {
  const PlayerLookup found = lookUpPlayer();
  playerManager = found.playerManager;
  playerRB = found.playerRB;
  playerAnim = found.playerAnim;
  aIManager = lookUpAI();
}

void RingsParentController::Update() {
  // Stays set for the group's whole life, even after StopSlowMotion, so a group slows the world
  // only once.
  if (isSlowDown) return;
  if (!jumperAbove(transform(), kApproachRay, objectHit, names::kPlayer, names::kAITag)) return;
  if (auto* camera = playerCamera(playerManager)) camera->SwitchToZoomOut();
  isSlowDown = true;
  doSlowMotion(player());
}

void RingsParentController::StopSlowMotion() {
  undoSlowMotion(player());
  if (auto* camera = playerCamera(playerManager)) {
    camera->isZooming = false;
    camera->isFollowing = true;
  }
}

void RingsParentController::OnTriggerEnter(const engine::Collider& other) {
  if (other.gameObject().name == names::kBaseHumanRForearm) return;
  // Body and head both pass: once the group has ended, its last second changes nothing more.
  if (isEnded) return;
  impactCounter += 1;

  for (const engine::Transform* child : transform().children()) {
    if (child->gameObject().name.find(names::kBroken) == std::string::npos) continue;
    undoSlowMotion(player());
    if (auto* camera = playerCamera(playerManager)) camera->SwitchToNormal();
    isEnded = true;
    gameObject().world().destroy(gameObject(), kEndDelay);
    return;
  }

  const bool bonus = impactCounter >= kBonusPass;
  popUp(other, bonus ? kBonusPopup : kNoScorePopup, bonus ? kBonusState : kNoScoreState);
  if (ringVFXPrefab) {
    engine::GameObject& burst = gameObject().world().instantiate(
        ringVFXPrefab, other.transform().position() + engine::Vector3(0.0f, kBurstRise, 0.0f),
        engine::identityRotation());
    burst.name = std::string(names::kRingVfx);
  }
  if (!bonus) return;

  // The counted passes follow each other within a tenth of a second under the rings: the rings are heard
  // passed once, with the bonus.
  playSound(presentation::sound_names::kRingPass);
  if (other.gameObject().tag == names::kAITag) {
    if (auto* ai = aIManager.get()) {
      ai->aiHiddenScore += kBonus;
      showAIScore(ai->aiScore);
    }
    undoSlowMotion(player());
    if (auto* camera = playerCamera(playerManager)) camera->SwitchToNormal();
  } else {
    if (auto* jumper = playerManager.get()) {
      jumper->playerHiddenScore += kBonus;
      showPlayerScore(jumper->playerScore);
    }
    undoSlowMotion(player());
    if (auto* camera = playerCamera(playerManager)) camera->SwitchToNormal();
    if (auto* jumper = playerManager.get()) jumper->setEnabled(true);
    keys::write(keys::TUTORIAL_4, 1);
    hideHint(kPassHint);
  }
  isEnded = true;
  gameObject().world().destroy(gameObject(), kEndDelay);
}

// Starts at the root of the entering collider, so the popup belongs to the jumper that passed. A
// null at any step of the walk, or a popup without an Animator, means nothing is shown.
void RingsParentController::popUp(const engine::Collider& other, int panelChild, std::string_view state) {
  engine::Transform* root = other.transform().root();
  engine::Transform* holder = root != nullptr ? root->child(kPopupPanel) : nullptr;
  engine::Transform* panel = holder != nullptr ? holder->child(0) : nullptr;
  engine::Transform* popup = panel != nullptr ? panel->child(panelChild) : nullptr;
  if (popup == nullptr) return;
  if (auto* animator = popup->gameObject().getComponent<engine::Animator>()) animator->Play(state, 0.0f);
}

}  // namespace boosters
