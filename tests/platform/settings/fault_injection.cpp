/*
 * Puts a layer between SQLite and the platform's default VFS that can make writes, truncates and
 * syncs fail on demand. install() keeps the default VFS in g_real and registers g_vfs over it;
 * open_file then gives a file a method table that leads back here. The file methods unwrap the
 * real file and forward to it, after write, truncate and sync have looked at the current fault.
 * The fault and the remaining space are shared by the whole process, so a change also reaches
 * files that are already open.
 */
#include "platform/settings/fault_injection.hpp"

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace fl::fault_injection {
namespace {

// Atomic, so a test can change the fault while another thread is inside a file method.
std::atomic<Fault> g_fault{Fault::none};
std::atomic<long long> g_space{0};
// Null until install() has run; the wrapper's methods all forward through it.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs{};

// Our file header, followed in the same allocation by the real VFS's file.
struct FaultyFile {
  // Must stay the first member: SQLite holds a pointer to this base, and real() casts it back to
  // the whole struct.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }
const sqlite3_io_methods& methods(sqlite3_file* file) { return *real(file)->pMethods; }

int close_file(sqlite3_file* f) { return methods(f).xClose(real(f)); }
int read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  return methods(f).xRead(real(f), buf, amount, offset);
}
int write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  const Fault fault = g_fault.load();
  if (fault == Fault::disk_full) return SQLITE_FULL;
  if (fault == Fault::write_error) return SQLITE_IOERR_WRITE;
  // fetch_sub returns the count before the subtraction. With 100 bytes left, a write of 60 sees
  // 100 and passes, leaving 40; a second write of 60 sees 40, is refused, and the 60 are added
  // back, so a later write of 40 or less still fits.
  if (fault == Fault::no_space && g_space.fetch_sub(amount) < amount) {
    g_space.fetch_add(amount);
    return SQLITE_FULL;
  }
  return methods(f).xWrite(real(f), buf, amount, offset);
}
// Under sync_error and no_space truncation goes through, and the bytes it frees are not credited
// to g_space.
int truncate(sqlite3_file* f, sqlite3_int64 size) {
  const Fault fault = g_fault.load();
  if (fault == Fault::disk_full || fault == Fault::write_error) return SQLITE_IOERR_TRUNCATE;
  return methods(f).xTruncate(real(f), size);
}
int sync(sqlite3_file* f, int flags) {
  const Fault fault = g_fault.load();
  // no_space lets syncs through, so that the writes it accepted can also be made durable; the
  // other faults fail here.
  if (fault != Fault::none && fault != Fault::no_space) return SQLITE_IOERR_FSYNC;
  return methods(f).xSync(real(f), flags);
}
int file_size(sqlite3_file* f, sqlite3_int64* size) { return methods(f).xFileSize(real(f), size); }
int lock(sqlite3_file* f, int level) { return methods(f).xLock(real(f), level); }
int unlock(sqlite3_file* f, int level) { return methods(f).xUnlock(real(f), level); }
int check_reserved(sqlite3_file* f, int* out) { return methods(f).xCheckReservedLock(real(f), out); }
int file_control(sqlite3_file* f, int op, void* arg) { return methods(f).xFileControl(real(f), op, arg); }
int sector_size(sqlite3_file* f) { return methods(f).xSectorSize(real(f)); }
int device_characteristics(sqlite3_file* f) { return methods(f).xDeviceCharacteristics(real(f)); }
// The shared-memory calls ignore the fault, so the WAL index stays usable while writes to the
// files fail.
int shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return methods(f).xShmMap(real(f), region, size, extend, out);
}
int shm_lock(sqlite3_file* f, int offset, int n, int flags) { return methods(f).xShmLock(real(f), offset, n, flags); }
void shm_barrier(sqlite3_file* f) { methods(f).xShmBarrier(real(f)); }
int shm_unmap(sqlite3_file* f, int remove) { return methods(f).xShmUnmap(real(f), remove); }
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return methods(f).xFetch(real(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return methods(f).xUnfetch(real(f), offset, page); }

// Version 3, as the unix VFS's own methods; the WAL needs the shared-memory calls.
const sqlite3_io_methods kMethods = {
    3,         close_file, read,   write,        truncate,  sync,      file_size,
    lock,      unlock,     check_reserved, file_control, sector_size, device_characteristics,
    shm_map,   shm_lock,   shm_barrier,    shm_unmap,    fetch,       unfetch,
};

int open_file(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  // The real file starts right behind our header, in the room that szOsFile reserves in install().
  faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
  // The real VFS gets itself as the first argument, not the wrapper, because its methods may rely
  // on their own object's fields.
  const int rc = g_real->xOpen(g_real, name, faulty->real, flags, out_flags);
  // SQLite calls xClose only on files whose methods are set.
  faulty->base.pMethods = (rc == SQLITE_OK && faulty->real->pMethods != nullptr) ? &kMethods : nullptr;
  return rc;
}
int delete_file(sqlite3_vfs*, const char* name, int sync_dir) { return g_real->xDelete(g_real, name, sync_dir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return g_real->xFullPathname(g_real, name, size, out);
}
void* dl_open(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void dl_error(sqlite3_vfs*, int size, char* out) { g_real->xDlError(g_real, size, out); }
void (*dl_sym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return g_real->xDlSym(g_real, handle, symbol); }
void dl_close(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int randomness(sqlite3_vfs*, int size, char* out) { return g_real->xRandomness(g_real, size, out); }
int sleep(sqlite3_vfs*, int micros) { return g_real->xSleep(g_real, micros); }
int current_time(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int last_error(sqlite3_vfs*, int size, char* out) { return g_real->xGetLastError(g_real, size, out); }
int current_time_64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

void install() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Looked up before the registration below. Afterwards the default would be the wrapper itself,
    // and forwarding to it would recurse without end.
    g_real = sqlite3_vfs_find(nullptr);
    // Version 2 is the one that adds xCurrentTimeInt64; the system call hooks of version 3 are not
    // offered.
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes for each file it opens, so the size must cover our header
    // and the real VFS's file together.
    g_vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "fightlayer-faulty";
    g_vfs.xOpen = open_file;
    g_vfs.xDelete = delete_file;
    g_vfs.xAccess = access;
    g_vfs.xFullPathname = full_pathname;
    g_vfs.xDlOpen = dl_open;
    g_vfs.xDlError = dl_error;
    g_vfs.xDlSym = dl_sym;
    g_vfs.xDlClose = dl_close;
    g_vfs.xRandomness = randomness;
    g_vfs.xSleep = sleep;
    g_vfs.xCurrentTime = current_time;
    g_vfs.xGetLastError = last_error;
    g_vfs.xCurrentTimeInt64 = current_time_64;
    // Comes last, once the fields are filled in, because SQLite may use the VFS from here on. The
    // 1 makes it the default, so an open that names no VFS gets it.
    sqlite3_vfs_register(&g_vfs, 1);
  });
}

void set_fault(Fault fault) { g_fault.store(fault); }
// Replaces what is left rather than adding to it. The count goes down only while no_space is set.
void set_space(long long bytes) { g_space.store(bytes); }

}  // namespace fl::fault_injection
