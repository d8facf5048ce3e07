// The libcurl web client: a queue of URL fetches served by a few worker threads, each reusing one
// easy handle so the files of one asset folder travel over kept-alive connections.
#include "engine/curl/curl_web_client.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/curl/curl_library.h"
#include "engine/network.h"

namespace engine {
namespace {

// A level loads a handful of files; four transfers at a time keep one slow file from holding up the
// rest without opening a connection per file.
constexpr std::size_t kMaxWorkers = 4;
constexpr long kConnectTimeoutMs = 5'000;
constexpr long kTransferTimeoutMs = std::chrono::milliseconds(kLongestFetch).count();
constexpr long kMaxRedirects = 5;
// Game text files are kilobytes; this only stops a wrong URL from filling memory.
constexpr std::size_t kMaxBodyBytes = kMaxDataFileBytes;

struct Job {
  std::string url;
  std::shared_ptr<WebRequest> request;
};

struct Outcome {
  std::string text;
  std::string error;
};

// What the libcurl callbacks of one transfer share with it.
struct Transfer {
  std::string body;
  bool tooLarge = false;
  const std::atomic<bool>* closing = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > kMaxBodyBytes) {
    transfer.tooLarge = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// libcurl calls this at least once a second, also while waiting; non-zero aborts the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->closing->load() ? 1 : 0;
}

// libcurl opens a file:// path and reads it to its end, so a pipe would hold a worker until a writer comes
// and the game could not close. Only a regular file, or a path libcurl will report missing, is fetched.
std::string unfetchableFile(const CurlLibrary& api, const std::string& url) {
  CURLU* parsed = api.url();
  if (parsed == nullptr) return "";
  char* scheme = nullptr;
  char* path = nullptr;
  std::string problem;
  if (api.url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      api.url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "file" &&
      api.url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
    struct stat status {};
    if (::stat(path, &status) == 0 && !S_ISREG(status.st_mode)) {
      problem = "could not fetch " + url + ": it is not a regular file (a folder, a pipe or a device)";
    }
  }
  api.free(path);
  api.free(scheme);
  api.url_cleanup(parsed);
  return problem;
}

Outcome fetch(const CurlLibrary& api, CURL* curl, const std::string& url, const std::atomic<bool>& closing) {
  if (std::string problem = unfetchableFile(api, url); !problem.empty()) return {"", std::move(problem)};
  Transfer transfer;
  transfer.closing = &closing;
  char detail[CURL_ERROR_SIZE] = {};

  api.easy_reset(curl);
  api.easy_setopt(curl, CURLOPT_URL, url.c_str());
  api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server may move a file to another web address, never point the game at a local file.
  api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  api.easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTransferTimeoutMs);
  // Worker threads must not take signals; libcurl would otherwise use SIGALRM for its timeouts.
  api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  api.easy_setopt(curl, CURLOPT_USERAGENT, "seesaw-duel");
  api.easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  api.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  api.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode result = api.easy_perform(curl);
  // The buffer belongs to this call; the handle outlives it.
  api.easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

  if (result == CURLE_ABORTED_BY_CALLBACK) return {"", "fetch of " + url + " cancelled: the game is closing"};
  if (transfer.tooLarge) return {"", url + " is larger than " + std::to_string(kMaxBodyBytes >> 20) + " MiB"};
  if (result != CURLE_OK) {
    const std::string reason = detail[0] != '\0' ? detail : api.easy_strerror(result);
    return {"", "could not fetch " + url + ": " + reason};
  }
  // file:// transfers leave the status at 0.
  long status = 0;
  api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) return {std::move(transfer.body), "HTTP " + std::to_string(status) + " from " + url};
  return {std::move(transfer.body), ""};
}

class CurlWebClient final : public WebClient {
 public:
  // libcurl is opened by the first fetch, on its worker.
  CurlWebClient() = default;
  ~CurlWebClient() override;

  std::shared_ptr<WebRequest> get(const std::string& url) override;

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<std::thread> workers_;
  std::size_t idleWorkers_ = 0;
  // Set once, under mutex_ so waiting workers see it; transfers in flight poll it without the lock.
  std::atomic<bool> closing_{false};
};

CurlWebClient::~CurlWebClient() {
  std::deque<Job> unstarted;
  {
    std::lock_guard lock(mutex_);
    closing_.store(true);
    unstarted.swap(queue_);
  }
  wake_.notify_all();
  for (Job& job : unstarted) job.request->complete("", "fetch of " + job.url + " cancelled: the game is closing");
  for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<WebRequest> CurlWebClient::get(const std::string& url) {
  auto request = std::make_shared<WebRequest>();
  std::lock_guard lock(mutex_);
  queue_.push_back({url, request});
  if (queue_.size() > idleWorkers_ && workers_.size() < kMaxWorkers) {
    try {
      workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // Without any worker the request would wait forever; with some, it waits its turn.
      if (workers_.empty()) {
        queue_.pop_back();
        request->complete("", "could not fetch " + url + ": no thread for the transfer");
      }
    }
  }
  wake_.notify_one();
  return request;
}

void CurlWebClient::work() {
  const CurlLibrary* api = curlLibrary();
  CURL* curl = api != nullptr ? api->easy_init() : nullptr;
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idleWorkers_;
    wake_.wait(lock, [this] { return closing_.load() || !queue_.empty(); });
    --idleWorkers_;
    if (closing_.load()) break;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Outcome outcome = curl ? fetch(*api, curl, job.url, closing_)
                           : Outcome{"", "could not fetch " + job.url + ": libcurl did not start"};
    job.request->complete(std::move(outcome.text), std::move(outcome.error));
    lock.lock();
  }
  lock.unlock();
  if (curl) api->easy_cleanup(curl);
}

}  // namespace

std::unique_ptr<WebClient> makeCurlWebClient() { return std::make_unique<CurlWebClient>(); }

// The native build fetches through libcurl.
std::unique_ptr<WebClient> makeWebClient() { return makeCurlWebClient(); }

}  // namespace engine
