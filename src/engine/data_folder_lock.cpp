// The data folder's lock file and the flock on it.
#include "engine/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

// Tries to open the lock file and take an exclusive flock on it. The descriptor reaches fd_ only
// after both succeed, so held() stays false on each early return and problem_ carries the reason.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error code is not read: a folder that could not be made shows up as a failed open below.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "seesaw.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    takenByAnotherCopy_ = errno == EWOULDBLOCK;
    problem_ = takenByAnotherCopy_ ? "another copy of the game is using " + folder.string()
                                   : "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  // Closing the file drops the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
