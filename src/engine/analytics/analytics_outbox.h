// The analytics outbox: where every reported event waits, durably, until it has been delivered.
// Only the game's thread uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/analytics/analytics_event.h"

namespace engine {

class AnalyticsOutbox {
 public:
  virtual ~AnalyticsOutbox() = default;

  // Stores a pending event and returns its sequence, or 0 when it is not stored now (it could not be, or it
  // waits in memory for a lock held by another program; logged).
  virtual std::int64_t add(const std::string& id, const std::string& body) = 0;
  // The first pending event with after < sequence <= upTo, in sequence order.
  virtual std::optional<StoredEvent> nextPending(std::int64_t after, std::int64_t upTo) = 0;
  // The largest sequence stored, 0 when empty.
  virtual std::int64_t lastSequence() = 0;
  // The event was delivered: it leaves the outbox.
  virtual void remove(std::int64_t sequence) = 0;
  // A failed attempt: counted, with its reason; the event stays pending.
  virtual void recordFailure(std::int64_t sequence, const std::string& error) = 0;
  // The endpoint refused the event for good: it stays, no longer pending, with the reason.
  virtual void reject(std::int64_t sequence, const std::string& reason) = 0;
  // Every stored event in sequence order, pending and rejected.
  virtual std::vector<StoredEvent> events() = 0;
};

}  // namespace engine
