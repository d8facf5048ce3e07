// Following a headless match for a standstill, and the report of one.
#include "app/stuck_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/animation/animator.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "game_flow/game_manager.h"
#include "jumpers/ai_manager.h"
#include "jumpers/move_catalogue.h"
#include "jumpers/player_manager.h"
#include "tutorial/tutorial_controller.h"
#include "vocabulary/settings_keys.h"

namespace app {
namespace {

// A jumper that moves less than this (scene units: metres) stands still; a body at rest on the plank
// settles by far less.
constexpr float kLeastMove = 0.01f;
// The clock shows seconds; a hundredth of one is a change.
constexpr float kLeastTick = 0.01f;
// A move plays in one to two seconds: at least 8 thousandths of it a frame, still 1.25 when slowed to half in
// the world's slow motion (0.3). One that comes on by less than a thousandth a frame creeps too slowly for the
// eye.
constexpr float kLeastMoveStep = 0.001f;

const game_flow::GameManager* liveDirector() { return game_flow::GameManager::instance.get(); }

bool shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The panels a player sees: the shown children of the canvases in front of the scene that are on screen.
std::vector<const engine::GameObject*> shownPanels(const engine::World& world) {
  std::vector<const engine::GameObject*> panels;
  for (const engine::Canvas* canvas : engine::Canvas::all(world)) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas() || canvas->behindScene) continue;
    const engine::Transform& root = canvas->transform();
    for (int i = 0; i < root.childCount(); ++i) {
      const engine::GameObject& panel = root.child(i)->gameObject();
      if (panel.activeSelf()) panels.push_back(&panel);
    }
  }
  return panels;
}

const tutorial::TutorialController* lessons(const engine::World& world) {
  const engine::GameObject* object = world.findByName("Tutorial Manager");
  return object != nullptr ? object->getComponent<tutorial::TutorialController>() : nullptr;
}

// A menu of the director's is up: it waits for a press. The loading screen waits for the level, or says
// why there is none.
bool menuUp(const engine::World& world) {
  const engine::GameObject* loading = world.findByName("Loading Panel");
  if (loading != nullptr) return true;
  const game_flow::GameManager* director = liveDirector();
  if (director == nullptr) return false;
  return shown(director->startMenuPanel) || shown(director->playerRegisterNamePanel) || shown(director->unlockPanel) ||
         shown(director->pauseMenuPanel) || shown(director->winMenuPanel) || shown(director->loseMenuPanel) ||
         shown(director->failMenuPanel);
}

// A lesson holds the world still, its hint or marker up, for the finger's answer.
bool lessonWaits(const engine::World& world) {
  const tutorial::TutorialController* tutorial = lessons(world);
  if (tutorial == nullptr || !(tutorial->waitsForHold() || tutorial->waitsForTap())) return false;
  return shown(tutorial->tutorial1) || shown(tutorial->tutorial2) || shown(tutorial->tutorial3);
}

std::string vector3(const engine::Vector3& v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

std::string describeJumper(const char* who, const engine::Behaviour* jumper, const engine::Animator* anim,
                           bool grounded, bool turn, bool failed) {
  if (jumper == nullptr) return std::string(who) + " absent";
  std::string text = std::string(who) + " at " + vector3(jumper->transform().position());
  if (anim != nullptr) {
    char time[32];
    std::snprintf(time, sizeof time, " %.2f", anim->normalizedTime());
    text += " in \"" + anim->currentStateName() + "\"" + time + (anim->speed == 0.0f ? " (held still)" : "");
  }
  text += jumper->enabled() ? ", enabled" : ", switched off";
  text += grounded ? ", grounded" : ", in the air";
  if (turn) text += ", its turn";
  if (failed) text += ", failed";
  return text;
}

}  // namespace

StuckWatch::Look StuckWatch::lookAt(const engine::World& world) {
  Look look;
  look.timeScale = world.time.timeScale;
  const game_flow::GameManager* director = liveDirector();
  if (director != nullptr) {
    look.director = director->instanceId();
    look.started = director->isStarted;
    look.ended = director->isGameEnd;
    look.countdown = std::max(0.0f, director->currentTime);
    const auto jumper = [](const engine::Behaviour* body, const engine::Animator* anim) {
      Jumper seen;
      if (body == nullptr) return seen;
      seen.present = true;
      seen.at = body->transform().position();
      if (anim != nullptr) {
        seen.state = anim->currentStateName();
        if (!jumpers::isNonMoveState(seen.state)) seen.moveTime = anim->normalizedTime();
      }
      return seen;
    };
    if (const jumpers::PlayerManager* player = director->playerManager.get()) {
      look.player = jumper(player, player->anim.get());
    }
    if (const jumpers::AIManager* ai = director->aiManager.get()) look.ai = jumper(ai, ai->anim.get());
  }
  for (const engine::GameObject* panel : shownPanels(world)) look.panels.push_back(panel->instanceId());
  return look;
}

bool StuckWatch::differs(const Look& now, const Look& before, const Look& lastFrame) {
  // While the world stands still the jumpers' poses are no way on: a lesson playing its sample move shows its
  // hint, and a finger that makes the jumper reach again and again in a frozen world moves nothing else.
  const bool worldRuns = now.timeScale > 0.0f;
  const auto jumperDiffers = [worldRuns](const Jumper& a, const Jumper& b, const Jumper& previous) {
    if (a.present != b.present || glm::length(a.at - b.at) >= kLeastMove) return true;
    const bool movePlays = a.state == previous.state && std::abs(a.moveTime - previous.moveTime) >= kLeastMoveStep;
    return worldRuns && (a.state != b.state || movePlays);
  };
  return now.director != before.director || now.started != before.started || now.ended != before.ended ||
         std::abs(now.countdown - before.countdown) >= kLeastTick || now.timeScale != before.timeScale ||
         jumperDiffers(now.player, before.player, lastFrame.player) || jumperDiffers(now.ai, before.ai, lastFrame.ai) ||
         now.panels != before.panels;
}

void StuckWatch::observe(const engine::World& world) {
  Look now = lookAt(world);
  const bool changed = !seen_ || differs(now, last_, lastFrame_);
  seen_ = true;
  lastFrame_ = now;
  if (changed) {
    last_ = std::move(now);
    still_ = 0;
    return;
  }
  ++still_;
}

StuckWatch::Verdict StuckWatch::verdict(const engine::World& world) const {
  if (still_ < kStillFrames) return Verdict::Moving;
  if (menuUp(world)) return Verdict::MenuWaits;
  if (lessonWaits(world)) return Verdict::LessonWaits;
  return Verdict::Stuck;
}

std::string StuckWatch::describe(const engine::World& world) const {
  char line[160];
  std::snprintf(line, sizeof line, "  nothing changed for %d frames (%.0f s) up to frame %d; time scale %g\n", still_,
                still_ / 60.0, world.time.frameCount, world.time.timeScale);
  std::string text = line;

  // "Match Canvas: In Game Panel; Tutorial Manager: Tutorial 3": the panels under their canvas.
  std::string panels;
  const engine::Transform* canvas = nullptr;
  for (const engine::GameObject* panel : shownPanels(world)) {
    const engine::Transform* under = panel->transform().parent();
    if (under != canvas) {
      panels += (panels.empty() ? "" : "; ") + under->gameObject().name + ": ";
      canvas = under;
    } else {
      panels += ", ";
    }
    panels += panel->name;
  }
  text += "  panels up: " + (panels.empty() ? std::string("none") : panels) + "\n";

  const game_flow::GameManager* director = liveDirector();
  if (director == nullptr) return text + "  no match director\n";
  std::snprintf(line, sizeof line, "  level %d; countdown %.2f s of %.0f; %s%s\n", director->playerLevel,
                director->currentTime, director->matchTime, director->isStarted ? "started" : "not started",
                director->isGameEnd ? ", ended" : "");
  text += line;
  const jumpers::PlayerManager* player = director->playerManager.get();
  const jumpers::AIManager* ai = director->aiManager.get();
  text += "  " +
          describeJumper("player", player, player ? player->anim.get() : nullptr, player && player->isGrounded,
                         player && player->playerTurn, player && player->isFailed) +
          "\n";
  text += "  " +
          describeJumper("AI", ai, ai ? ai->anim.get() : nullptr, ai && ai->isGrounded, ai && ai->aiTurn,
                         ai && ai->isFailed) +
          "\n";

  std::string done;
  for (const keys::IntKey* key :
       {&keys::TUTORIAL_1, &keys::TUTORIAL_2, &keys::TUTORIAL_3, &keys::TUTORIAL_4, &keys::TUTORIAL_5}) {
    done += keys::read(*key) == 1 ? " done" : " not done";
  }
  text += "  lessons 1 to 5:" + done;
  if (const tutorial::TutorialController* tutorial = lessons(world); tutorial != nullptr) {
    text += std::string("; tutorial ") + (tutorial->isActiveAndEnabled() ? "on" : "off") +
            (shown(tutorial->tutorial1) ? ", hint 1 up" : "") + (shown(tutorial->tutorial2) ? ", hint 2 up" : "") +
            (shown(tutorial->tutorial3) ? ", marker up" : "") +
            (tutorial->isFunnyObjectDetected ? ", funny objects met" : "") +
            (tutorial->isRingDetected ? ", rings met" : "") + (tutorial->isFlySawDetected ? ", fly saw met" : "");
  }
  return text + "\n";
}

}  // namespace app
