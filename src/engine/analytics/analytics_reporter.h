// The analytics reporter: every reported event is first stored in the outbox, then delivered in order,
// one at a time, on a worker thread; an event leaves the outbox only once its delivery is confirmed.
//
// Threads: the game's thread reports, flushes and polls; it alone touches the outbox and writes log lines.
// The worker thread only runs the (blocking) delivery of the one event handed to it, so a slow or dead
// endpoint never holds up a frame. A build without threads (the browser's) has no worker: polls start the
// deliveries on the game's thread, one event at a time, and take in their answers, which come at once (a
// file) or between later frames (the page's fetch).
//
// Guarantees:
// - Nothing is lost: a failed attempt (refused connection, timeout, server error) leaves the event in the
//   outbox; it is tried again after the retry schedule's wait, and at the next start if the game closes
//   first. A refused event (delivery answers Rejected) stays in the outbox, marked, and is not resent.
// - Nothing is sent twice by one run: events are taken strictly after the last one finished, so even an
//   outbox that failed to remove a delivered event does not resend it. Across runs, an event whose answer
//   had not arrived when the game closed is sent again with the same id, for the endpoint to drop.
// - Order: an event is not offered before every earlier pending one has been delivered or refused.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/analytics/analytics.h"
#include "engine/analytics/analytics_delivery.h"
#include "engine/analytics/analytics_outbox.h"
#include "engine/analytics/retry_schedule.h"

namespace engine {

struct ReporterOptions {
  RetrySchedule retry;
  // How long closing the game waits for the answer to a delivery in flight before abandoning it (the
  // event then stays in the outbox for the next start). Without a worker nothing can wait: an answer not
  // yet in is abandoned at once.
  std::chrono::milliseconds shutdownGrace{1500};
  // Off in a build without threads: deliveries then start in poll, on the game's thread.
  bool workerThread = true;
};

class AnalyticsReporter final : public Analytics {
 public:
  // Events left in the outbox by an earlier run are delivered from the first poll, without a flush.
  AnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox, std::unique_ptr<AnalyticsDelivery> delivery,
                    ReporterOptions options = {});
  ~AnalyticsReporter() override;
  AnalyticsReporter(const AnalyticsReporter&) = delete;
  AnalyticsReporter& operator=(const AnalyticsReporter&) = delete;

  void reportEvent(const std::string& name, AnalyticsParameters parameters) override;
  // Releases every event stored so far for delivery and starts at once when nothing is in flight. It
  // does not cut a retry wait short: flushing each event must not hammer a failing endpoint.
  void flush() override;
  // Takes in a finished delivery and starts the next one that is due.
  void poll() override;

  // True from starting an event's delivery until a poll has taken in how it went.
  bool delivering() const;
  // The outbox as it stands (for tests and diagnostics; the game's thread only).
  AnalyticsOutbox& outbox() { return *outbox_; }

 private:
  void work();
  // The delivery's answer, from whichever thread gives it.
  void answered(DeliveryOutcome outcome);
  // Takes in the answer for the event in flight, when it has come.
  bool takeAnswer();
  void finish(const StoredEvent& event, const DeliveryOutcome& outcome);
  void startNext();

  std::unique_ptr<AnalyticsOutbox> outbox_;
  std::unique_ptr<AnalyticsDelivery> delivery_;
  ReporterOptions options_;

  // --- the game's thread only ---
  std::int64_t released_ = 0;  // events up to this sequence may be delivered
  std::int64_t finished_ = 0;  // the last sequence delivered or refused in this run
  int failures_ = 0;           // failed attempts in a row
  std::chrono::steady_clock::time_point retryAt_{};
  std::optional<StoredEvent> inFlight_;

  // --- shared with the worker, under mutex_ ---
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<StoredEvent> job_;
  std::optional<DeliveryOutcome> outcome_;
  bool closing_ = false;

  std::thread worker_;
};

}  // namespace engine
