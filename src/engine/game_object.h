// A scene object: name, tag, active flag, transform and components.
// Active in the hierarchy = its own flag and every parent's flag are on.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object_name.h"
#include "engine/transform.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);

  ObjectName name;
  std::string tag = "Untagged";

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs Awake (first time), OnEnable or OnDisable on the behaviours whose state this changes.
  void setActive(bool active);

  // Adds a component; on an active object a behaviour's Awake and OnEnable run at once (or at the end
  // of the template being built).
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }

  // The first component that is a T. What a look-up found is remembered until the components change, as
  // behaviours ask for the same few kinds on the same objects every frame.
  template <class T>
  T* getComponent() const {
    const std::type_info& kind = typeid(T);
    for (const FoundComponent& found : found_) {
      if (found.kind == &kind) return static_cast<T*>(found.component);
    }
    T* typed = nullptr;
    for (const auto& c : components_) {
      if ((typed = dynamic_cast<T*>(c.get()))) break;
    }
    found_.push_back({&kind, typed});
    return typed;
  }

  // This object first, then its children depth first; includes inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* own = getComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
      if (auto* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    collectInChildren<T>(found, includeInactive);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;

  void attach(std::unique_ptr<Component> component);

  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(found, includeInactive);
  }

  struct FoundComponent {
    const std::type_info* kind;
    void* component;  // a T* for the T named by kind, or null: this object has none
  };

  World& world_;
  Transform transform_{*this};
  bool activeSelf_ = true;
  bool keptAlive_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<FoundComponent> found_;  // emptied whenever components_ changes
};

}  // namespace engine
