// What the boosters ask of the rest of the match: the player's jumper as the scene names it, its camera, the
// match director's slow motion and score labels, and the sound table. Absent ones (a fixture scene without a
// director) are skipped, so a booster never needs the whole match to run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/handle.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "jumpers/ai_manager.h"
#include "jumpers/player_manager.h"
#include "presentation/camera_script.h"

namespace boosters {

// The scene object named "Player": its jumper behaviour, rigid body and animation state machine, as the
// boosters look them up before their first frame.
struct PlayerLookup {
  engine::Handle<jumpers::PlayerManager> playerManager;
  engine::Handle<engine::Rigidbody> playerRB;
  engine::Handle<engine::Animator> playerAnim;
};
PlayerLookup lookUpPlayer();
// The AI's jumper on the scene object named "Player (1)".
engine::Handle<jumpers::AIManager> lookUpAI();

// The player's camera, reached through the player's jumper; nullptr without one.
presentation::CameraScript* playerCamera(const engine::Handle<jumpers::PlayerManager>& playerManager);

// The match director's slow motion (time scale 0.3) and its end (time scale 1).
void doSlowMotion(const PlayerLookup& player);
void undoSlowMotion(const PlayerLookup& player);
// Refreshes a side's score label through the match director.
void showPlayerScore(int score);
void showAIScore(int score);

// The ray test of an approach: the first solid body straight up from `from` within `length` units. True
// when it hit an object with one of the two tags (pass the same tag twice for one).
bool jumperAbove(const engine::Transform& from, float length, std::optional<engine::RaycastHit>& objectHit,
                 std::string_view tag, std::string_view otherTag);

// Hides the tutorial hint of that name if the scene has one.
void hideHint(std::string_view name);

// Plays or stops a sound of the table by name (vocabulary/sound_names.h); silence without a table.
void playSound(const std::string& name);
void stopSound(const std::string& name);

}  // namespace boosters
