// The analytics outbox keeps every event the game reported until it is delivered: across runs, in order,
// with its attempts, and through a damaged or unwritable data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "settings_test_support.h"
#include "store_faults.h"

namespace {

namespace fs = std::filesystem;
using engine::EventState;
using engine::StoredEvent;
using settings_test::LogCapture;
using settings_test::TempFolder;

// Keeps the order of the events, so comparing the result checks the order as well as the contents.
std::vector<std::string> idsOf(const std::vector<StoredEvent>& events) {
  std::vector<std::string> ids;
  for (const StoredEvent& event : events) ids.push_back(event.id);
  return ids;
}

TEST(AnalyticsOutbox, KeepsEventsTheirOrderAndTheirAttemptsAcrossRuns) {
  const TempFolder folder;
  {
    // The inner scope closes this outbox before the folder is opened again, so what the second one
    // finds must have come from the disk.
    auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
    // The sequence number returned here, not the id, names the event in recordFailure, reject and
    // remove.
    const auto first = outbox->add("a", R"({"id":"a"})");
    const auto second = outbox->add("b", R"({"id":"b"})");
    outbox->add("c", R"({"id":"c"})");
    outbox->recordFailure(first, "HTTP 500");
    // Counts as a second attempt and replaces the first error text; only the latest one is kept.
    outbox->recordFailure(first, "connection refused");
    outbox->reject(second, "HTTP 400: bad event");
  }

  auto reopened = engine::openSqliteAnalyticsOutbox(folder.path());
  const auto events = reopened->events();
  ASSERT_EQ(idsOf(events), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(events[0].body, R"({"id":"a"})");
  EXPECT_EQ(events[0].state, EventState::Pending);
  EXPECT_EQ(events[0].attempts, 2);
  EXPECT_EQ(events[0].lastError, "connection refused");
  EXPECT_EQ(events[1].state, EventState::Rejected);
  EXPECT_EQ(events[1].lastError, "HTTP 400: bad event");
  EXPECT_EQ(events[2].attempts, 0);

  // Delivery walks the pending ones in order and passes over the refused one.
  const auto last = reopened->lastSequence();
  // The lower bound is exclusive and the upper one inclusive: 0 starts before the first event, a's
  // own number leads on to c, and c is still found although it is the last.
  const auto next = reopened->nextPending(0, last);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->id, "a");
  const auto after = reopened->nextPending(next->sequence, last);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->id, "c");
  EXPECT_FALSE(reopened->nextPending(after->sequence, last));
}

// Sequence numbers must not start over when the outbox empties. If b received a's old number, it
// would fall within the range already flushed and be sent without a flush of its own.
TEST(AnalyticsOutbox, AnEventReportedAfterTheOutboxEmptiedIsNotTakenForAnEarlierOne) {
  auto outbox = engine::openMemoryAnalyticsOutbox();
  const auto first = outbox->add("a", "{}");
  const auto flushedUpTo = outbox->lastSequence();
  outbox->remove(first);
  EXPECT_EQ(outbox->lastSequence(), 0);

  const auto second = outbox->add("b", "{}");
  EXPECT_GT(second, flushedUpTo);
  EXPECT_FALSE(outbox->nextPending(0, flushedUpTo)) << "the new event waits for its own flush";
}

// The reporter asks for the next pending event every frame and the outbox answers "none" without reading
// the file while nothing changed; any change of the outbox must show in the very next answer.
TEST(AnalyticsOutbox, AnAnswerOfNoneLastsOnlyUntilTheOutboxChanges) {
  const TempFolder folder;
  auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());
  const auto first = outbox->add("a", "{}");
  // Reaches past the first event, so that the second one, added later, still falls inside the
  // range being asked about.
  const auto upTo = first + 5;
  ASSERT_TRUE(outbox->nextPending(0, upTo));
  outbox->reject(first, "HTTP 400");
  EXPECT_FALSE(outbox->nextPending(0, upTo));
  // Asked twice on purpose: the second answer may come from memory and must agree with the first.
  EXPECT_FALSE(outbox->nextPending(0, upTo));

  const auto second = outbox->add("b", "{}");
  ASSERT_LE(second, upTo);
  const auto next = outbox->nextPending(0, upTo);
  ASSERT_TRUE(next) << "an event added after an answer of none is found";
  EXPECT_EQ(next->id, "b");
  outbox->remove(second);
  EXPECT_FALSE(outbox->nextPending(0, upTo));
}

TEST(AnalyticsOutbox, ADamagedFileIsMovedAsideAndAFreshOutboxStarts) {
  const TempFolder folder;
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the outbox opens the file.
  std::ofstream(folder.path() / "analytics.db", std::ios::binary) << "these bytes are not a database";
  const LogCapture log;

  auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());

  EXPECT_GT(outbox->add("a", "{}"), 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("started a fresh one"), std::string::npos) << log.lines[0];
  bool movedAside = false;
  // Only the start of the new name is fixed, so the folder is searched by prefix. The old bytes
  // must survive unchanged under it.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    if (entry.path().filename().string().starts_with("analytics.db.corrupt-")) {
      movedAside = true;
      std::ifstream in(entry.path());
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "these bytes are not a database");
    }
  }
  EXPECT_TRUE(movedAside);
}

TEST(AnalyticsOutbox, AnEventsTableOfAnotherShapeIsMovedAsideAndAFreshOutboxStarts) {
  const TempFolder folder;
  // A sound database this time, but its table has only an id and a body. Its row must not turn up
  // in the fresh outbox.
  store_faults::OtherConnection(folder.path() / "analytics.db")
      .exec("CREATE TABLE events (id TEXT, body TEXT); INSERT INTO events VALUES ('a', '{}')");
  const LogCapture log;

  auto outbox = engine::openSqliteAnalyticsOutbox(folder.path());

  EXPECT_TRUE(outbox->events().empty());
  const auto sequence = outbox->add("b", "{}");
  EXPECT_GT(sequence, 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("another shape"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find("analytics.db.corrupt-"), std::string::npos) << log.lines[0];
}

TEST(AnalyticsOutbox, WithoutAWritableFolderEventsWaitInMemory) {
  const TempFolder folder;
  // A plain file used as a parent folder makes creating the path fail whatever rights the user
  // running the test has.
  std::ofstream(folder.path() / "a-file") << "in the way";
  const LogCapture log;

  auto outbox = engine::openSqliteAnalyticsOutbox(folder.path() / "a-file" / "seesaw-duel");

  // The substitute in memory must work like the real one: it hands out a sequence and finds the
  // event again.
  const auto sequence = outbox->add("a", "{}");
  EXPECT_GT(sequence, 0);
  ASSERT_TRUE(outbox->nextPending(0, sequence));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("wait in memory"), std::string::npos) << log.lines[0];
}

}  // namespace
