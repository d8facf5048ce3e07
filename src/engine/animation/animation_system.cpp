// One animation system per world, found through a table of the worlds that have one.
#include "engine/animation/animation_system.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/world.h"

namespace engine {
namespace {

std::unordered_map<const World*, AnimationSystem*>& installedSystems() {
  static std::unordered_map<const World*, AnimationSystem*> systems;
  return systems;
}

}  // namespace

AnimatedBehaviour::AnimatedBehaviour(GameObject& owner) : Behaviour(owner) {
  installAnimation(owner.world()).add(*this);
}

AnimationSystem::AnimationSystem(World& world) : world_(world) { installedSystems()[&world] = this; }

// The world drops its systems before its objects, so no component outlives this list in use.
AnimationSystem::~AnimationSystem() { installedSystems().erase(&world_); }

void AnimationSystem::add(AnimatedBehaviour& component) { members_.push_back({component.instanceId(), &component}); }

void AnimationSystem::animate(float deltaTime, float unscaledDeltaTime) {
  // Components created by an event join the list at its end and wait for the next frame.
  const std::size_t count = members_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Member member = members_[i];
    if (!world_.liveInstance(member.id)) continue;
    if (member.component->isActiveAndEnabled()) member.component->advance(deltaTime, unscaledDeltaTime);
  }
}

void AnimationSystem::forget(Component& component) {
  std::erase_if(members_, [&](const Member& member) { return member.id == component.instanceId(); });
}

AnimationSystem& installAnimation(World& world) {
  auto& systems = installedSystems();
  if (auto it = systems.find(&world); it != systems.end()) return *it->second;
  return static_cast<AnimationSystem&>(world.addSystem(std::make_unique<AnimationSystem>(world)));
}

}  // namespace engine
