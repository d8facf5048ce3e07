// One analytics event as it is stored and delivered: a unique id and the JSON object sent for it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/analytics/analytics.h"

namespace engine {

enum class EventState { Pending, Rejected };

struct StoredEvent {
  // Delivery order: later events have larger sequences, never reused, even after earlier ones are removed.
  std::int64_t sequence = 0;
  // Sent inside the body, so a server (or the JSON Lines file's tail check) recognises a repeat.
  std::string id;
  // {"id": …, "name": …, "parameters": {…in the order reported…}, "timestamp": "2024-05-01T12:34:56.789Z"}
  std::string body;
  EventState state = EventState::Pending;
  int attempts = 0;       // failed or refused deliveries so far
  std::string lastError;  // why the last one failed; empty before any failure
};

// A random (version 4) UUID. It never draws from the game's random numbers, so reporting leaves a seeded
// run unchanged.
std::string newEventId();

// The event's JSON object in one line. The timestamp is the player's clock, in UTC to the millisecond.
std::string eventBody(const std::string& id, const std::string& name, const AnalyticsParameters& parameters,
                      std::chrono::system_clock::time_point reportedAt);

}  // namespace engine
