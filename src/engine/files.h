// Files: the read-only asset folder, whole-file reads, and text fetched from a URL (file:// or http://).
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// The asset folder as given (--assets): a directory path or a URL.
const std::string& assetsPath();
void setAssetsPath(std::string path);

// Where the data that ships with the game (animation, sounds) is read: the asset folder itself, the path
// of a file:// folder, or, when the asset folder is a network address that serves level files only (as a
// phone's asset folder would), the folder the game was installed with.
std::string localAssetsPath();
void setInstalledAssetsPath(std::string path);

// Joins folder and file with one "/" between them, never two.
std::string combinePath(const std::string& folder, const std::string& file);

// The game's data files are kilobytes, the music a megabyte or two: a file above this is a wrong file (a
// link to an endless device, a dump) and is refused before it fills memory, whether read or fetched.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{64} << 20;

// A whole file read as text: the text, or a one-line reason why there is none that does not name the path.
struct FileText {
  std::optional<std::string> text;
  std::string error;
};

// Reads regular files only: a folder, a pipe or a device is refused at once, without waiting on it or
// reading it, and so is a file larger than kMaxDataFileBytes.
FileText readTextFile(const std::string& path);

// The longest a fetch may take, connecting included: the client ends a transfer that has not finished by
// then, and its request fails. A level's loading panel waits no longer in the window or headless.
inline constexpr std::chrono::seconds kLongestFetch{15};

// One request for the text at a URL. It runs beside the frame loop; a waiting routine polls isDone().
class WebRequest {
 public:
  bool isDone() const { return done_.load(); }
  // Valid once done: the body as delivered, and an error text that is empty on success.
  std::string text() const;
  std::string error() const;

  // Called once by the web client when the transfer has ended.
  void complete(std::string text, std::string error);

 private:
  mutable std::mutex mutex_;
  std::string text_;
  std::string error_;
  std::atomic<bool> done_{false};
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::shared_ptr<WebRequest> get(const std::string& url) = 0;
};

// Starts a request through the installed client; with none installed it completes at once with an error.
std::shared_ptr<WebRequest> fetchText(const std::string& url);
void installWebClient(std::unique_ptr<WebClient> client);

// Holds the caller, in real time, until every request started through fetchText has ended, or has had
// kLongestFetch and a few seconds more (a client that never answers is not waited on for ever). Headless
// frames take no real time of their own: they call this first, so a slow server costs them its real time,
// as it costs a window, instead of seeing ten minutes of frames race past before its answer.
void waitForFetches();

}  // namespace engine
