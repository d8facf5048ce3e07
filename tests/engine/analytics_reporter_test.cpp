// The analytics reporter: what an event looks like, that events are delivered in order exactly once, that
// a failing delivery keeps them and waits before trying again, and that the JSON Lines file gets each
// event once even when the game died in the middle of a delivery.
#include "engine/analytics/analytics_reporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/json_lines_delivery.h"
#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "settings_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsReporter;
using engine::DeliveryOutcome;
using engine::DeliveryResult;
using engine::EventState;
using engine::StoredEvent;
using settings_test::LogCapture;
using settings_test::TempFolder;
using namespace std::chrono_literals;

// Retries come after a millisecond, so a test never sleeps through a real back-off.
constexpr engine::ReporterOptions kQuickRetries{{1ms, 4ms}, 1500ms};
// A wait no test outlives: once failed, an event is not tried again while the test runs.
constexpr engine::ReporterOptions kNoRetryDuringTheTest{{1h, 1h}, 1500ms};
// As in a build without threads: poll delivers.
constexpr engine::ReporterOptions kWithoutWorker{{1ms, 4ms}, 1500ms, false};

// Polls as the frame loop does, but gives up rather than hang the test run.
bool pollUntil(AnalyticsReporter& reporter, const std::function<bool()>& condition) {
  // A steady clock keeps the limit independent of changes to the system time. The condition is
  // checked after each poll and before the limit, so success on the last round still counts.
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    reporter.poll();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(1ms);
  }
}

// A delivery that answers from a script (then Delivered) and records, in order, the ids it was handed.
class ScriptedDelivery final : public engine::BlockingAnalyticsDelivery {
 public:
  explicit ScriptedDelivery(std::deque<DeliveryOutcome> script = {}) : script_(std::move(script)) {}

  // May run on the reporter's worker while the test reads the records, hence the lock. Each call
  // uses up one scripted answer: with two Retry entries the third call is the first to be
  // Delivered.
  DeliveryOutcome deliver(const StoredEvent& event) override {
    std::lock_guard lock(mutex_);
    attempts_.push_back(event.id);
    threads_.push_back(std::this_thread::get_id());
    if (script_.empty()) return {DeliveryResult::Delivered, ""};
    DeliveryOutcome next = script_.front();
    script_.pop_front();
    return next;
  }
  std::string destination() const override { return "the test"; }

  // Returns a copy made under the lock, so the caller can compare it while the worker goes on
  // adding attempts.
  std::vector<std::string> attempts() const {
    std::lock_guard lock(mutex_);
    return attempts_;
  }
  // The thread of each attempt.
  std::vector<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  // Mutable so that the const accessors can lock it.
  mutable std::mutex mutex_;
  std::deque<DeliveryOutcome> script_;
  std::vector<std::string> attempts_;
  std::vector<std::thread::id> threads_;
};

// A delivery that answers later, as the browser's does from the page between frames: each event it is
// handed waits until the test answers it.
class LaterDelivery final : public engine::AnalyticsDelivery {
 public:
  // Gives no answer here; the callback is kept until the test calls answer. There is no lock
  // because the tests pair this class with kWithoutWorker, where start runs inside the caller's
  // own poll or flush.
  void start(const StoredEvent& event, Answer answer) override {
    started.push_back(event.id);
    waiting.push_back(std::move(answer));
  }
  // Drops the answers still to come: the reporter they would reach is going.
  void cancel() override {
    *cancelled = true;
    waiting.clear();
  }
  std::string destination() const override { return "the page"; }

  // Answers the oldest event still waiting.
  void answer(DeliveryOutcome outcome) {
    // Guards front() on an empty list. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_FALSE(waiting.empty());
    // Taken out of the list before it is called, so the list is already consistent should the call
    // lead to another start, which appends to it.
    Answer first = std::move(waiting.front());
    waiting.erase(waiting.begin());
    first(std::move(outcome));
  }

  std::vector<std::string> started;
  std::vector<Answer> waiting;
  // Outlives the delivery, which goes with its reporter.
  std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

// An outbox whose removals fail silently, as on a full disk.
class StickyOutbox final : public engine::AnalyticsOutbox {
 public:
  std::int64_t add(const std::string& id, const std::string& body) override { return inner_->add(id, body); }
  std::optional<StoredEvent> nextPending(std::int64_t after, std::int64_t upTo) override {
    return inner_->nextPending(after, upTo);
  }
  std::int64_t lastSequence() override { return inner_->lastSequence(); }
  // The event stays pending in the inner outbox, so nextPending goes on offering it. Only the
  // reporter's own knowledge of what it has delivered can prevent a second sending.
  void remove(std::int64_t) override {}
  void recordFailure(std::int64_t sequence, const std::string& error) override {
    inner_->recordFailure(sequence, error);
  }
  void reject(std::int64_t sequence, const std::string& reason) override { inner_->reject(sequence, reason); }
  std::vector<StoredEvent> events() override { return inner_->events(); }

 private:
  std::unique_ptr<engine::AnalyticsOutbox> inner_ = engine::openMemoryAnalyticsOutbox();
};

std::vector<std::string> idsOf(const std::vector<StoredEvent>& events) {
  std::vector<std::string> ids;
  for (const StoredEvent& event : events) ids.push_back(event.id);
  return ids;
}

// A missing file gives an empty list. A last line without its newline looks the same as a finished
// one, so tests that care about that use fileText.
std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Binary mode and a byte-by-byte read keep the newlines as they are on disk.
std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps order and duplicates, so an event written twice shows as a repeated id. A torn line makes
// the parser throw, which fails the test.
std::vector<std::string> idsInFile(const fs::path& file) {
  std::vector<std::string> ids;
  for (const std::string& line : linesOf(file)) ids.push_back(nlohmann::json::parse(line).at("id"));
  return ids;
}

TEST(RetrySchedule, WaitsDoubleFromTheFirstUpToTheLongest) {
  const engine::RetrySchedule schedule;  // the game's: 1 s doubling up to a minute
  const std::vector<std::chrono::milliseconds> expected = {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s};
  // Counting starts at one failure, hence the index one lower. Six failures give 32 s; the seventh
  // would give 64 s and is held at the limit of 60 s.
  for (int failures = 1; failures <= static_cast<int>(expected.size()); ++failures) {
    EXPECT_EQ(schedule.delayAfter(failures), expected[failures - 1]) << failures << " failures";
  }
  // Ten thousand doublings fit in no integer, so the limit has to take effect before the
  // multiplication can overflow.
  EXPECT_EQ(schedule.delayAfter(10'000), 60s) << "no overflow after a long time offline";
}

class JsonLinesReporting : public testing::Test {
 protected:
  // Each call builds a new reporter on the same file, which lets a test play several runs of the
  // game one after the other.
  std::unique_ptr<AnalyticsReporter> reporter(std::unique_ptr<engine::AnalyticsOutbox> outbox) {
    return std::make_unique<AnalyticsReporter>(std::move(outbox), engine::makeJsonLinesDelivery(file), kQuickRetries);
  }

  // Must stay declared before file: members are initialised in this order, and file is built from
  // the folder's path.
  TempFolder folder;
  fs::path file = folder.path() / "analytics.jsonl";
};

TEST_F(JsonLinesReporting, AnEventIsOneLineWithItsIdNameParametersInOrderAndTimestamp) {
  auto sender = reporter(engine::openMemoryAnalyticsOutbox());
  sender->reportEvent("level_finish", {{"level", 7}, {"result", "win"}, {"time", 63}, {"progress", 40}});
  sender->flush();
  // An event leaves the outbox only once its delivery has been taken in, so an empty outbox means
  // that the line has been written.
  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().empty(); }));

  const auto lines = linesOf(file);
  ASSERT_EQ(lines.size(), 1u);
  // The ordered type keeps the keys as written. The plain one sorts them, and the parameters would
  // come out as level, progress, result, time whatever the file held.
  const auto event = nlohmann::ordered_json::parse(lines[0]);
  std::vector<std::string> keys;
  for (const auto& [key, value] : event.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "parameters", "timestamp"}));
  // The pattern of a random UUID: the third group starts with the version digit 4, the fourth with
  // 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(event["id"].get<std::string>(),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << event["id"];
  EXPECT_EQ(event["name"], "level_finish");
  EXPECT_EQ(event["parameters"].dump(), R"({"level":7,"result":"win","time":63,"progress":40})")
      << "in the order reported, numbers as numbers";
  // UTC with exactly three digits of milliseconds, marked by the closing Z.
  EXPECT_TRUE(
      std::regex_match(event["timestamp"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
      << event["timestamp"];
}

// Flushing after each report overlaps new events with a delivery still under way. Neither a lost
// event nor a doubled one nor a changed order would give the list 1 to 5.
TEST_F(JsonLinesReporting, EveryEventIsAppendedOnceInTheOrderReported) {
  auto sender = reporter(engine::openMemoryAnalyticsOutbox());
  for (int level = 1; level <= 5; ++level) {
    sender->reportEvent("level_start", {{"level", level}});
    sender->flush();  // while the previous one may still be on its way
  }
  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().empty(); }));

  std::vector<int> levels;
  std::set<std::string> ids;
  for (const std::string& line : linesOf(file)) {
    const auto event = nlohmann::json::parse(line);
    levels.push_back(event["parameters"]["level"]);
    ids.insert(event["id"].get<std::string>());
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ids.size(), 5u) << "each event has its own id";
}

TEST_F(JsonLinesReporting, ReportedEventsWaitForAFlush) {
  auto sender = reporter(engine::openMemoryAnalyticsOutbox());
  sender->reportEvent("level_start", {{"level", 1}});
  // Twenty polls give the reporter ample chance to start too early. Without a flush it must
  // neither begin a delivery nor create the file.
  for (int frame = 0; frame < 20; ++frame) sender->poll();
  EXPECT_FALSE(sender->delivering());
  EXPECT_FALSE(fs::exists(file));

  sender->flush();
  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().empty(); }));
  EXPECT_EQ(linesOf(file).size(), 1u);
}

TEST_F(JsonLinesReporting, EventsLeftByTheLastRunGoAtTheNextStartWithoutAFlush) {
  { reporter(engine::openSqliteAnalyticsOutbox(folder.path()))->reportEvent("level_start", {{"level", 3}}); }

  // The first reporter was a temporary, gone at the end of its statement, so the database is
  // closed before it is opened again. Its event was never flushed, yet being there at the start
  // must be enough to send it.
  auto nextRun = reporter(engine::openSqliteAnalyticsOutbox(folder.path()));
  ASSERT_TRUE(pollUntil(*nextRun, [&] { return nextRun->outbox().events().empty(); }));
  const auto lines = linesOf(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["parameters"]["level"], 3);
}

TEST_F(JsonLinesReporting, AGameThatDiedAfterAppendingButBeforeRemovingWritesNoSecondLine) {
  std::vector<std::string> reported;
  {
    auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
    for (const char* id : {"first", "second"}) {
      // Written straight to the outbox with known ids, so that no reporter can deliver anything
      // before the simulated crash.
      outbox->add(id, nlohmann::json{{"id", id}, {"name", "level_start"}}.dump());
      reported.push_back(id);
    }
    // The first event's line reaches the disk; the game dies before the outbox hears of it.
    const auto died = outbox->nextPending(0, outbox->lastSequence());
    ASSERT_TRUE(died);
    // Delivers by hand and leaves out the removal, which is the state a crash between the two
    // steps leaves behind.
    ASSERT_EQ(engine::makeJsonLinesDelivery(file)->deliver(*died).result, DeliveryResult::Delivered);
  }

  auto restarted = reporter(engine::openSqliteAnalyticsOutbox(folder.path()));
  ASSERT_TRUE(pollUntil(*restarted, [&] { return restarted->outbox().events().empty(); }));
  // The file must read first, second. Without recognising the line already there, the restarted
  // reporter would write first, first, second.
  EXPECT_EQ(idsInFile(file), reported);
}

TEST_F(JsonLinesReporting, ALineTornByACrashIsWrittenWholeOnce) {
  const std::string earlier = R"({"id":"earlier","name":"level_start"})";
  // Breaks off in the middle of a word and has no newline, like a write cut short.
  const std::string torn = R"({"id":"torn","name":"level_st)";
  std::ofstream(file, std::ios::binary) << earlier << "\n" << torn;
  {
    auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
    outbox->add("torn", R"({"id":"torn","name":"level_start"})");
  }

  auto restarted = reporter(engine::openSqliteAnalyticsOutbox(folder.path()));
  ASSERT_TRUE(pollUntil(*restarted, [&] { return restarted->outbox().events().empty(); }));
  // Compares the whole text: the earlier line is untouched, the torn piece is replaced rather than
  // continued, and the final newline is present, which linesOf could not show.
  EXPECT_EQ(fileText(file), earlier + "\n" + R"({"id":"torn","name":"level_start"})" + "\n");
}

// A link in the file's place would have the game append to, and cut the last line off, a file elsewhere; a pipe
// is no file. Neither is written: the event waits in the outbox, and its attempts say why.
TEST_F(JsonLinesReporting, ALinkOrAPipeInTheFilesPlaceIsNeverWrittenAndTheEventWaits) {
  // A second folder, so the link's target lies outside the one the reporter works in.
  TempFolder outside;
  const fs::path elsewhere = outside.path() / "notes.txt";
  // The last line has no newline, so to a delivery that followed the link it would look like a
  // torn line to be cut off.
  std::ofstream(elsewhere) << "someone's notes\nthe last line, without its newline";
  for (const bool pipe : {false, true}) {
    // On the second pass this removes the link itself, not the file it points to; on the first
    // there is nothing to remove, which is no error.
    fs::remove(file);
    if (pipe) {
      // Nothing reads from this pipe, so a plain blocking open for writing would hang. Reaching a
      // second attempt below shows that the delivery came back.
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
      fs::create_symlink(elsewhere, file);
    }
    auto sender = reporter(engine::openMemoryAnalyticsOutbox());
    sender->reportEvent("level_start", {{"level", 1}});
    sender->flush();
    ASSERT_TRUE(pollUntil(*sender, [&] {
      // Two attempts rather than one show that the event is still kept and tried again after the
      // first failure.
      const auto events = sender->outbox().events();
      return !events.empty() && events[0].attempts >= 2;
    })) << (pipe ? "pipe" : "link");
    const auto events = sender->outbox().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].lastError.find(file.string()), std::string::npos) << events[0].lastError;
  }
  EXPECT_EQ(linesOf(elsewhere), (std::vector<std::string>{"someone's notes", "the last line, without its newline"}));
}

TEST(AnalyticsReporter, AFailedEventIsTriedAgainAndLaterEventsWaitBehindIt) {
  // The reporter owns the delivery; the raw pointer is kept only to read the attempts and is valid
  // as long as the reporter lives.
  auto* delivery = new ScriptedDelivery({{DeliveryResult::Retry, "HTTP 503"}, {DeliveryResult::Retry, "timeout"}});
  AnalyticsReporter reporter(engine::openMemoryAnalyticsOutbox(), std::unique_ptr<ScriptedDelivery>(delivery),
                             kQuickRetries);
  const LogCapture log;
  reporter.reportEvent("level_start", {{"level", 1}});
  reporter.reportEvent("level_start", {{"level", 2}});
  // The reporter makes up the ids itself, so they are read here, before the flush, while both
  // events are still in the outbox.
  const auto ids = idsOf(reporter.outbox().events());
  reporter.flush();

  ASSERT_TRUE(pollUntil(reporter, [&] { return reporter.outbox().events().empty(); }));
  // Two scripted failures and a success make three attempts for the first event; the second
  // follows only then, and needs one.
  EXPECT_EQ(delivery->attempts(), (std::vector<std::string>{ids[0], ids[0], ids[0], ids[1]}));
  // One line when the failures begin, one when they end; none per attempt.
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("cannot deliver to the test (HTTP 503)"),
                                              testing::HasSubstr("again after 2 failed attempts")));
}

TEST(AnalyticsReporter, AFailingEventWaitsOutItsBackOffEvenWhenFlushedAgain) {
  auto* delivery = new ScriptedDelivery({{DeliveryResult::Retry, "connection refused"}});
  AnalyticsReporter reporter(engine::openMemoryAnalyticsOutbox(), std::unique_ptr<ScriptedDelivery>(delivery),
                             kNoRetryDuringTheTest);
  const LogCapture log;
  reporter.reportEvent("level_start", {{"level", 1}});
  reporter.flush();
  // Waits until the failure has been recorded, so the loop below is sure to run inside the
  // back-off of an hour.
  ASSERT_TRUE(pollUntil(reporter, [&] { return reporter.outbox().events().at(0).attempts == 1; }));

  // Each round offers a new event and a new flush, and the short sleep gives a worker time to act
  // on them. Neither may shorten the wait or let a later event overtake.
  for (int frame = 0; frame < 50; ++frame) {
    reporter.reportEvent("level_start", {{"level", 2 + frame}});
    reporter.flush();
    std::this_thread::sleep_for(100us);
  }

  EXPECT_EQ(delivery->attempts().size(), 1u);
  const auto events = reporter.outbox().events();
  // The first event plus the 50 from the loop.
  ASSERT_EQ(events.size(), 51u) << "nothing is dropped while the endpoint is down";
  EXPECT_EQ(events[0].lastError, "connection refused");
}

TEST(AnalyticsReporter, ARefusedEventStaysInTheOutboxAndTheNextOneGoesOn) {
  auto* delivery = new ScriptedDelivery({{DeliveryResult::Rejected, "HTTP 400: unknown event"}});
  AnalyticsReporter reporter(engine::openMemoryAnalyticsOutbox(), std::unique_ptr<ScriptedDelivery>(delivery),
                             kQuickRetries);
  const LogCapture log;
  reporter.reportEvent("level_start", {{"level", 1}});
  reporter.reportEvent("level_start", {{"level", 2}});
  reporter.flush();

  // The outbox does not empty here, because the refused event stays. One event left and nothing
  // under way means that the second has been delivered and removed.
  ASSERT_TRUE(pollUntil(reporter, [&] { return reporter.outbox().events().size() == 1 && !reporter.delivering(); }));
  for (int frame = 0; frame < 50; ++frame) {
    reporter.flush();
    std::this_thread::sleep_for(100us);
  }

  const auto events = reporter.outbox().events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].state, EventState::Rejected);
  EXPECT_EQ(events[0].lastError, "HTTP 400: unknown event");
  // Two attempts are one for each event, so the 50 extra flushes sent nothing again.
  EXPECT_EQ(delivery->attempts().size(), 2u) << "refused once, never resent";
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(AnalyticsReporter, ADeliveredEventTheOutboxCouldNotRemoveIsNotSentAgain) {
  auto* delivery = new ScriptedDelivery();
  AnalyticsReporter reporter(std::make_unique<StickyOutbox>(), std::unique_ptr<ScriptedDelivery>(delivery),
                             kQuickRetries);
  reporter.reportEvent("level_start", {{"level", 1}});
  reporter.flush();
  // An empty outbox cannot serve as the signal, as nothing is ever removed. The attempt is
  // recorded before its answer is taken in, so the test also waits until no delivery is under way.
  ASSERT_TRUE(pollUntil(reporter, [&] { return delivery->attempts().size() == 1 && !reporter.delivering(); }));
  reporter.reportEvent("level_start", {{"level", 2}});
  reporter.flush();
  ASSERT_TRUE(pollUntil(reporter, [&] { return delivery->attempts().size() == 2 && !reporter.delivering(); }));
  for (int frame = 0; frame < 20; ++frame) reporter.flush();

  // Both events are still in the outbox, and the attempts must list each of them once in the same
  // order.
  EXPECT_EQ(delivery->attempts(), idsOf(reporter.outbox().events()));
}

TEST(AnalyticsReporter, WithoutAWorkerEachPollDeliversOneDueEventInOrderOnTheGameThread) {
  auto* delivery = new ScriptedDelivery({{DeliveryResult::Retry, "offline"}});
  AnalyticsReporter reporter(engine::openMemoryAnalyticsOutbox(), std::unique_ptr<ScriptedDelivery>(delivery),
                             kWithoutWorker);
  const LogCapture log;
  reporter.reportEvent("level_start", {{"level", 1}});
  reporter.reportEvent("level_start", {{"level", 2}});
  const auto ids = idsOf(reporter.outbox().events());
  reporter.poll();
  EXPECT_TRUE(delivery->attempts().empty()) << "nothing goes before a flush";

  // The flush polls by itself, and without a worker the delivery runs inside that call, so the
  // attempt can be checked at once with no waiting.
  reporter.flush();
  EXPECT_EQ(delivery->attempts(), (std::vector<std::string>{ids[0]})) << "the flush's poll tried the first";
  std::this_thread::sleep_for(10ms);  // past the back-off
  // The retry succeeds and its event is removed within this one poll, but the second event has to
  // wait for the next: one delivery per poll keeps the work done in a frame small.
  reporter.poll();
  EXPECT_EQ(delivery->attempts(), (std::vector<std::string>{ids[0], ids[0]}));
  EXPECT_EQ(idsOf(reporter.outbox().events()), (std::vector<std::string>{ids[1]}));
  reporter.poll();

  EXPECT_EQ(delivery->attempts(), (std::vector<std::string>{ids[0], ids[0], ids[1]}));
  EXPECT_TRUE(reporter.outbox().events().empty());
  EXPECT_FALSE(reporter.delivering());
  EXPECT_THAT(delivery->threads(), testing::Each(std::this_thread::get_id()));
}

TEST(AnalyticsReporter, WithoutAWorkerAnEventWaitsForItsLateAnswerBeforeTheNextGoes) {
  auto* delivery = new LaterDelivery();
  AnalyticsReporter reporter(engine::openMemoryAnalyticsOutbox(), std::unique_ptr<LaterDelivery>(delivery),
                             kWithoutWorker);
  reporter.reportEvent("level_start", {{"level", 1}});
  reporter.reportEvent("level_start", {{"level", 2}});
  const auto ids = idsOf(reporter.outbox().events());
  reporter.flush();
  // With the first answer outstanding, further polls must not start the second event.
  for (int frame = 0; frame < 5; ++frame) reporter.poll();
  EXPECT_EQ(delivery->started, (std::vector<std::string>{ids[0]})) << "one event at a time";
  EXPECT_TRUE(reporter.delivering());

  // The callback only leaves its result behind. Both events are still stored until the next poll
  // removes the first and starts the second.
  delivery->answer({DeliveryResult::Delivered, ""});
  EXPECT_EQ(reporter.outbox().events().size(), 2u) << "the answer is taken in by a poll, on the game's thread";
  reporter.poll();
  EXPECT_EQ(idsOf(reporter.outbox().events()), (std::vector<std::string>{ids[1]}));
  EXPECT_EQ(delivery->started, ids) << "the same poll started the next";

  delivery->answer({DeliveryResult::Retry, "no answer"});
  reporter.poll();
  EXPECT_EQ(reporter.outbox().events().at(0).attempts, 1) << "a failed attempt is counted";
  // The event is back to waiting and not yet due in the poll that took the failure in, so nothing
  // is under way.
  EXPECT_FALSE(reporter.delivering());
}

TEST(AnalyticsReporter, WithoutAWorkerClosingDropsTheAnswerStillToComeAndKeepsItsEvent) {
  TempFolder folder;
  auto* delivery = new LaterDelivery();
  // Copied before closing, because the delivery is destroyed with its reporter and must not be
  // touched through the raw pointer afterwards; the id below is copied for the same reason.
  const std::shared_ptr<bool> cancelled = delivery->cancelled;
  // Were closing to wait for the answer, as it may with a worker, this test would wait an hour.
  engine::ReporterOptions options = kWithoutWorker;
  options.shutdownGrace = std::chrono::hours(1);
  auto reporter = std::make_unique<AnalyticsReporter>(engine::openSqliteAnalyticsOutbox(folder.path()),
                                                      std::unique_ptr<LaterDelivery>(delivery), options);
  reporter->reportEvent("level_start", {{"level", 1}});
  reporter->flush();
  ASSERT_EQ(delivery->started.size(), 1u);
  const std::string id = delivery->started[0];
  // Closing runs on another thread so that its duration can be limited. The future's destructor
  // waits for that thread, so the timeout reports a stuck closing but does not end it.
  auto closing = std::async(std::launch::async, [&reporter] { reporter.reset(); });
  ASSERT_EQ(closing.wait_for(20s), std::future_status::ready) << "closing waited for an answer";

  EXPECT_TRUE(*cancelled) << "an answer coming after the reporter has gone would reach nothing";
  // Opened only after the reporter has closed its own outbox, as the next start of the game would.
  // Pending, not Rejected, is what lets the event be sent then.
  const auto events = engine::openSqliteAnalyticsOutbox(folder.path())->events();
  ASSERT_EQ(events.size(), 1u) << "the event waits for the next start";
  EXPECT_EQ(events[0].id, id);
  EXPECT_EQ(events[0].state, EventState::Pending);
}

}  // namespace
