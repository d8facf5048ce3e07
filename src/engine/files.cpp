// The asset folder, whole-file reads and the hand-off of URL requests to the installed web client.
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Keeps the two folder paths and the web client in function-local statics, each created on first
// use and reached through the small accessors here. Path lookups and fetchText() read that state,
// while readTextFile() works only from the path it is given. A WebRequest is shared between the
// code that polls it and the client that completes it, so its texts sit behind a mutex and a
// separate atomic flag announces the end.
std::string& assetsFolder() {
  static std::string folder;
  return folder;
}

std::string& installedFolder() {
  static std::string folder;
  return folder;
}

// Closes the file it was given when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { ::close(fd_); }

 private:
  int fd_;
};

std::string systemError() { return std::strerror(errno); }

std::unique_ptr<WebClient>& webClient() {
  static std::unique_ptr<WebClient> client;
  return client;
}

}  // namespace

const std::string& assetsPath() { return assetsFolder(); }
void setAssetsPath(std::string path) { assetsFolder() = std::move(path); }

std::string localAssetsPath() {
  constexpr std::string_view kFileScheme = "file://";
  const std::string& assets = assetsFolder();
  if (assets.starts_with(kFileScheme)) return assets.substr(kFileScheme.size());
  if (assets.find("://") != std::string::npos) return installedFolder();
  return assets;
}

void setInstalledAssetsPath(std::string path) { installedFolder() = std::move(path); }

std::string combinePath(const std::string& folder, const std::string& file) {
  // An empty folder returns the file unchanged, a leading slash included.
  if (folder.empty()) return file;
  // With "levels/" and "/a.txt" the file's slash is dropped, giving "levels/a.txt".
  if (folder.back() == '/') return file.starts_with('/') ? folder + file.substr(1) : folder + file;
  return file.starts_with('/') ? folder + file : folder + "/" + file;
}

FileText readTextFile(const std::string& path) {
  // Without O_NONBLOCK opening a pipe would wait for a writer; the check below then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return {std::nullopt, errno == ENOENT ? "the file is missing" : "the file cannot be opened (" + systemError() + ")"};
  }
  // Declared only after the open has succeeded, so each return from here on closes a valid
  // descriptor exactly once.
  const FileDescriptor closer(fd);
  struct stat status {};
  // Examining the open descriptor rather than the path means the check and the reads concern the
  // same file, even if the path is replaced meanwhile.
  if (::fstat(fd, &status) != 0) return {std::nullopt, "the file cannot be examined (" + systemError() + ")"};
  if (!S_ISREG(status.st_mode)) return {std::nullopt, "it is not a regular file (a folder, a pipe or a device)"};
  const std::string tooLarge = "it is larger than " + std::to_string(kMaxDataFileBytes >> 20) + " MiB";
  if (static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0)) > kMaxDataFileBytes) return {std::nullopt, tooLarge};

  std::string text;
  text.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      // A signal interrupted the read before any data arrived, so it is simply tried again.
      if (errno == EINTR) continue;
      return {std::nullopt, "the file cannot be read (" + systemError() + ")"};
    }
    // A file may grow while it is read, so the cap is checked again on what arrives.
    if (text.size() + static_cast<std::size_t>(got) > kMaxDataFileBytes) return {std::nullopt, tooLarge};
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return {std::move(text), ""};
}

std::string WebRequest::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

std::string WebRequest::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void WebRequest::complete(std::string text, std::string error) {
  {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
    error_ = std::move(error);
  }
  // Set last, after both texts are stored: a poller that sees isDone() return true then reads the
  // final text and error, not the initial empty ones.
  done_.store(true);
}

std::shared_ptr<WebRequest> fetchText(const std::string& url) {
  if (webClient()) return webClient()->get(url);
  auto request = std::make_shared<WebRequest>();
  request->complete("", "no web client in this build");
  return request;
}

// Replacing the client destroys the previous one; after installing nullptr, fetchText() returns
// requests that have already failed.
void installWebClient(std::unique_ptr<WebClient> client) { webClient() = std::move(client); }

}  // namespace engine
