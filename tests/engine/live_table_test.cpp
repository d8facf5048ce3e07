// The live table answers exactly as a plain map of the same ids would, through growth and through erases
// that shift runs of colliding ids back: a lost or stale entry here is a handle that dangles or reads as
// destroyed while its object lives.
#include "engine/live_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

using engine::InstanceId;
using engine::LiveTable;
using engine::Object;

// A distinct address per id; the table never reads through it.
Object* objectFor(InstanceId id) { return reinterpret_cast<Object*>(static_cast<std::uintptr_t>(id * 16)); }

// The id whose product with the table's multiplier is `product`: the multiplier is odd, so it has an inverse
// modulo 2^64 (Newton's iteration doubles the correct bits each round).
InstanceId idWithProduct(std::uint64_t product) {
  const std::uint64_t multiplier = 0x9E3779B97F4A7C15ULL;
  std::uint64_t inverse = multiplier;
  for (int round = 0; round < 6; ++round) inverse *= 2 - multiplier * inverse;
  return product * inverse;
}

// The k-th id: as the game makes them (1, 2, 3, ...), or crowded into long runs of one home, some at the
// table's last slot so that their run wraps round to its first.
InstanceId nthId(bool crowded, std::uint64_t k) {
  if (!crowded) return k + 1;
  // Homes a slot or so apart at the table's end (for tables of up to 2^16 slots).
  if (k % 4 == 0) return idWithProduct(~0ULL - ((k % 64) << 48) - k);
  return idWithProduct(((k % 8) << 61) | k);
}

TEST(LiveTable, AnswersAsAMapWouldThroughGrowthAndErases) {
  for (const bool crowded : {false, true}) {
    SCOPED_TRACE(crowded ? "ids crowded into runs" : "ids in creation order");
    LiveTable table;
    std::unordered_map<InstanceId, Object*> expected;
    std::mt19937 dice(7);
    std::vector<InstanceId> made;
    for (int step = 0; step < 20000; ++step) {
      if (made.empty() || dice() % 3 != 0) {
        const InstanceId id = nthId(crowded, made.size());
        table.insert(id, objectFor(id));
        expected[id] = objectFor(id);
        made.push_back(id);
      } else {
        const InstanceId id = made[dice() % made.size()];
        table.erase(id);
        expected.erase(id);
      }
    }
    EXPECT_EQ(table.size(), expected.size());
    for (const InstanceId id : made) {
      const auto found = expected.find(id);
      ASSERT_EQ(table.find(id), found == expected.end() ? nullptr : found->second) << "id " << id;
    }
    EXPECT_EQ(table.find(nthId(crowded, made.size())), nullptr) << "an id never made";
  }
}

TEST(LiveTable, InsertingALiveIdAgainPointsItAtTheNewObject) {
  LiveTable table;
  table.insert(5, objectFor(5));
  table.insert(5, objectFor(6));
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.find(5), objectFor(6));
  table.erase(5);
  table.erase(5);
  EXPECT_EQ(table.find(5), nullptr);
  EXPECT_EQ(table.size(), 0u);
}

}  // namespace
