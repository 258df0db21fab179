/*
 * Puts a shim file system between SQLite and the default one found at construction. Opening a file
 * pairs a shim handle with a real one, and later calls on it go through a shared method table that
 * forwards to the real handle, except that memory mapping is declined. The current mode is checked
 * on open, read and write, the three places where a failure can be injected. All state is global,
 * so one FaultyDisk may be alive at a time.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace testing_support {

namespace {

// Atomic, so a test can switch modes while another thread is inside SQLite.
std::atomic<FaultyDisk::Mode> g_mode{FaultyDisk::Mode::Healthy};
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;

// SQLite allocates this as raw memory and sees only base, which must stay first for the casts
// between the two types to hold.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;  // lives right after this struct
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int Close(sqlite3_file* f) {
  sqlite3_file* r = Real(f);
  // A real handle whose pMethods is null was never opened and has nothing to close.
  const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  return rc;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
  if (g_mode == FaultyDisk::Mode::ReadsFail) return SQLITE_IOERR_READ;
  return Real(f)->pMethods->xRead(Real(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  // Only writes are refused here; truncating, syncing and deleting still reach the real disk.
  if (g_mode == FaultyDisk::Mode::Full) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;  // no memory maps: every read goes through Read
  return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(f);
  // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until the
  // real open succeeds.
  shim->base.pMethods = nullptr;
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // Existing files still open when the disk is full, and so do temporary files, which come with a
  // null name.
  if (g_mode == FaultyDisk::Mode::Full && name && (flags & SQLITE_OPEN_CREATE) && access(name, F_OK) != 0)
    return SQLITE_CANTOPEN;
  const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  // Taking the real file's version keeps SQLite from calling shared-memory methods the real file
  // lacks: at version 1 it never uses ShmMap and its siblings.
  g_methods.iVersion = shim->real->pMethods->iVersion;
  shim->base.pMethods = &g_methods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return g_real->xFullPathname(g_real, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

FaultyDisk::FaultyDisk(Mode mode) {
  g_mode = mode;
  // Must run before the registration below, or the lookup would return the shim and every call
  // would forward to itself.
  g_real = sqlite3_vfs_find(nullptr);
  std::memset(&g_vfs, 0, sizeof g_vfs);
  // Version 2 is what makes SQLite use xCurrentTimeInt64.
  g_vfs.iVersion = 2;
  // Leaves room for both handles in one block: with 8-byte pointers the shim takes 16 bytes and
  // the real handle starts at offset 16.
  g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
  g_vfs.mxPathname = g_real->mxPathname;
  g_vfs.zName = "faulty-disk";
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.xRandomness = Randomness;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = GetLastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  g_methods = sqlite3_io_methods{3,    Close, Read,        Write,    Truncate, Sync,      FileSize,
                                 Lock, Unlock, CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
                                 ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};
  sqlite3_vfs_register(&g_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&g_vfs);
  // Registering the real one again with 1 makes it the default for connections opened later.
  sqlite3_vfs_register(g_real, 1);
  g_mode = Mode::Healthy;
}

// Takes effect on files already open, since the mode is read at each call.
void FaultyDisk::SetMode(Mode mode) { g_mode = mode; }

}  // namespace testing_support
