// The autoplayer's reading of the match and its finger.
#include "autoplay/autoplayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "boosters/booster_spawner.h"
#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "fun/player_fun_controller.h"
#include "game_flow/game_manager.h"
#include "jumpers/match_link.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "tutorial/tutorial_controller.h"
#include "vocabulary/scene_names.h"

namespace autoplay {
namespace {

using jumpers::allMoves;
using jumpers::isNonMoveState;
using jumpers::matchIsRunning;
using jumpers::Move;
using jumpers::PlayerManager;

// The buttons that lead from the start into a match, in the order they come up: registration, the unlock
// showcase, the start menu; and in a match, the tutorial's marker on a funny object. Each look for one goes
// through the whole scene, so in a match only the marker is looked for.
constexpr std::array<const char*, 4> kButtons = {"OK Button", "Unlock Button", "Play Button", "Tutorial 3"};
constexpr std::size_t kMarkerButton = 3;
// A tap: the finger stays down this many frames, then the next tap waits this many.
constexpr int kTapFrames = 2;
constexpr int kTapCooldownFrames = 30;
// The frames a new move takes to start once the finger asks for it (the trigger is taken on the next
// animation step).
constexpr float kStartLatency = 2.0f / 60.0f;
// Greedy's daring per flight, as a share of the longest body: it starts a move if it thinks this much
// of the longest body fits before the landing. As low as a little under half, so that like a new player
// it misjudges some flights and breaks the see-saw in about one match in four; a short match holds too few
// flights for rarer misjudgements to show.
constexpr float kLeastDaring = 0.45f;
// Random mode: mean seconds between the finger's changes.
constexpr double kRandomMeanSeconds = 0.4;
// A booster counts as in the player's lane within this many units across.
constexpr float kLaneReach = 1.5f;
// Careful crosses rings out of any move: its feet this far above the top ring when a move must be over (a
// jumper stands 2.1 tall and a tipped ring's rim reaches 0.34 above its middle), and no new move until its
// feet are this far below the group's lowest ring, past the counted passes.
constexpr float kRingClearance = 2.6f;
constexpr float kRingsDepth = 4.5f;
// Careful lands on the saw's board out of any move: the board's top is this far above its middle.
constexpr float kBoardTop = 0.2f;
constexpr float kBoardDepth = 0.5f;

// A move clip's phases as the clips set them, in seconds of clip time.
struct MoveTiming {
  float length = 0.0f;
  float bodyEnd = 0.0f;  // EndAnimation
  bool known = false;
};

MoveTiming timingOf(const engine::AnimatorController& controller, std::string_view state) {
  MoveTiming timing;
  const int index = controller.findState(state);
  if (index < 0) return timing;
  const engine::AnimationClip& clip = controller.clipOf(index);
  timing.length = clip.length;
  for (const auto& event : clip.events) {
    if (event.call == "EndAnimation") {
      timing.bodyEnd = event.time;
      timing.known = true;
    }
  }
  return timing;
}

// The latest a move of the catalogue completes after it starts.
float longestBody(const engine::AnimatorController& controller) {
  float longest = 0.0f;
  for (const Move& move : allMoves()) longest = std::max(longest, timingOf(controller, move.stateName).bodyEnd);
  return longest;
}

const tutorial::TutorialController* liveTutorial() {
  engine::World* world = engine::World::currentOrNull();
  engine::GameObject* object = world != nullptr ? world->findByName("Tutorial Manager") : nullptr;
  return object != nullptr ? object->getComponent<tutorial::TutorialController>() : nullptr;
}

PlayerManager* livePlayer() {
  engine::World* world = engine::World::currentOrNull();
  if (world == nullptr) return nullptr;
  engine::GameObject* object = world->findByName("Player");
  return object != nullptr ? object->getComponent<PlayerManager>() : nullptr;
}

// The stretch of the fall that a booster in the player's lane asks careful to cross out of any move: a move
// must be over by the time the feet are at `top`, and none starts again before they are below `bottom`.
struct BoosterZone {
  float top = 0.0f;
  float bottom = 0.0f;
};

std::optional<BoosterZone> boosterInLane(const engine::World& world, const PlayerManager& player) {
  namespace names = boosters::names;
  const float x = player.transform().position().x;
  const auto inLane = [x](const engine::GameObject* booster) {
    return booster != nullptr && std::abs(booster->transform().position().x - x) < kLaneReach;
  };
  const engine::GameObject* rings = world.findByName(names::kRings);
  if (inLane(rings)) {
    float highest = rings->transform().position().y;
    for (const engine::Transform* child : rings->transform().children()) {
      if (child->gameObject().name.starts_with(names::kRingPrefix)) highest = std::max(highest, child->position().y);
    }
    return BoosterZone{highest + kRingClearance, rings->transform().position().y - kRingsDepth};
  }
  const engine::GameObject* saw = world.findByName(names::kFlySaw);
  if (inLane(saw)) {
    const float board = saw->transform().position().y;
    return BoosterZone{board + kBoardTop, board - kBoardDepth};
  }
  return std::nullopt;
}

// Whether the player's funny objects may still come in this flight: the level gives them, the jump is one
// that can bring them, and neither a catch nor a miss has ended them yet.
bool funnyObjectsAhead(const PlayerManager& player) {
  const auto* spawner = player.gameObject().getComponent<boosters::BoosterSpawner>();
  const auto* fun = player.gameObject().getComponent<fun::PlayerFunController>();
  return spawner != nullptr && fun != nullptr && spawner->boosterMode == boosters::kFunMode && fun->enabled() &&
         fun->performedAct().empty() && player.pointIndex > boosters::BoosterSpawner::kLandingsBefore;
}

// What the monkey sees: every usable control on the canvases in front of the scene, and whether a match
// runs with its in-game panel up (no pause menu, no result over it) and no lesson waiting for a tap on its
// marker: a person reads "Tap the bubble!" as a button to press.
MonkeyView lookAtScreen() {
  MonkeyView view;
  const engine::World* world = engine::World::currentOrNull();
  if (world == nullptr) return view;
  view.screen = engine::uiWindowSize(*world);
  for (engine::Canvas* canvas : engine::Canvas::all(*world)) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->behindScene) continue;
    for (engine::Selectable* control : canvas->gameObject().getComponentsInChildren<engine::Selectable>()) {
      const auto* rect = control->gameObject().getComponent<engine::UiRect>();
      if (control->usable() && rect != nullptr)
        view.controls.push_back({control->gameObject().name, rect->screenRect()});
    }
  }
  const auto* director = game_flow::GameManager::instance.get();
  const auto* lessons = liveTutorial();
  const bool markerWaits = lessons != nullptr && lessons->waitsForTap();
  view.inPlay = matchIsRunning() && director->inGamePanel && director->inGamePanel->activeInHierarchy() && !markerWaits;
  return view;
}

}  // namespace

Autoplayer::Autoplayer(Mode mode, std::uint32_t seed) : mode_(mode), random_(seed), monkey_(seed) {}

engine::InputSample Autoplayer::sample(double realTime) {
  // The monkey's hand goes where it likes; in its stretches of play it holds as careful would.
  if (mode_ == Mode::Monkey) {
    const engine::InputSample touch = monkey_.sample(realTime, lookAtScreen, [this] { return wantsToHold(); });
    if (monkey_.justBegan() && !monkey_.target().empty()) engine::Log::debug("The monkey " + monkey_.describe());
    return touch;
  }
  engine::InputSample sample;
  const engine::Vector2 hold{kHoldX * static_cast<float>(engine::Screen::width()),
                             kHoldY * static_cast<float>(engine::Screen::height())};
  sample.pointerPosition = hold;
  // The idle player taps its way into a match, and from then on only watches.
  if (mode_ == Mode::Idle) {
    if (!matchIsRunning()) tapMenuButton(sample);
    return sample;
  }
  if (tapMenuButton(sample)) return sample;

  bool held = false;
  if (mode_ == Mode::Random) {
    if (realTime >= nextToggle_) {
      randomHeld_ = !randomHeld_;
      std::exponential_distribution<double> wait(1.0 / kRandomMeanSeconds);
      nextToggle_ = realTime + wait(random_);
    }
    // Only in play, a lesson that waits for the finger included: after the result the finger would fall on
    // the Retry or Next game button.
    const PlayerManager* player = livePlayer();
    const auto* lessons = liveTutorial();
    const bool lessonWaits = lessons != nullptr && lessons->waitsForHold();
    held = randomHeld_ && matchIsRunning() && ((player != nullptr && player->enabled()) || lessonWaits);
  } else {
    held = wantsToHold();
  }
  sample.pointerHeld = held;
  sample.touchCount = held ? 1 : 0;
  return sample;
}

bool Autoplayer::tapMenuButton(engine::InputSample& sample) {
  if (tapFrames_ > 0) {
    --tapFrames_;
    sample.pointerPosition = tapAt_;
    sample.pointerHeld = tapFrames_ > 0;
    sample.touchCount = sample.pointerHeld ? 1 : 0;
    return true;
  }
  if (tapCooldown_ > 0) {
    --tapCooldown_;
    return false;
  }
  engine::World* world = engine::World::currentOrNull();
  if (world == nullptr) return false;
  for (std::size_t at = matchIsRunning() ? kMarkerButton : 0; at < kButtons.size(); ++at) {
    engine::GameObject* button = world->findByName(kButtons[at]);
    const auto* rect = button != nullptr ? button->getComponent<engine::UiRect>() : nullptr;
    if (rect == nullptr) continue;
    tapAt_ = rect->screenRect().center();
    tapFrames_ = kTapFrames;
    tapCooldown_ = kTapCooldownFrames;
    sample.pointerPosition = tapAt_;
    sample.pointerHeld = true;
    sample.touchCount = 1;
    return true;
  }
  return false;
}

bool Autoplayer::wantsToHold() {
  PlayerManager* player = livePlayer();
  if (player == nullptr) return false;
  // A lesson that holds the world still is taken as it asks: held until it lets the world go. The catch
  // lesson is waited for, and its marker tapped (a menu tap), rather than the object reached for first.
  if (const auto* lessons = liveTutorial(); lessons != nullptr && lessons->isActiveAndEnabled()) {
    if (lessons->waitsForHold()) return true;
    if (lessons->teachesCatch()) return false;
  }
  // Near its funny objects the finger reaches for the first one it can, and lets go once an act is on.
  const auto* fun = player->gameObject().getComponent<fun::PlayerFunController>();
  if (fun != nullptr && fun->enabled() && fun->isDetected) return fun->performedAct().empty();
  if (!player->enabled() || player->isFailed || !player->rb || !player->anim) return false;
  engine::Animator& anim = *player->anim;
  const engine::AnimatorController* controller = anim.controller();
  if (controller == nullptr) return false;

  const float y = player->transform().position().y;
  if (player->isGrounded) {
    groundHeight_ = y;
    wasGrounded_ = true;
    return false;
  }
  if (wasGrounded_) {
    // A new flight: greedy settles how much it dares this time.
    wasGrounded_ = false;
    std::uniform_real_distribution<float> daring(kLeastDaring, 1.0f);
    daring_ = daring(random_);
  }

  // Careful meets a booster below it as it meets the ground: its moves over before the feet reach it.
  float landAt = groundHeight_;
  if (playsCarefully()) {
    if (const auto zone = boosterInLane(player->gameObject().world(), *player)) {
      if (y <= zone->top && y >= zone->bottom) return false;
      if (y > zone->top) landAt = zone->top;
    }
  }

  // Seconds until the feet are back at the landing height, from the flight as it is now.
  const float g = -engine::Physics::gravity().y;
  const float vy = player->rb->velocity().y;
  const float drop = y - landAt;
  if (g <= 0.0f) return false;
  const float toLand =
      drop <= 0.0f && vy <= 0.0f ? 0.0f : (vy + std::sqrt(std::max(0.0f, vy * vy + 2.0f * g * drop))) / g;
  // Careful keeps its hands free for its funny objects: no move may still run when the feet pass the
  // height at which they appear, nor start after, until the catch or the miss.
  float deadline = toLand;
  if (playsCarefully() && funnyObjectsAhead(*player)) {
    const float below = boosters::BoosterSpawner::kLowestFun - y;
    if (below <= 0.0f) return false;
    const float reach = vy * vy - 2.0f * g * below;
    if (vy > 0.0f && reach >= 0.0f) deadline = std::min(deadline, (vy - std::sqrt(reach)) / g);
  }
  // Moves play at half speed while the approach is slowed.
  const float pace = player->isSlowed ? 0.5f : 1.0f;
  const float margin = playsCarefully() ? kCarefulMargin : 0.0f;

  const std::string& state = anim.currentStateName();
  const MoveTiming running = timingOf(*controller, state);
  const float clipTime = anim.normalizedTime() * running.length;
  if (!isNonMoveState(state) && running.known && !player->finishing()) {
    const float toComplete = std::max(0.0f, running.bodyEnd - clipTime) / pace;
    if (toComplete + margin < deadline) return true;
    // Too late to complete: frozen in its opening the move is a safe landing, frozen in its body it is not.
    return !(playsCarefully() && player->isStarting);
  }

  // Between moves, or in a closing phase: ask for the next move only if it can complete before landing.
  const float closingLeft =
      player->finishing() && running.known ? std::max(0.0f, running.length - clipTime) / pace : 0.0f;
  const float body = longestBody(*controller) * (mode_ == Mode::Greedy ? daring_ : 1.0f) / pace;
  return closingLeft + kStartLatency + body + margin < deadline;
}

std::unique_ptr<engine::InputSource> makeAutoplayer(std::string_view mode, std::uint32_t seed) {
  if (mode == "careful") return std::make_unique<Autoplayer>(Autoplayer::Mode::Careful, seed);
  if (mode == "greedy") return std::make_unique<Autoplayer>(Autoplayer::Mode::Greedy, seed);
  if (mode == "random") return std::make_unique<Autoplayer>(Autoplayer::Mode::Random, seed);
  if (mode == "idle") return std::make_unique<Autoplayer>(Autoplayer::Mode::Idle, seed);
  if (mode == "monkey") return std::make_unique<Autoplayer>(Autoplayer::Mode::Monkey, seed);
  return nullptr;
}

}  // namespace autoplay
