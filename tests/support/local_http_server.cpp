// The test HTTP server: accepts on its own thread, reads one bounded request per connection, records it
// and answers from the routes the test set.
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace test_support {
namespace {

// The size is checked before each read and after the search for the blank line, so a head can pass
// this limit by one 16 KiB chunk and still be accepted if that chunk completes it.
constexpr std::size_t kMaxHeadBytes = std::size_t{64} * 1024;
constexpr std::size_t kMaxBodyBytes = std::size_t{4} * 1024 * 1024;
// Long enough for any client under test load, short enough that a stalled one cannot hang a test.
constexpr std::chrono::milliseconds kClientPatience{2000};

constexpr std::pair<int, const char*> kReasonPhrases[] = {
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {204, "No Content"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {408, "Request Timeout"},
    {411, "Length Required"},
    {413, "Content Too Large"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

// A status outside the table still gets a phrase, so a test may serve any number.
const char* reasonPhrase(int status) {
  for (const auto& [code, phrase] : kReasonPhrases) {
    if (code == status) return phrase;
  }
  return "Status";
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
  // can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Content-Length is worked out from the body here, so a route's own headers need not carry it.
std::string responseText(const HttpReply& reply) {
  std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
  for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
  text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  return text + reply.body;
}

// Sends what it can; a client that has gone away or stopped reading is simply left.
void sendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the whole
    // test process.
    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// Reads one client's bytes until its deadline, and gives up at once when the server is told to stop.
class ClientReader {
 public:
  // The deadline is fixed here and covers the head and the body together. A client sending one
  // byte a second is still dropped after two seconds.
  ClientReader(int connection, int wake)
      : connection_(connection), wake_(wake), deadline_(std::chrono::steady_clock::now() + kClientPatience) {}

  // Appends what has arrived; false once the client has closed, stalled past the deadline or the server stops.
  bool readMore(std::string& buffer) {
    for (;;) {
      // Rounding up keeps a remainder of 0.4 ms as a 1 ms wait; rounding down would make it 0 and
      // end the read early.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd watched[2] = {{connection_, POLLIN, 0}, {wake_, POLLIN, 0}};
      const int ready = poll(watched, 2, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      // The wake pipe is looked at before the client's bytes, so stopping wins over pending data.
      // Its byte is left unread, which lets run() see it too.
      if (ready <= 0 || watched[1].revents != 0) return false;
      char chunk[16 * 1024];
      const ssize_t got = recv(connection_, chunk, sizeof chunk, 0);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      buffer.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
  }

 private:
  int connection_;
  int wake_;
  std::chrono::steady_clock::time_point deadline_;
};

// Fills method, path, query and headers from a request head without its closing blank line.
bool parseHead(std::string_view head, RecordedRequest& request) {
  // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
  // "/a?x=1", giving path "/a" and query "x=1".
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view line = head.substr(0, lineEnd);
  const auto firstSpace = line.find(' ');
  const auto lastSpace = line.rfind(' ');
  if (firstSpace == std::string_view::npos || lastSpace == firstSpace) return false;
  if (!line.substr(lastSpace + 1).starts_with("HTTP/1.")) return false;
  request.method = line.substr(0, firstSpace);
  const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
  const auto question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string_view::npos) request.query = target.substr(question + 1);

  // lineEnd is the break before the next header and becomes npos once the last one is taken; a
  // head with only a request line skips the loop.
  while (lineEnd != std::string_view::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string_view header = head.substr(start, lineEnd == std::string_view::npos ? lineEnd : lineEnd - start);
    const auto colon = header.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    request.headers[lowerCase(header.substr(0, colon))] = trimmed(header.substr(colon + 1));
  }
  return true;
}

std::runtime_error systemError(const std::string& what) {
  return std::runtime_error("local HTTP server: " + what + ": " + std::strerror(errno));
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  const auto fail = [this](const std::string& what) {
    // The error is built before the descriptors are closed, because close may change errno. They
    // are closed here because a constructor that throws does not run its destructor; those not
    // opened yet are still -1.
    const std::runtime_error error = systemError(what);
    for (int fd : {listener_, wakeRead_, wakeWrite_}) {
      if (fd >= 0) close(fd);
    }
    throw error;
  };

  int wake[2];
  // Close-on-exec keeps processes started by a test from inheriting these descriptors and holding
  // them open.
  if (pipe2(wake, O_CLOEXEC) != 0) fail("pipe");
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];

  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) fail("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port, so parallel tests never collide
  if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) fail("bind");
  if (listen(listener_, 16) != 0) fail("listen");
  socklen_t size = sizeof address;
  // Binding to port 0 leaves the choice to the system, so the actual port has to be read back for
  // url().
  if (getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) fail("getsockname");
  port_ = ntohs(address.sin_port);

  // The thread starts last, since run() uses the descriptors without taking the lock.
  thread_ = std::thread([this] { run(); });
}

// The server thread can be asleep on released_ in replyFor or in a poll on the wake pipe, so both
// are signalled. The flag is set under the mutex so a waiter cannot miss it between its check and
// its sleep. The descriptors are closed only after the join, as the thread uses them until then.
LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakeWrite_, &byte, 1);
  thread_.join();
  close(listener_);
  close(wakeRead_);
  close(wakeWrite_);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::serve(const std::string& path, HttpReply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

void LocalHttpServer::serve(const std::string& path, int status, std::string body) {
  serve(path, HttpReply{status, std::move(body), {}});
}

// The count replaces what is left of an earlier one; it does not add to it.
void LocalHttpServer::failNext(int count, int status) {
  std::lock_guard lock(mutex_);
  failuresLeft_ = count;
  failureStatus_ = status;
}

void LocalHttpServer::holdReplies() {
  std::lock_guard lock(mutex_);
  holding_ = true;
}

void LocalHttpServer::releaseReplies() {
  {
    std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

// Returns a copy taken under the lock, so a test can go through it while the server thread records
// more.
std::vector<RecordedRequest> LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::run() {
  for (;;) {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    // There is no timeout, so an idle server sleeps until a client connects or the destructor
    // writes to the pipe.
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // Limits how long one send can block on a client that has stopped reading; sendAll then sees
    // an error and gives up.
    const timeval sendPatience{std::chrono::duration_cast<std::chrono::seconds>(kClientPatience).count(), 0};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &sendPatience, sizeof sendPatience);
    // handle has many early returns, and each comes back here, so the connection is closed in one
    // place.
    handle(connection);
    shutdown(connection, SHUT_WR);
    close(connection);
  }
}

void LocalHttpServer::handle(int connection) {
  ClientReader reader(connection, wakeRead_);
  std::string received;
  std::size_t headEnd;
  while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
    if (received.size() > kMaxHeadBytes) return sendAll(connection, responseText({431, "head too large\n", {}}));
    if (!reader.readMore(received)) return;
  }

  RecordedRequest request;
  if (!parseHead(std::string_view(received).substr(0, headEnd), request)) {
    return sendAll(connection, responseText({400, "malformed request\n", {}}));
  }
  // Bytes read past the blank line are already the start of the body; 4 is the length of that
  // "\r\n\r\n".
  received.erase(0, headEnd + 4);
  if (request.headers.contains("transfer-encoding")) {
    return sendAll(connection, responseText({411, "send a Content-Length\n", {}}));
  }

  // Without a Content-Length the body is taken as empty.
  std::size_t length = 0;
  if (const auto header = request.headers.find("content-length"); header != request.headers.end()) {
    const std::string& text = header->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // The number must fill the whole value: "12x" stops at the x and gets 400, as do an empty
    // value and one too large for size_t.
    if (error != std::errc{} || end != text.data() + text.size()) {
      return sendAll(connection, responseText({400, "bad Content-Length\n", {}}));
    }
  }
  // The declared length is refused before the body is read, so an oversized upload is never
  // collected. Exactly 4 MiB still passes.
  if (length > kMaxBodyBytes) return sendAll(connection, responseText({413, "body too large\n", {}}));
  // libcurl asks before sending a larger body and would otherwise wait a second for this go-ahead.
  if (const auto expect = request.headers.find("expect");
      expect != request.headers.end() && lowerCase(expect->second) == "100-continue" && received.size() < length) {
    sendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
  }
  while (received.size() < length) {
    if (!reader.readMore(received)) return;
  }
  // Bytes beyond the declared length are dropped, since a connection carries one request.
  request.body = received.substr(0, length);

  sendAll(connection, responseText(replyFor(request)));
}

void LocalHttpServer::delayReplies(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

HttpReply LocalHttpServer::replyFor(const RecordedRequest& request) {
  std::unique_lock lock(mutex_);
  // The delay counts from arrival, before any hold: with a 300 ms delay and a 500 ms hold, the
  // reply goes out as soon as it is released.
  const auto due = std::chrono::steady_clock::now() + delay_;
  // Recorded before the waits, so a test can find the request in requests() while its reply is
  // held. Waiting gives up the mutex, so the setters keep working meanwhile.
  requests_.push_back(request);
  released_.wait(lock, [this] { return !holding_ || stopping_; });
  // Only stopping ends this wait early; the notification from releaseReplies does not shorten the
  // delay.
  released_.wait_until(lock, due, [this] { return stopping_; });
  // Failures and routes are read after the waits, so a change made while a request is held applies
  // to it. Failures come first and also hit paths with no route.
  if (failuresLeft_ > 0) {
    --failuresLeft_;
    return {failureStatus_, "failing on purpose\n", {}};
  }
  const auto route = routes_.find(request.path);
  if (route == routes_.end()) return {404, "nothing served at " + request.path + "\n", {}};
  return route->second;
}

}  // namespace test_support
