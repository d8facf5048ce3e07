// One copy of the game at a time in a data folder: two copies writing the same progress and sending the same
// analytics outbox would undo each other's wins and deliver events twice.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock (flock) on the data folder itself, held while this object lives: deleting any file in the
// folder leaves it in force. The system drops it when the process ends in any way, so a copy that was killed
// never keeps the next one out. (Earlier builds locked a file, seesaw.lock, which now means nothing.)
class DataFolderLock {
 public:
  // Takes the lock, creating the folder when missing; never waits for it.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Another copy of the game holds the folder (otherwise a lock not held means the folder could not be opened or
  // locked).
  bool takenByAnotherCopy() const { return takenByAnotherCopy_; }
  // Why the lock is not held, for the log.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool takenByAnotherCopy_ = false;
  std::string problem_;
};

}  // namespace engine
