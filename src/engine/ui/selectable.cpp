// Pressing a control from code, with the same rules as the finger.
#include "engine/ui/selectable.h"

namespace engine {

bool Selectable::press() {
  if (!usable()) return false;
  click();
  return true;
}

}  // namespace engine
