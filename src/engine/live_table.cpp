// Inserting and erasing in the live table.
#include "engine/live_table.h"

#include <utility>

namespace engine {

void LiveTable::insert(InstanceId id, Object* object) {
  if (2 * (count_ + 1) > slots_.size()) grow();
  for (std::size_t at = home(id);; at = (at + 1) & mask()) {
    Slot& slot = slots_[at];
    if (slot.id == id) {
      slot.object = object;
      return;
    }
    if (slot.id == 0) {
      slot = {id, object};
      ++count_;
      return;
    }
  }
}

void LiveTable::erase(InstanceId id) {
  if (slots_.empty()) return;
  std::size_t hole = home(id);
  while (slots_[hole].id != id) {
    if (slots_[hole].id == 0) return;
    hole = (hole + 1) & mask();
  }
  // Each later slot of the run moves into the hole unless its home lies cyclically in (hole, slot].
  for (std::size_t next = (hole + 1) & mask(); slots_[next].id != 0; next = (next + 1) & mask()) {
    const std::size_t wanted = home(slots_[next].id);
    const bool staysPut = hole <= next ? (hole < wanted && wanted <= next) : (hole < wanted || wanted <= next);
    if (staysPut) continue;
    slots_[hole] = slots_[next];
    hole = next;
  }
  slots_[hole] = {};
  --count_;
}

void LiveTable::grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : 2 * slots_.size()));
  shift_ = 64;
  for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
  count_ = 0;
  for (const Slot& slot : old) {
    if (slot.id != 0) insert(slot.id, slot.object);
  }
}

}  // namespace engine
