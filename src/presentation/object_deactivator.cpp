// Hiding an object on a named call.
#include "presentation/object_deactivator.h"

#include "engine/game_object.h"

namespace presentation {

const engine::CallTable& ObjectDeactivator::calls() const {
  static const auto table = engine::CallTable::of<ObjectDeactivator>({{"Deactive", &ObjectDeactivator::Deactive}});
  return table;
}

void ObjectDeactivator::Deactive() { gameObject().setActive(false); }

}  // namespace presentation
