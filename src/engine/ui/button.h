// A button: a click runs its press handlers, in the order they were added.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_handlers.h"

namespace engine {

class Button : public Selectable {
 public:
  using Selectable::Selectable;

  UiHandlers<> onClick;
  // Clicks the moment the finger comes down on it, for a control that the press itself takes away.
  bool clickOnPress = false;

 protected:
  void click() override { onClick.invoke(); }
  bool clicksOnPress() const override { return clickOnPress; }
};

}  // namespace engine
