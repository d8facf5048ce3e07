// Analytics events POSTed to an endpoint: a flaky, refusing, hanging or closed endpoint loses no event,
// every event arrives once and in order when it comes back, and the access token reaches the server
// but never the log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/analytics_endpoint.h"
#include "engine/analytics/analytics_reporter.h"
#include "engine/curl/analytics_http_delivery.h"
#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "settings_test_support.h"
#include "support/local_http_server.h"

namespace {

using engine::AnalyticsReporter;
using engine::EventState;
using engine::StoredEvent;
using settings_test::LogCapture;
using settings_test::TempFolder;
using test_support::LocalHttpServer;
using test_support::RecordedRequest;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

// reporter() passes this to each delivery, the server checks expect it in the authorization
// header, and expectTokenNeverLogged() searches the log for it. All three must use the same
// constant to mean anything.
constexpr const char* kToken = "tok-7f3a9c-do-not-log";

// Takes the place of the game's frames by polling the reporter until the condition holds. The
// condition is tested before the deadline, so success on the last round still counts, and false
// means about 20 seconds went by. Conditions run after each poll and must not change the outbox.
bool pollUntil(AnalyticsReporter& reporter, const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    reporter.poll();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(1ms);
  }
}

std::vector<std::string> idsOf(const std::vector<StoredEvent>& events) {
  std::vector<std::string> ids;
  for (const StoredEvent& event : events) ids.push_back(event.id);
  return ids;
}

// The ids come from the bodies as the server received them. A body that is not JSON or has no id
// throws, which fails the test instead of shortening the list.
std::vector<std::string> idsOf(const std::vector<RecordedRequest>& requests) {
  std::vector<std::string> ids;
  for (const RecordedRequest& request : requests) ids.push_back(nlohmann::json::parse(request.body).at("id"));
  return ids;
}

class AnalyticsHttp : public testing::Test {
 protected:
  AnalyticsHttp() { server.serve("/events", 200, "thanks"); }

  // The reporter takes over the outbox. Two reporters opened one after the other on the same
  // folder stand for two runs of the game, while a memory outbox serves tests with a single run.
  std::unique_ptr<AnalyticsReporter> reporter(std::unique_ptr<engine::AnalyticsOutbox> outbox, const std::string& url,
                                              engine::HttpDeliveryTimeouts timeouts = {},
                                              std::chrono::milliseconds shutdownGrace = 1500ms) {
    // Retries after a millisecond or so, so no test sleeps through a real back-off.
    const engine::ReporterOptions options{{1ms, 4ms}, shutdownGrace};
    return std::make_unique<AnalyticsReporter>(std::move(outbox),
                                               engine::makeHttpAnalyticsDelivery(url, kToken, timeouts), options);
  }

  // Reports level_start for each level and flushes; returns the new events' ids in order.
  static std::vector<std::string> reportLevels(AnalyticsReporter& sender, std::vector<int> levels) {
    const auto before = sender.outbox().events().size();
    for (int level : levels) sender.reportEvent("level_start", {{"level", level}});
    sender.flush();
    auto ids = idsOf(sender.outbox().events());
    // Events already waiting are still at the front, since nothing here polls between the count
    // and this read. With 2 waiting and 3 reported, the first 2 of 5 ids are dropped.
    ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(before));
    return ids;
  }

  void expectTokenNeverLogged() const {
    for (const std::string& line : log.lines) EXPECT_THAT(line, Not(HasSubstr(kToken)));
  }

  // Reporters are locals of the test bodies, so they close while the log capture, the server and
  // the folder still exist. Making a reporter a member would bring the order of these fields into
  // play.
  LogCapture log;
  LocalHttpServer server;
  TempFolder folder;
};

TEST_F(AnalyticsHttp, AServerFailingThreeTimesGetsEveryEventOnceInOrder) {
  server.failNext(3, 500);
  auto sender = reporter(engine::openMemoryAnalyticsOutbox(), server.url("/events"));
  const auto ids = reportLevels(*sender, {1, 2, 3});

  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().empty(); }));

  const auto requests = server.requests();
  // Three failures and three accepted events make six requests, with ids in the order 1, 1, 1, 1,
  // 2, 3. The check stops the test on failure because the ranges and requests[5] below rely on
  // that size.
  ASSERT_EQ(requests.size(), 6u);
  const auto sent = idsOf(requests);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3), std::vector<std::string>(3, ids[0]))
      << "the first event is retried, nothing overtakes it";
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 3, sent.end()), ids) << "accepted once each, in order";
  for (const RecordedRequest& request : requests) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/events");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    EXPECT_EQ(request.headers.at("authorization"), std::string("Bearer ") + kToken);
    const auto body = nlohmann::json::parse(request.body);
    // The header repeats the body's id, so a server can recognise a repeat without reading the
    // body.
    EXPECT_EQ(request.headers.at("idempotency-key"), body["id"]);
    EXPECT_EQ(body["name"], "level_start");
    EXPECT_TRUE(body.contains("timestamp"));
  }
  EXPECT_EQ(nlohmann::json::parse(requests[5].body)["parameters"], nlohmann::json({{"level", 3}}));
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("HTTP 500")));
  expectTokenNeverLogged();
}

TEST_F(AnalyticsHttp, EventsKeptWhileTheEndpointRefusedConnectionsArriveAtTheNextStart) {
  std::string deadUrl;
  {
    // This server exists only to obtain a URL. It is gone at the end of the block, so connections
    // to that address are refused.
    const LocalHttpServer closed;
    deadUrl = closed.url("/events?key=query-secret");
  }
  std::vector<std::string> ids;
  {
    // The inner block closes this reporter and its outbox before the same folder is opened again
    // below.
    auto offline = reporter(engine::openSqliteAnalyticsOutbox(folder.path()), deadUrl);
    ids = reportLevels(*offline, {4, 5});
    // Waiting for three attempts shows that the reporter keeps trying the first event, and makes
    // the later event's count of 0 meaningful.
    ASSERT_TRUE(pollUntil(*offline, [&] { return offline->outbox().events().at(0).attempts >= 3; }));
    const auto events = offline->outbox().events();
    EXPECT_THAT(events[0].lastError, HasSubstr("connect"));
    EXPECT_EQ(events[1].attempts, 0) << "the later event waits behind the first";
  }
  // The URL itself can carry a key in its query, so failed attempts must not write it to the log.
  for (const std::string& line : log.lines) EXPECT_THAT(line, Not(HasSubstr("query-secret")));

  auto online = reporter(engine::openSqliteAnalyticsOutbox(folder.path()), server.url("/events"));
  ASSERT_TRUE(pollUntil(*online, [&] { return online->outbox().events().empty(); }));
  // The refused attempts never reached this server, so each event is seen exactly once, in the
  // order it was reported in the earlier run.
  EXPECT_EQ(idsOf(server.requests()), ids);
  expectTokenNeverLogged();
}

struct StatusCase {
  int status;
  bool retried;  // else refused for good
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << "HTTP " << c.status; }

class AnalyticsHttpStatus : public AnalyticsHttp, public testing::WithParamInterface<StatusCase> {};

TEST_P(AnalyticsHttpStatus, DecidesBetweenTryingAgainAndKeepingTheEventAside) {
  const StatusCase c = GetParam();
  // Only the first request gets the status under test. The next would get the fixture's normal
  // 200, so a retry ends in success.
  server.failNext(1, c.status);
  auto sender = reporter(engine::openMemoryAnalyticsOutbox(), server.url("/events"));
  const auto ids = reportLevels(*sender, {6});

  if (c.retried) {
    ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().empty(); }));
    EXPECT_EQ(idsOf(server.requests()), std::vector<std::string>(2, ids[0]));
    return;
  }
  // A refused event changes state but stays in the outbox. If it were removed, at(0) would throw
  // and fail the test.
  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().at(0).state == EventState::Rejected; }));
  // Frames go by and the game keeps flushing: a refused event is not sent again.
  for (int frame = 0; frame < 50; ++frame) {
    sender->flush();
    // Fifty rounds last at least 10 ms, longer than the retry delays of a few milliseconds set in
    // reporter(), so a wrongly planned resend has time to show.
    std::this_thread::sleep_for(200us);
  }
  EXPECT_EQ(server.requests().size(), 1u);
  const auto events = sender->outbox().events();
  ASSERT_EQ(events.size(), 1u) << "kept, so nothing is lost";
  EXPECT_THAT(events[0].lastError, HasSubstr("HTTP " + std::to_string(c.status)));
  // Exactly one line is allowed, so neither the flushes nor a second notice may add to the log.
  EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("refused event " + ids[0])));
}

// Server errors, 408, 429 and the redirect 302 count as passing trouble and are retried. The other
// 4xx codes here would fail the same way again, so the event is set aside.
INSTANTIATE_TEST_SUITE_P(Statuses, AnalyticsHttpStatus,
                         testing::Values(StatusCase{500, true}, StatusCase{503, true}, StatusCase{429, true},
                                         StatusCase{408, true}, StatusCase{302, true}, StatusCase{400, false},
                                         StatusCase{401, false}, StatusCase{404, false}, StatusCase{413, false}),
                         [](const testing::TestParamInfo<StatusCase>& info) {
                           return "Http" + std::to_string(info.param.status);
                         });

TEST_F(AnalyticsHttp, ARequestThatTimedOutIsSentAgainUnderTheSameId) {
  // The server takes the request but holds its answer, so the sender cannot know whether the event
  // was accepted.
  server.holdReplies();
  auto sender = reporter(engine::openMemoryAnalyticsOutbox(), server.url("/events"), {1000ms, 200ms});
  const auto ids = reportLevels(*sender, {7});
  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().at(0).attempts >= 1; }));
  EXPECT_THAT(sender->outbox().events()[0].lastError, HasSubstr("timed out"));

  server.releaseReplies();
  ASSERT_TRUE(pollUntil(*sender, [&] { return sender->outbox().events().empty(); }));
  const auto sent = idsOf(server.requests());
  // More than one attempt may time out before the replies are released, so the number of requests
  // depends on timing and only a minimum is fixed.
  EXPECT_GE(sent.size(), 2u);
  EXPECT_EQ(sent, std::vector<std::string>(sent.size(), ids[0])) << "the server can tell the repeats apart";
}

TEST_F(AnalyticsHttp, ClosingTheGameMidDeliveryKeepsTheEventForTheNextStart) {
  server.holdReplies();
  std::vector<std::string> ids;
  {
    // A shutdown grace of 0ms leaves the closing reporter no time to wait for the held reply.
    auto closing = reporter(engine::openSqliteAnalyticsOutbox(folder.path()), server.url("/events"), {}, 0ms);
    ids = reportLevels(*closing, {8, 9});
    // Waits until the server has the first request, so that the close really falls in the middle
    // of a delivery.
    ASSERT_TRUE(pollUntil(*closing, [&] { return server.requests().size() == 1; }));
  }
  // Released only after the first reporter is gone, so the late answer cannot mark the event as
  // delivered.
  server.releaseReplies();

  auto nextStart = reporter(engine::openSqliteAnalyticsOutbox(folder.path()), server.url("/events"));
  // Read before the first poll, so this shows what the earlier run left behind and not what the
  // new one has done.
  EXPECT_EQ(idsOf(nextStart->outbox().events()), ids) << "both wait in the outbox";
  ASSERT_TRUE(pollUntil(*nextStart, [&] { return nextStart->outbox().events().empty(); }));
  // The abandoned request may have reached the server; its repeat carries the same id.
  EXPECT_EQ(idsOf(server.requests()), (std::vector<std::string>{ids[0], ids[0], ids[1]}));
}

class AnalyticsEndpointSetting : public testing::Test {
 protected:
  // The environment belongs to the whole process. Clearing it before and after keeps values set
  // outside, or by one test, from reaching another.
  AnalyticsEndpointSetting() { clear(); }
  ~AnalyticsEndpointSetting() override { clear(); }
  static void clear() {
    unsetenv("SEESAW_ANALYTICS_URL");
    unsetenv("SEESAW_ANALYTICS_TOKEN");
  }
};

TEST_F(AnalyticsEndpointSetting, TheFlagWinsOverTheEnvironmentAndEmptyCountsAsUnset) {
  struct Case {
    std::optional<std::string> flag;
    // Null means the variable is removed, which takes a different branch below from setting it to
    // some text.
    const char* env;
    std::optional<std::string> url;
  };
  for (const Case& c : {Case{std::nullopt, nullptr, std::nullopt}, Case{std::nullopt, "", std::nullopt},
                        Case{std::string(""), "", std::nullopt}, Case{std::nullopt, "http://env/e", "http://env/e"},
                        Case{std::string(""), "http://env/e", "http://env/e"},
                        Case{std::string("http://flag/e"), "http://env/e", "http://flag/e"}}) {
    if (c.env)
      setenv("SEESAW_ANALYTICS_URL", c.env, 1);
    else
      unsetenv("SEESAW_ANALYTICS_URL");
    const auto endpoint = engine::analyticsEndpoint(c.flag);
    // A missing endpoint is turned into a missing url, so both outcomes can be compared with one
    // expected value.
    EXPECT_EQ(endpoint ? std::optional(endpoint->url) : std::nullopt, c.url)
        << "flag " << c.flag.value_or("(none)") << ", env " << (c.env ? c.env : "(unset)");
  }
}

TEST_F(AnalyticsEndpointSetting, TheTokenComesFromTheEnvironment) {
  EXPECT_EQ(engine::analyticsEndpoint("http://flag/e")->token, "");
  setenv("SEESAW_ANALYTICS_TOKEN", kToken, 1);
  // The same call now gives the token, so the variable is read on each call and not remembered
  // from the one before.
  EXPECT_EQ(engine::analyticsEndpoint("http://flag/e")->token, kToken);
}

TEST(MaskSecret, HidesEveryOccurrence) {
  // Each match is replaced on its own, so two secrets side by side become six stars and not three.
  EXPECT_EQ(engine::maskSecret("Bearer abc, then abcabc", "abc"), "Bearer ***, then ******");
  EXPECT_EQ(engine::maskSecret("nothing to hide", ""), "nothing to hide");
}

}  // namespace
