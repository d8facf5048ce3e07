// The world's live instances by id. Every read of a handle looks its id up here, thousands of times a
// frame, so it is an open-addressed table: one multiply and usually one probe of a flat array, where a
// node-based hash map took a division and a pointer chase (5 % of a headless match).
//
// Ids are never 0 (0 marks an empty slot) and never reused. Linear probing, at most half full; an erase
// shifts the run after it back, so no slot ever holds a tombstone.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/handle.h"

namespace engine {

class Object;

class LiveTable {
 public:
  // nullptr when `id` is not live.
  Object* find(InstanceId id) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t at = home(id);; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.id == id) return slot.object;
      if (slot.id == 0) return nullptr;
    }
  }
  // Adds `id`, or points it at `object` when it is there already.
  void insert(InstanceId id, Object* object);
  void erase(InstanceId id);
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    InstanceId id = 0;
    Object* object = nullptr;
  };

  // Fibonacci hashing: the top bits of id times 2^64 / golden ratio spread consecutive ids evenly.
  std::size_t home(InstanceId id) const { return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ULL) >> shift_); }
  std::size_t mask() const { return slots_.size() - 1; }
  void grow();

  std::vector<Slot> slots_;  // a power of two of them, or none
  unsigned shift_ = 64;      // 64 - log2(slots_.size())
  std::size_t count_ = 0;
};

}  // namespace engine
