// A toggle (the debug editor panel's switch): a click flips it, its checkmark shows while it is on.
#pragma once

#include "engine/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_handlers.h"

namespace engine {

class Toggle : public Selectable {
 public:
  using Selectable::Selectable;

  // The checkmark: enabled while the toggle is on (usually an Image on a child).
  Handle<Image> graphic;
  // Called with the new state after each change.
  UiHandlers<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Changes the state, shows or hides the checkmark, and reports it if it changed.
  void setIsOn(bool on);

  void Start() override;

 protected:
  void click() override { setIsOn(!isOn_); }

 private:
  void showGraphic();

  bool isOn_ = false;
};

}  // namespace engine
