// Scene objects: activation and attaching components; the life-cycle calls themselves are the world's.
#include "engine/game_object.h"

#include "engine/world.h"

namespace engine {

Transform& Component::transform() const { return owner_.transform(); }

GameObject::GameObject(World& world, std::string text) : name(*this, std::move(text)), world_(world) {}

bool GameObject::activeInHierarchy() const {
  // Starts at this object's own transform, so its own flag counts as well as every ancestor's.
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.refreshLifeCycle(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  components_.push_back(std::move(component));
  // A failed look-up is remembered as null; without this, getComponent would keep returning null
  // for the kind just added.
  found_.clear();
  // Last, so an Awake run from here can already find the component.
  world_.registerComponent(added);
}

}  // namespace engine
