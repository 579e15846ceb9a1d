#pragma once
// For tests: real I/O failures under the settings store. A thin SQLite VFS
// wraps the default one and, while a fault is set, fails the writes of every
// file opened through it. Tests run as root, where a read-only file is still
// writable, so the failure has to come from below SQLite.

namespace fl::fault_injection {

enum class Fault {
  none,
  disk_full,    // every write fails with SQLITE_FULL
  write_error,  // every write fails with SQLITE_IOERR_WRITE
  sync_error,   // writes land, every sync fails with SQLITE_IOERR_FSYNC
  no_space,     // writes land while the bytes given to set_space last, then fail with SQLITE_FULL
};

// Makes the wrapping VFS the process's default; files opened afterwards go
// through it. Idempotent.
void install();
void set_fault(Fault fault);
// The bytes no_space lets through before the disk is full.
void set_space(long long bytes);

// Sets a fault for the scope of a test.
class ScopedFault {
 public:
  explicit ScopedFault(Fault fault) {
    install();
    set_fault(fault);
  }
  ~ScopedFault() { set_fault(Fault::none); }
  ScopedFault(const ScopedFault&) = delete;
  ScopedFault& operator=(const ScopedFault&) = delete;
};

}  // namespace fl::fault_injection
