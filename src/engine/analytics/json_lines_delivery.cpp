// Appending events to the JSON Lines file, exactly once each even when the game dies mid-delivery.
//
// The reporter removes an event from the outbox only after its line is on the disk, so a crash between
// the two leaves the event pending and the next start delivers it again. Two ways to keep that second
// delivery from writing a second line: mark the event in the outbox before appending (a mark-then-append
// protocol, one more commit per event and a third state to recover from), or look at the file itself.
// The file is the truth about what was written, and deliveries are strictly one at a time in outbox
// order, so the only line that can already be there is the last one: the first delivery of a run reads
// the file's tail and, when its last line carries the event's id, counts the event as delivered without
// writing. A torn last line (the game died inside the write) is cut off before anything is appended.
#include "engine/analytics/json_lines_delivery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The most of the file's end read to find its last line; an event's line is a few hundred bytes.
constexpr off_t kTailBytes = 64 * 1024;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// The id in a line written by this delivery, or "" for anything else.
std::string idOfLine(const std::string& line) {
  const auto parsed = nlohmann::json::parse(line, nullptr, false);
  if (!parsed.is_object()) return "";
  const auto id = parsed.find("id");
  return id != parsed.end() && id->is_string() ? id->get<std::string>() : "";
}

class JsonLinesDelivery final : public BlockingAnalyticsDelivery {
 public:
  explicit JsonLinesDelivery(fs::path file) : file_(std::move(file)) {}

  DeliveryOutcome deliver(const StoredEvent& event) override {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    // Only a plain file of the game's own: through a link the game would append to, and cut the torn tail off,
    // a file elsewhere.
    const FileDescriptor fd(open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.get() < 0 && errno == ELOOP)
      return {DeliveryResult::Retry, file_.string() + " is a symbolic link, which the game never follows"};
    if (fd.get() < 0) return {DeliveryResult::Retry, systemError("cannot open " + file_.string())};
    struct stat kind {};
    if (fstat(fd.get(), &kind) != 0) return {DeliveryResult::Retry, systemError("cannot read " + file_.string())};
    if (!S_ISREG(kind.st_mode)) return {DeliveryResult::Retry, file_.string() + " is not a plain file"};

    if (!lastId_) {
      std::string error;
      lastId_ = tidyTail(fd.get(), error);
      if (!lastId_) return {DeliveryResult::Retry, error};
    }
    if (*lastId_ == event.id) return {DeliveryResult::Delivered, "already in " + file_.string()};

    struct stat before {};
    if (fstat(fd.get(), &before) != 0) return {DeliveryResult::Retry, systemError("cannot read " + file_.string())};
    if (!writeAll(fd.get(), event.body + "\n") || fsync(fd.get()) != 0) {
      const std::string error = systemError("cannot write " + file_.string());
      // A half-written line would spoil the file for every reader; the next attempt writes it whole.
      [[maybe_unused]] const int undone = ftruncate(fd.get(), before.st_size);
      return {DeliveryResult::Retry, error};
    }
    lastId_ = event.id;
    return {DeliveryResult::Delivered, ""};
  }

  std::string destination() const override { return file_.string(); }

 private:
  // Cuts off a torn last line and returns the id of the last whole one ("" when none); nothing on failure.
  std::optional<std::string> tidyTail(int fd, std::string& error) const {
    struct stat info {};
    if (fstat(fd, &info) != 0) {
      error = systemError("cannot read " + file_.string());
      return std::nullopt;
    }
    const off_t start = info.st_size > kTailBytes ? info.st_size - kTailBytes : 0;
    std::string tail(static_cast<std::size_t>(info.st_size - start), '\0');
    std::size_t got = 0;
    while (got < tail.size()) {
      const ssize_t n = pread(fd, tail.data() + got, tail.size() - got, start + static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error = systemError("cannot read " + file_.string());
        return std::nullopt;
      }
      got += static_cast<std::size_t>(n);
    }

    if (!tail.empty() && tail.back() != '\n') {
      const auto lastNewline = tail.rfind('\n');
      const off_t keep = lastNewline == std::string::npos ? start : start + static_cast<off_t>(lastNewline + 1);
      if (ftruncate(fd, keep) != 0 || fsync(fd) != 0) {
        error = systemError("cannot repair the last line of " + file_.string());
        return std::nullopt;
      }
      tail.resize(static_cast<std::size_t>(keep - start));
    }
    if (tail.empty()) return std::string();
    tail.pop_back();
    return idOfLine(tail.substr(tail.rfind('\n') + 1));
  }

  fs::path file_;
  // The id on the file's last line, once read: only this delivery appends to the file while the game runs.
  std::optional<std::string> lastId_;
};

}  // namespace

std::unique_ptr<BlockingAnalyticsDelivery> makeJsonLinesDelivery(const fs::path& file) {
  return std::make_unique<JsonLinesDelivery>(file);
}

}  // namespace engine
