// The crowd behind the see-saw: small figures seated on two rows of benches, each playing the three idles
// of the spectators' controller (sway, cheer, clap) and switching between them at random moments.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_files.h"
#include "engine/animation/animator_controller.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

// The bones the spectators' clips move: "Figure" carries the whole body (bounce, sway), the rest turn
// about their joints (waist, neck, shoulders).
inline constexpr std::array<std::string_view, 5> kSpectatorBones = {"Figure", "Body", "Head", "Arm L", "Arm R"};

// <assets>/animation/spectator.controller.json; an error names the file when it does not load.
engine::Loaded<engine::AnimatorController> loadSpectatorController(const std::string& assetsFolder);

// Defines the crowd's materials (shirts, skins, trousers, the stand and the banner).
void defineCrowdMaterials(engine::World& world);

// One spectator facing the camera, seated at the benches' height with its feet on its root's origin, with
// an Animator (when `controller` is set) and a SpectatorController driving it. Shirt and skin pick among
// the crowd's materials.
engine::GameObject& buildSpectator(engine::World& world, const std::string& name, int shirt, int skin,
                                   std::shared_ptr<const engine::AnimatorController> controller);

// The benches, the banner and every spectator, under one "Crowd" object on the ground.
engine::GameObject& buildCrowd(engine::World& world, std::shared_ptr<const engine::AnimatorController> controller);

}  // namespace scene
