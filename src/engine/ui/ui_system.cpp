// The UI system's bookkeeping and the finger: which control a press lands on, and when it makes a click.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <map>

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/world.h"

namespace engine {
namespace {

std::map<const World*, UiSystem*>& installed() {
  static std::map<const World*, UiSystem*> systems;
  return systems;
}

// Whether a piece keeps the finger from what is drawn below it.
bool catchesFinger(const GameObject& object) {
  if (const auto* image = object.getComponent<Image>(); image && image->enabled() && image->raycastTarget) {
    return true;
  }
  if (const auto* text = object.getComponent<Text>(); text && text->enabled() && text->raycastTarget) return true;
  // A control catches the finger over its rectangle even without a picture.
  const auto* control = object.getComponent<Selectable>();
  return control && control->enabled();
}

// The control that a touch on `object` goes to: the nearest enabled one at or above it on its canvas.
Selectable* controlFor(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    GameObject& candidate = t->gameObject();
    if (auto* control = candidate.getComponent<Selectable>(); control && control->enabled()) return control;
    if (candidate.getComponent<Canvas>() && candidate.getComponent<Canvas>()->isRootCanvas()) break;
  }
  return nullptr;
}

int rowAt(const std::vector<ScreenRect>& rows, Vector2 point) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].contains(point)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

UiSystem::UiSystem(World& world, UiPainter* painter, TextRasterizer* rasterizer, Vector2 windowSize)
    : world_(world), painter_(painter), windowSize_(windowSize), textures_(painter, rasterizer) {
  installed()[&world] = this;
}

UiSystem::~UiSystem() {
  auto it = installed().find(&world_);
  if (it != installed().end() && it->second == this) installed().erase(it);
}

UiSystem* UiSystem::of(const World& world) {
  auto it = installed().find(&world);
  return it == installed().end() ? nullptr : it->second;
}

void UiSystem::forget(Component& component) { textures_.forget(component.instanceId()); }

bool UiSystem::catchesFingerAt(const std::vector<UiNode>& nodes, Vector2 point) const {
  return std::any_of(nodes.begin(), nodes.end(),
                     [&](const UiNode& node) { return node.rect.contains(point) && catchesFinger(*node.object); });
}

Selectable* UiSystem::controlAt(const std::vector<UiNode>& nodes, Vector2 point) const {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (it->rect.contains(point) && catchesFinger(*it->object)) return controlFor(*it->object);
  }
  return nullptr;
}

std::vector<std::pair<Dropdown*, ScreenRect>> UiSystem::openLists(const std::vector<UiNode>& nodes) const {
  std::vector<std::pair<Dropdown*, ScreenRect>> open;
  for (const UiNode& node : nodes) {
    auto* dropdown = node.object->getComponent<Dropdown>();
    if (dropdown && dropdown->enabled() && dropdown->isExpanded()) open.emplace_back(dropdown, node.rect);
  }
  return open;
}

void UiSystem::readInput(float /*unscaledDeltaTime*/) {
  // The keys came while the field had the focus it had in the last frame, so they go to it before this
  // frame's press may take the focus away; Enter ends the edit after them.
  if (InputField* editing = InputField::focused()) {
    if (!Input::typed().empty()) editing->typeText(Input::typed());
    if (Input::keyPressed(Key::Enter)) editing->submit();
  }
  const Input::Pointer pointer = Input::interfacePointer();
  if (!pointer.pressed && !pointer.released) return;
  const std::vector<UiNode> nodes = layoutUi(world_, windowSize_);
  if (pointer.pressed) press(nodes, pointer.position);
  if (pointer.released) release(nodes, pointer.position);
}

void UiSystem::press(const std::vector<UiNode>& nodes, Vector2 point) {
  pressed_ = {};
  pressedList_ = {};
  pressedRow_ = -1;
  // An open list lies over everything: a press on one of its rows may choose it, any other press closes it
  // and goes no further.
  const auto open = openLists(nodes);
  if (!open.empty()) {
    for (auto it = open.rbegin(); it != open.rend() && pressedRow_ < 0; ++it) {
      pressedRow_ = rowAt(it->first->listRows(it->second), point);
      if (pressedRow_ >= 0) pressedList_ = it->first;
    }
    if (pressedRow_ < 0) {
      for (const auto& [dropdown, rect] : open) dropdown->hide();
    }
    Input::claimPointer();
  } else {
    if (catchesFingerAt(nodes, point)) Input::claimPointer();
    pressed_ = controlAt(nodes, point);
    if (Selectable* control = pressed_.get(); control && control->usable() && control->clicksOnPress()) {
      pressed_ = {};
      control->click();
    }
  }
  // A press anywhere but on the field being edited ends its edit.
  if (InputField* editing = InputField::focused(); editing && editing != pressed_.get()) editing->submit();
}

void UiSystem::release(const std::vector<UiNode>& nodes, Vector2 point) {
  if (Dropdown* list = pressedList_.get(); list && list->isExpanded()) {
    for (const UiNode& node : nodes) {
      if (node.object != &list->gameObject()) continue;
      if (rowAt(list->listRows(node.rect), point) == pressedRow_) list->choose(pressedRow_);
    }
  } else if (Selectable* control = pressed_.get(); control && control->usable() && controlAt(nodes, point) == control) {
    control->click();
  }
  pressed_ = {};
  pressedList_ = {};
  pressedRow_ = -1;
}

Vector2 uiWindowSize(const World& world) {
  const UiSystem* system = UiSystem::of(world);
  return system ? system->windowSize() : kHeadlessWindowSize;
}

UiSystem& installUi(World& world, UiPainter* painter, TextRasterizer* rasterizer, Vector2 windowSize) {
  return static_cast<UiSystem&>(world.addSystem(std::make_unique<UiSystem>(world, painter, rasterizer, windowSize)));
}

}  // namespace engine
