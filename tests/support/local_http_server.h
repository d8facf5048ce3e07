// A small HTTP/1.1 server on 127.0.0.1 for tests: it serves the files and endpoints a test sets up and
// records every request the game sends, so fetching and reporting are tested without a network.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

struct HttpReply {
  int status = 200;
  std::string body;
  // Sent besides Content-Length and Connection, e.g. {"Location", url} for a redirect.
  std::vector<std::pair<std::string, std::string>> headers;
};

struct RecordedRequest {
  std::string method;
  std::string path;   // the request target up to any '?'
  std::string query;  // after the '?', empty when there is none
  // Names lower-cased, values trimmed; a repeated header keeps its last value.
  std::map<std::string, std::string> headers;
  std::string body;
};

// One connection at a time, one request per connection ("Connection: close"). Requests carry their
// body by Content-Length (up to 4 MiB; chunked bodies get 411); a client that stalls is dropped after
// two seconds. Well-formed requests are recorded before they are answered.
class LocalHttpServer {
 public:
  // Listens on an ephemeral port and serves on its own thread until destroyed; throws std::runtime_error
  // when it cannot listen.
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by path, which starts with '/'.
  std::string url(const std::string& path) const;

  // What every request for path gets, whatever its method; a path not set gets 404.
  void serve(const std::string& path, HttpReply reply);
  void serve(const std::string& path, int status, std::string body);
  // The next count requests, whatever their path, get status with a short text body (a flaky server).
  void failNext(int count, int status);
  // While held, requests are read and recorded but not answered (a server that hangs); release answers
  // the one waiting.
  void holdReplies();
  void releaseReplies();
  // Every reply from now on is sent this long after its request arrived (a slow server).
  void delayReplies(std::chrono::milliseconds delay);

  std::vector<RecordedRequest> requests() const;

 private:
  void run();
  void handle(int connection);
  HttpReply replyFor(const RecordedRequest& request);

  int listener_ = -1;
  // The destructor writes to wakeWrite_ to end the server thread's wait for a connection or for bytes.
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, HttpReply> routes_;
  std::vector<RecordedRequest> requests_;
  int failuresLeft_ = 0;
  int failureStatus_ = 500;
  bool holding_ = false;
  std::chrono::milliseconds delay_{0};
  bool stopping_ = false;

  std::thread thread_;
};

}  // namespace test_support
