// Renaming a scene object keeps its world's index by name true.
#include "engine/object_name.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

ObjectName& ObjectName::operator=(std::string text) {
  if (text == text_) return *this;
  std::string old = std::exchange(text_, std::move(text));
  owner_.world().renamed(owner_, old);
  return *this;
}

}  // namespace engine
