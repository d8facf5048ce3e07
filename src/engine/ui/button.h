// A button: a click runs its press handlers, in the order they were added.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_handlers.h"

namespace engine {

class Button : public Selectable {
 public:
  using Selectable::Selectable;

  UiHandlers<> onClick;

 protected:
  void click() override { onClick.invoke(); }
};

}  // namespace engine
