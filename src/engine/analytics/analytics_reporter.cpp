// The analytics reporter: outbox bookkeeping on the game's thread, deliveries on one worker thread (or,
// without threads, started in poll).
#include "engine/analytics/analytics_reporter.h"

#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {

AnalyticsReporter::AnalyticsReporter(std::unique_ptr<AnalyticsOutbox> outbox,
                                     std::unique_ptr<AnalyticsDelivery> delivery, ReporterOptions options)
    : outbox_(std::move(outbox)), delivery_(std::move(delivery)), options_(options) {
  released_ = outbox_->lastSequence();
  if (!options_.workerThread) return;
  try {
    worker_ = std::thread([this] { work(); });
  } catch (const std::system_error& error) {
    Log::debug(std::string("Analytics: no thread for deliveries (") + error.what() +
               "); events are kept for the next start");
  }
}

AnalyticsReporter::~AnalyticsReporter() {
  {
    std::unique_lock lock(mutex_);
    if (inFlight_ && options_.workerThread) {
      wake_.wait_for(lock, options_.shutdownGrace, [this] { return outcome_.has_value(); });
    }
    closing_ = true;
  }
  delivery_->cancel();
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // An answer that came in time still counts. A failed or abandoned delivery leaves its event pending,
  // which is all the next start needs to know.
  if (inFlight_ && outcome_ && outcome_->result != DeliveryResult::Retry) finish(*inFlight_, *outcome_);
}

void AnalyticsReporter::reportEvent(const std::string& name, AnalyticsParameters parameters) {
  const std::string id = newEventId();
  outbox_->add(id, eventBody(id, name, parameters, std::chrono::system_clock::now()));
}

void AnalyticsReporter::flush() {
  released_ = outbox_->lastSequence();
  poll();
}

bool AnalyticsReporter::delivering() const { return inFlight_.has_value(); }

void AnalyticsReporter::poll() {
  if (inFlight_ && !takeAnswer()) return;
  startNext();
  // Without a worker a delivery that answers at once is taken in by the same poll.
  if (!options_.workerThread && inFlight_) takeAnswer();
}

void AnalyticsReporter::answered(DeliveryOutcome outcome) {
  {
    std::lock_guard lock(mutex_);
    outcome_ = std::move(outcome);
  }
  // The closing game may be waiting for this answer.
  wake_.notify_all();
}

bool AnalyticsReporter::takeAnswer() {
  std::optional<DeliveryOutcome> outcome;
  {
    std::lock_guard lock(mutex_);
    outcome.swap(outcome_);
  }
  if (!outcome) return false;
  const StoredEvent event = std::move(*inFlight_);
  inFlight_.reset();
  finish(event, *outcome);
  return true;
}

void AnalyticsReporter::finish(const StoredEvent& event, const DeliveryOutcome& outcome) {
  const std::string where = delivery_->destination();
  switch (outcome.result) {
    case DeliveryResult::Delivered:
      finished_ = event.sequence;
      outbox_->remove(event.sequence);
      if (failures_ > 0) {
        Log::debug("Analytics: delivering to " + where + " again after " + std::to_string(failures_) +
                   " failed attempts");
      }
      failures_ = 0;
      return;
    case DeliveryResult::Rejected:
      // A refusal is an answer, so the endpoint works: the next event goes at once.
      finished_ = event.sequence;
      outbox_->reject(event.sequence, outcome.detail);
      failures_ = 0;
      Log::debug("Analytics: " + where + " refused event " + event.id + " (" + outcome.detail +
                 "); it stays in the outbox and is not sent again");
      return;
    case DeliveryResult::Retry:
      outbox_->recordFailure(event.sequence, outcome.detail);
      ++failures_;
      retryAt_ = std::chrono::steady_clock::now() + options_.retry.delayAfter(failures_);
      // One line per run of failures, not one per attempt.
      if (failures_ == 1) {
        Log::debug("Analytics: cannot deliver to " + where + " (" + outcome.detail +
                   "); events are kept and tried again");
      }
      return;
  }
}

void AnalyticsReporter::startNext() {
  // A worker that could not be started leaves every event for the next start.
  if (inFlight_ || (options_.workerThread && !worker_.joinable())) return;
  if (failures_ > 0 && std::chrono::steady_clock::now() < retryAt_) return;
  std::optional<StoredEvent> next = outbox_->nextPending(finished_, released_);
  if (!next) return;
  inFlight_ = *next;
  if (!options_.workerThread) {
    // The answer may come before start returns, or from the page between later frames: the destructor's
    // cancel() keeps it from coming after the reporter has gone.
    delivery_->start(*next, [this](DeliveryOutcome outcome) { answered(std::move(outcome)); });
    return;
  }
  {
    std::lock_guard lock(mutex_);
    job_ = std::move(next);
  }
  wake_.notify_all();
}

void AnalyticsReporter::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || job_.has_value(); });
    if (closing_) return;
    const StoredEvent event = std::move(*job_);
    job_.reset();
    lock.unlock();
    delivery_->start(event, [this](DeliveryOutcome outcome) { answered(std::move(outcome)); });
    lock.lock();
  }
}

}  // namespace engine
