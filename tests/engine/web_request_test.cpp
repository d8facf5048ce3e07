// Fetching game text by URL through the libcurl client: what arrives from an asset server or a file://
// folder, which fetches count as failed, and that closing the game never leaves a fetch hanging.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/curl/curl_web_client.h"
#include "engine/files.h"
#include "support/local_http_server.h"

namespace {

using test_support::LocalHttpServer;
using ::testing::HasSubstr;

// Polls the way a loading screen does each frame, but gives up rather than hang the test run.
bool waitUntil(const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A level file big enough to arrive in many pieces, each line different so a lost or repeated piece shows.
std::string largeLevelText() {
  std::string text = "{\"planks\": [\n";
  for (int i = 0; i < 20000; ++i) text += "  {\"index\": " + std::to_string(i) + ", \"tilt\": \"\xC2\xB0\"},\n";
  return text + "]}\n";
}

class WebRequestTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Fetches url and waits for the outcome; a fetch that never ends fails the test.
  std::shared_ptr<engine::WebRequest> fetch(const std::string& url) {
    auto request = client->get(url);
    EXPECT_TRUE(waitUntil([&] { return request->isDone(); })) << "still fetching " << url;
    return request;
  }

  std::string fileUrl(const std::string& name, const std::string* contents) {
    std::filesystem::create_directories(folder_);
    const auto path = folder_ / name;
    if (contents) std::ofstream(path, std::ios::binary) << *contents;
    return "file://" + path.string();
  }

  LocalHttpServer server;
  std::unique_ptr<engine::WebClient> client = engine::makeCurlWebClient();

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("seesaw_web_request_" + std::to_string(getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// libcurl would open the pipe and wait for a writer, holding a worker, and closing the game with it.
TEST_F(WebRequestTest, AFileUrlToAPipeFailsInsteadOfHoldingTheDownload) {
  const std::string url = fileUrl("Level1.json", nullptr);
  const std::string pipe = url.substr(std::string("file://").size());
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto request = client->get(url);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const bool done = request->isDone();
  // A worker stuck on the pipe is let go, so a failure here cannot hang the test run.
  if (!done) {
    if (const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
  }
  ASSERT_TRUE(done) << "the fetch waits on the pipe";
  EXPECT_THAT(request->error(), HasSubstr("not a regular file"));
  EXPECT_THAT(request->error(), HasSubstr(url));
}

TEST_F(WebRequestTest, LevelFileServedOverHttpArrivesWhole) {
  const std::string level = largeLevelText();
  server.serve("/assets/levels/level_01.json", 200, level);

  const auto request = fetch(server.url("/assets/levels/level_01.json"));

  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), level);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/assets/levels/level_01.json");
}

TEST_F(WebRequestTest, LevelFileFromFileUrlArrivesWhole) {
  const std::string level = largeLevelText();

  const auto request = fetch(fileUrl("level_01.json", &level));

  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), level);
}

TEST_F(WebRequestTest, MovedFileIsFollowedToItsNewAddress) {
  server.serve("/assets/old/level_01.json", {302, "", {{"Location", server.url("/assets/levels/level_01.json")}}});
  server.serve("/assets/levels/level_01.json", 200, "{\"planks\": []}");

  const auto request = fetch(server.url("/assets/old/level_01.json"));

  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "{\"planks\": []}");
}

TEST_F(WebRequestTest, FetchesThatDoNotDeliverTheFileFail) {
  server.serve("/assets/broken.json", 500, "the asset server crashed");
  std::string refusedUrl;
  {
    const LocalHttpServer closedServer;
    refusedUrl = closedServer.url("/assets/levels/level_01.json");
  }
  struct Case {
    const char* what;
    std::string url;
    const char* errorMentions;
  };
  const std::vector<Case> cases = {
      {"path the server does not have", server.url("/assets/levels/missing.json"), "HTTP 404"},
      {"server error", server.url("/assets/broken.json"), "HTTP 500"},
      {"nothing listening on the port", refusedUrl, "could not fetch"},
      {"missing file", fileUrl("missing.json", nullptr), "could not fetch"},
      {"scheme other than http, https or file", "dict://127.0.0.1:" + std::to_string(server.port()) + "/level",
       "could not fetch"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto request = fetch(c.url);
    EXPECT_THAT(request->error(), HasSubstr(c.errorMentions));
    EXPECT_THAT(request->error(), HasSubstr(c.url));
  }
  // Only the two HTTP fetches reached the server; the other scheme was refused before connecting.
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(WebRequestTest, FailedFetchDoesNotSpoilTheNextOne) {
  server.serve("/assets/levels/level_01.json", 200, "{\"planks\": []}");
  server.failNext(1, 503);

  const auto failed = fetch(server.url("/assets/levels/level_01.json"));
  const auto retried = fetch(server.url("/assets/levels/level_01.json"));

  EXPECT_THAT(failed->error(), HasSubstr("HTTP 503"));
  EXPECT_EQ(retried->error(), "");
  EXPECT_EQ(retried->text(), "{\"planks\": []}");
}

TEST_F(WebRequestTest, ClosingTheClientEndsEveryUnfinishedFetchWithAnError) {
  server.serve("/assets/levels/level_01.json", 200, "{\"planks\": []}");
  server.holdReplies();
  // More fetches than the client has workers, so some are still queued when it closes.
  std::vector<std::shared_ptr<engine::WebRequest>> requests;
  for (int i = 0; i < 8; ++i) requests.push_back(client->get(server.url("/assets/levels/level_01.json")));
  ASSERT_TRUE(waitUntil([&] { return !server.requests().empty(); }));

  client.reset();

  for (const auto& request : requests) {
    ASSERT_TRUE(request->isDone());
    EXPECT_THAT(request->error(), HasSubstr("cancelled"));
  }
}

TEST_F(WebRequestTest, FetchTextGoesThroughTheInstalledClient) {
  server.serve("/assets/levels/level_01.json", 200, "{\"planks\": []}");
  engine::installWebClient(std::move(client));

  const auto request = engine::fetchText(server.url("/assets/levels/level_01.json"));
  const bool done = waitUntil([&] { return request->isDone(); });
  engine::installWebClient(nullptr);

  ASSERT_TRUE(done);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "{\"planks\": []}");
}

}  // namespace
