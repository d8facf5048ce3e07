// The flock on the data folder itself.
#include "engine/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The folder, not a file in it: a lock file can be deleted while a copy runs, and the next copy would make and
  // lock a new one. The folder goes only with the progress in it. Opened to read, which a folder on a read-only
  // mount allows too.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    problem_ = "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    takenByAnotherCopy_ = errno == EWOULDBLOCK;
    problem_ = takenByAnotherCopy_ ? "another copy of the game is using " + folder.string()
                                   : "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  // Closing the folder drops the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
