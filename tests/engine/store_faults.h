// Ways to put the game's SQLite files out of reach in a test, as another program, a full disk or a read-only
// file would. Each fault holds while its object lives.
#pragma once

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace store_faults {

// Another program's connection to a database file (created when missing).
class OtherConnection {
 public:
  explicit OtherConnection(const std::filesystem::path& file);
  ~OtherConnection();
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

  // Runs statements; a failure fails the test.
  void exec(const std::string& sql);
  // Keeps every other connection from even reading the file, as a tool that opens it for itself does
  // (exclusive locking mode, in a write transaction).
  void lockOut();
  // Holds the write lock: others still read, but their writes wait and then fail as busy.
  void holdWriteLock();
  // The first column of the first row a query gives, as text ("" for none): what the file holds, as another
  // program reads it.
  std::string firstValue(const std::string& sql);

 private:
  sqlite3* db_ = nullptr;
};

// A full disk: no file of this process grows past `bytes` (RLIMIT_FSIZE, with SIGXFSZ ignored so the write
// fails instead of the process). Unlike chmod, it binds root too.
class DiskFull {
 public:
  explicit DiskFull(rlim_t bytes = 0);
  ~DiskFull();
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

// Every database file SQLite opens is opened read-only, as chmod 0444 makes it for anyone but root: a shim
// over the system's file layer, installed as SQLite's default while this lives.
class ReadOnlyFiles {
 public:
  ReadOnlyFiles();
  ~ReadOnlyFiles();
  ReadOnlyFiles(const ReadOnlyFiles&) = delete;
  ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;
};

// Every wait SQLite makes for a lock, counted while this lives: a statement that meets a lock held elsewhere
// sleeps through its file layer until the lock is let go or its patience ends. A shim installed as SQLite's
// default file layer, for the connections opened while it lives.
class LockWaits {
 public:
  // `atTheFirstWait` runs in the first wait, before its sleep: where a test lets the lock go, so that it is let
  // go while the game waits for it, however slow the machine.
  explicit LockWaits(std::function<void()> atTheFirstWait = nullptr);
  ~LockWaits();
  LockWaits(const LockWaits&) = delete;
  LockWaits& operator=(const LockWaits&) = delete;

  // Sleeps asked for so far.
  int count() const;
};

// Every sync of a write-ahead log (-wal) file to the disk, counted while this lives: a commit on the disk for
// good, past a power cut, is one whose log was synced before it returned. A shim over the file layer, installed
// as SQLite's default for the connections opened while it lives.
class WalSyncs {
 public:
  WalSyncs();
  ~WalSyncs();
  WalSyncs(const WalSyncs&) = delete;
  WalSyncs& operator=(const WalSyncs&) = delete;

  // Syncs of -wal files so far.
  int count() const;
};

// A read-only folder or mount: no file can be created in it and every file opens only for reading (EROFS), for
// root too. A shim over the open() of SQLite's own file layer, which its WAL index goes through as well, while
// this lives.
class ReadOnlyFolder {
 public:
  ReadOnlyFolder();
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
};

}  // namespace store_faults
