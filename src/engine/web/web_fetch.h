// HTTP from the page (emscripten_fetch, on the browser's XMLHttpRequest): asynchronous, without threads,
// answered from the page's event loop between frames.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::web {

struct FetchRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::milliseconds timeout{15'000};
};

struct FetchAnswer {
  // The HTTP status; 0 when no answer came (no connection, a timeout, a cross-origin request the browser
  // refused: the page is not told which).
  int status = 0;
  std::string body;
};

// A fetch under way. Dropping the handle leaves it running; cancel() makes sure its answer never comes.
class FetchHandle {
 public:
  virtual ~FetchHandle() = default;
  virtual void cancel() = 0;
};

// A fetch started, or why none was: the words fit after "could not fetch <url>: ".
struct FetchStart {
  std::shared_ptr<FetchHandle> handle;
  std::string refusal;
};

// Starts the request; `answered` runs once, from the page's event loop, unless cancelled first. Refused at
// once, and `answered` never runs, for a URL the browser cannot read, and under node.js, which has no
// XMLHttpRequest.
FetchStart startFetch(const FetchRequest& request, std::function<void(FetchAnswer)> answered);

}  // namespace engine::web
