// What the finger can use on the interface: buttons, toggles, drop-downs and name fields. A control is
// usable while it is active, enabled and interactable; its Image (on the same object) shows its state by a
// tint that multiplies the image's own colour.
#pragma once

#include "engine/behaviour.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Selectable : public Behaviour {
 public:
  using Behaviour::Behaviour;

  bool interactable = true;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};   // while the finger is down on it
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};  // while not interactable

  bool usable() const { return interactable && isActiveAndEnabled(); }

  // Does what a click does, if the control is usable (for headless scripts and tests); true if it did.
  bool press();

 protected:
  friend class UiSystem;
  // A finger pressed and released on the control, which is usable.
  virtual void click() = 0;
  // True: the press alone clicks, and its release does nothing more.
  virtual bool clicksOnPress() const { return false; }
};

}  // namespace engine
