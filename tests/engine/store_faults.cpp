// The faults of store_faults.h: a second SQLite connection, a file size limit, a read-only file layer and folder,
// a count of the waits for a lock and one of the syncs of a write-ahead log.
#include "store_faults.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

namespace store_faults {
namespace {

// SQLite keeps the pointer it is given at registration and calls plain functions, so each shim and
// its state are static here. Two objects of the same fault must not live at once, as they would
// share them.
sqlite3_vfs* systemFiles = nullptr;
sqlite3_vfs readOnlyFiles;

// Only the main database has its flags changed: read-write plus create becomes read-only. Journal
// and -wal files pass through as asked.
int openReadOnly(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if (flags & SQLITE_OPEN_MAIN_DB)
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  return systemFiles->xOpen(systemFiles, name, file, flags, outFlags);
}

sqlite3_vfs* sleepingFilesBase = nullptr;
sqlite3_vfs sleepingFiles;
int sleeps = 0;
std::function<void()> atTheFirstSleep;

// Counts calls, not time: one wait for a lock may sleep several times. The counter is raised
// before the test, so the callback runs at 1 and not again at 2.
int countSleep(sqlite3_vfs*, int microseconds) {
  if (++sleeps == 1 && atTheFirstSleep) atTheFirstSleep();
  return sleepingFilesBase->xSleep(sleepingFilesBase, microseconds);
}

sqlite3_vfs* syncedFilesBase = nullptr;
sqlite3_vfs syncedFiles;
// The system's methods for a -wal file, and the same with its sync counted. SQLite's own file layer gives every
// file of a kind the same methods, so one copy serves them all.
const sqlite3_io_methods* walMethods = nullptr;
sqlite3_io_methods countedWalMethods;
int walSyncs = 0;

int countWalSync(sqlite3_file* file, int flags) {
  ++walSyncs;
  return walMethods->xSync(file, flags);
}

int openCountingWalSyncs(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = syncedFilesBase->xOpen(syncedFilesBase, name, file, flags, outFlags);
  if (rc != SQLITE_OK || (flags & SQLITE_OPEN_WAL) == 0 || file->pMethods == nullptr) return rc;
  // The table is copied at the first -wal file and kept for later WalSyncs objects.
  if (walMethods == nullptr) {
    walMethods = file->pMethods;
    countedWalMethods = *walMethods;
    countedWalMethods.xSync = countWalSync;
  }
  // A file with another table stays uncounted, because countWalSync forwards to the saved one.
  if (file->pMethods == walMethods) file->pMethods = &countedWalMethods;
  return rc;
}

sqlite3_vfs* unixFiles() { return sqlite3_vfs_find("unix"); }

// O_RDONLY has no bit of its own, so the access mode is masked out and compared. O_CREAT is
// refused even with read-only access.
int openForReadingOnly(const char* path, int flags, mode_t mode) {
  if ((flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0) {
    errno = EROFS;
    return -1;
  }
  return ::open(path, flags, mode);
}

}  // namespace

OtherConnection::OtherConnection(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
  }
}

OtherConnection::~OtherConnection() {
  // Fails without effect when no transaction is open, so its result is ignored.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db_);
}

void OtherConnection::exec(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (message ? message : "?");
  }
  sqlite3_free(message);
}

// In WAL mode BEGIN EXCLUSIVE alone still lets others read; the locking mode, set first, shuts
// them out there too.
void OtherConnection::lockOut() { exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"); }

void OtherConnection::holdWriteLock() { exec("BEGIN IMMEDIATE"); }

std::string OtherConnection::firstValue(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    return "";
  }
  std::string value;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Copied before the finalize, which frees the text. An SQL NULL gives "" as well.
    value = text ? text : "";
  }
  sqlite3_finalize(statement);
  return value;
}

DiskFull::DiskFull(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &previous_);
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops. Lowering the hard one could not be undone without privileges.
  const rlimit full{bytes, previous_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
}

DiskFull::~DiskFull() {
  // The limit goes back before the handler, so no write meets the low limit with the signal active
  // again.
  setrlimit(RLIMIT_FSIZE, &previous_);
  std::signal(SIGXFSZ, previousHandler_);
}

ReadOnlyFiles::ReadOnlyFiles() {
  // Looked up before registering: afterwards the default would be the shim itself, and its open
  // would call itself without end.
  systemFiles = sqlite3_vfs_find(nullptr);
  readOnlyFiles = *systemFiles;
  readOnlyFiles.zName = "seesaw-test-read-only";
  readOnlyFiles.xOpen = openReadOnly;
  sqlite3_vfs_register(&readOnlyFiles, 1);
}

ReadOnlyFiles::~ReadOnlyFiles() { sqlite3_vfs_unregister(&readOnlyFiles); }

LockWaits::LockWaits(std::function<void()> atTheFirstWait) {
  sleeps = 0;
  atTheFirstSleep = std::move(atTheFirstWait);
  // The copy keeps every other method of the base layer; just the name and the sleep differ.
  sleepingFilesBase = sqlite3_vfs_find(nullptr);
  sleepingFiles = *sleepingFilesBase;
  sleepingFiles.zName = "seesaw-test-lock-waits";
  sleepingFiles.xSleep = countSleep;
  sqlite3_vfs_register(&sleepingFiles, 1);
}

LockWaits::~LockWaits() {
  sqlite3_vfs_unregister(&sleepingFiles);
  atTheFirstSleep = nullptr;
}

int LockWaits::count() const { return sleeps; }

WalSyncs::WalSyncs() {
  // The count outlives the object, so each new one starts it from zero.
  walSyncs = 0;
  syncedFilesBase = sqlite3_vfs_find(nullptr);
  syncedFiles = *syncedFilesBase;
  syncedFiles.zName = "seesaw-test-wal-syncs";
  syncedFiles.xOpen = openCountingWalSyncs;
  sqlite3_vfs_register(&syncedFiles, 1);
}

WalSyncs::~WalSyncs() { sqlite3_vfs_unregister(&syncedFiles); }

int WalSyncs::count() const { return walSyncs; }

ReadOnlyFolder::ReadOnlyFolder() {
  // Found by name, since the default layer may be one of the shims above. The replacement affects
  // every connection using the unix layer, including those already open.
  unixFiles()->xSetSystemCall(unixFiles(), "open", reinterpret_cast<sqlite3_syscall_ptr>(openForReadingOnly));
}

// A null pointer makes SQLite put its own open() back, so nothing needs saving.
ReadOnlyFolder::~ReadOnlyFolder() { unixFiles()->xSetSystemCall(unixFiles(), "open", nullptr); }

}  // namespace store_faults
