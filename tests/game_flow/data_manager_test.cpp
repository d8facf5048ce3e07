// DataManager reports the start and the end of a match, each event with its parameters in order and sent
// at once; a scene reload in the middle of a delivery neither loses an event nor sends one twice.
#include "game_flow/data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/analytics/analytics.h"
#include "engine/analytics/analytics_reporter.h"
#include "engine/analytics/analytics_system.h"
#include "engine/curl/analytics_http_delivery.h"
#include "engine/sqlite/sqlite_analytics_outbox.h"
#include "support/local_http_server.h"
#include "support/test_world.h"

namespace {

using engine::AnalyticsParameters;
using game_flow::DataManager;
using namespace std::chrono_literals;

// What the reporter was asked, in order: "report <name>" with its parameters, or "flush".
struct Call {
  std::string what;
  AnalyticsParameters parameters;
  // Variants compare equal only when they hold the same alternative, so the number 7 does not
  // match the text "7" here.
  bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it when an EXPECT_EQ on calls fails.
// A start at level 7 prints as: report level_start level=7.
void PrintTo(const Call& call, std::ostream* out) {
  *out << call.what;
  for (const auto& [name, value] : call.parameters) {
    *out << " " << name << "=";
    // Text is printed in quotes and numbers without, so a value of the wrong type can be told
    // apart in a failure message. Whatever is not an int must be a string, or std::get throws.
    if (const int* number = std::get_if<int>(&value))
      *out << *number;
    else
      *out << '"' << std::get<std::string>(value) << '"';
  }
}

// Writes into a list owned by the test, because the recorder itself is handed over to
// installAnalytics. The list has to outlive the installed recorder.
class RecordingAnalytics final : public engine::Analytics {
 public:
  explicit RecordingAnalytics(std::vector<Call>& calls) : calls_(calls) {}
  void reportEvent(const std::string& name, AnalyticsParameters parameters) override {
    calls_.push_back({"report " + name, std::move(parameters)});
  }
  void flush() override { calls_.push_back({"flush", {}}); }

 private:
  std::vector<Call>& calls_;
};

class DataManagerTest : public testing_support::WorldTest {
 protected:
  DataManagerTest() {
    // The builder is only stored here; it runs when a test loads the scene, and a reload makes a
    // new DataManager through it.
    world.setSceneBuilder([](engine::World& w) { w.createObject("DataManager").addComponent<DataManager>(); });
  }
  // Runs even when an ASSERT has left the test early, so the next test does not start with this
  // one's analytics installed.
  ~DataManagerTest() override { engine::installAnalytics(nullptr); }

  // Looks the component up at every call, since a reload replaces it and a kept reference would go
  // stale. The scene must be loaded first, because the result is dereferenced unchecked.
  DataManager& dataManager() { return *world.findObjectOfType<DataManager>(); }
};

TEST_F(DataManagerTest, EachEventIsReportedWithItsParametersInOrderThenSent) {
  struct Case {
    const char* what;
    std::function<void(DataManager&)> send;
    std::vector<Call> expected;
  };
  const std::vector<Case> cases = {
      {"a match starts at level 7",
       [](DataManager& d) { d.SendStartData(7); },
       {{"report level_start", {{"level", 7}}}, {"flush", {}}}},
      {"a win at level 7 after 63 s",
       [](DataManager& d) { d.SendEndtData(7, "win", 63, 58); },
       {{"report level_finish", {{"level", 7}, {"result", "win"}, {"time", 63}, {"progress", 58}}}, {"flush", {}}}},
      {"a loss at level 12 after 90 s",
       [](DataManager& d) { d.SendEndtData(12, "lose", 90, 31); },
       {{"report level_finish", {{"level", 12}, {"result", "lose"}, {"time", 90}, {"progress", 31}}}, {"flush", {}}}},
  };
  world.loadScene();
  for (const Case& c : cases) {
    // A fresh list and recorder for each case, so the comparison sees that case's calls and
    // nothing from the one before.
    std::vector<Call> calls;
    engine::installAnalytics(std::make_unique<RecordingAnalytics>(calls));
    c.send(dataManager());
    // The values' types are part of the event: "result" is text, the others are whole numbers.
    EXPECT_EQ(calls, c.expected) << c.what;
    // The recorder refers to the local list, so it is uninstalled before the list goes out of
    // scope.
    engine::installAnalytics(nullptr);
  }
}

// Puts the real reporter behind DataManager, with an outbox in memory and delivery over HTTP to a
// local server, so a test can hold back the answer and look at what was actually sent.
class DataManagerReload : public DataManagerTest {
 protected:
  DataManagerReload() {
    server.serve("/events", 200, "thanks");
    auto reporter = std::make_unique<engine::AnalyticsReporter>(
        engine::openMemoryAnalyticsOutbox(), engine::makeHttpAnalyticsDelivery(server.url("/events"), ""),
        engine::ReporterOptions{{1ms, 4ms}, 1500ms});
    // Ownership moves to installAnalytics in the next statement, so the plain pointer is taken
    // first. It is valid while that reporter stays installed.
    sender = reporter.get();
    engine::installAnalytics(std::move(reporter));
    engine::installAnalyticsSystem(world);
  }

  // Runs frames (the reporter is polled in each) until the condition holds; false after 20 s.
  bool runFramesUntil(const std::function<bool()>& condition) {
    // The limit is in real time, because the HTTP exchange does not advance with the world's
    // frames. The steady clock ignores changes to the system time.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      runFrames(1);
      // Gives the exchange real time to progress; otherwise the loop would only burn through
      // frames.
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  test_support::LocalHttpServer server;
  engine::AnalyticsReporter* sender = nullptr;
};

TEST_F(DataManagerReload, AReloadDuringADeliveryLosesNothingAndSendsNothingTwice) {
  world.loadScene();
  // From here the server records requests but keeps its answers back, which holds the first
  // delivery open across the reload.
  server.holdReplies();
  const engine::InstanceId firstScene = dataManager().instanceId();
  dataManager().SendStartData(3);
  ASSERT_TRUE(runFramesUntil([&] { return server.requests().size() == 1; }));

  world.reloadScene();  // Retry: the scene is rebuilt while the first event's answer is still out
  runFrames(1);
  // Proves that the scene was really rebuilt; with the old component still there, the rest would
  // not test a reload.
  ASSERT_NE(dataManager().instanceId(), firstScene);
  // The same level as before, so the two events differ in nothing but their ids and a mix-up
  // cannot be explained by the parameters.
  dataManager().SendStartData(3);
  runFrames(10);
  EXPECT_EQ(server.requests().size(), 1u) << "the second event waits for the first one's answer";

  server.releaseReplies();
  // An empty outbox means both events are done with. The requests are copied after that, so a
  // repeated delivery of the first event would show up as a third one.
  ASSERT_TRUE(runFramesUntil([&] { return sender->outbox().events().empty(); }));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  const auto first = nlohmann::json::parse(requests[0].body);
  const auto second = nlohmann::json::parse(requests[1].body);
  EXPECT_NE(first["id"], second["id"]) << "two starts, two events";
  for (const auto& event : {first, second}) {
    EXPECT_EQ(event["name"], "level_start");
    // Compares the whole object, so an additional parameter fails as well as a wrong level.
    EXPECT_EQ(event["parameters"], nlohmann::json({{"level", 3}}));
  }
  EXPECT_EQ(requests[0].headers.count("authorization"), 0u) << "no token configured";
}

}  // namespace
