/*
 * Puts a thin layer between SQLite and its default VFS that can make chosen file operations fail.
 * An opened file gets the method table below; each method forwards to the default VFS's file, and
 * reads, writes, syncs and lock requests first ask check() whether to fail. The one FaultyVfs
 * object holds the fault plan and the counters, shared by all files opened through this VFS.
 * instance() must run before a database is opened under the VFS's name, since it finds the default
 * VFS and registers this one.
 */
#include "support/faulty_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace vexo::test {

namespace {

// Our file comes first; the default VFS's file lives right behind it.
struct FaultyFile {
    sqlite3_file base;
};

// Adding 1 moves past one whole FaultyFile, so the layout depends on the szOsFile computed in
// instance(): SQLite allocates room for both files in one block.
sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<FaultyFile*>(file) + 1); }

// Set in instance() before the VFS is registered, so the functions below can rely on it.
sqlite3_vfs* g_base = nullptr;

// Gives 0 to go on. Another value is returned to SQLite before the real file is called, so a
// failed write leaves the file unchanged and a failed sync flushes nothing.
int fault(FaultOp op) { return FaultyVfs::instance().check(op); }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (const int rc = fault(FaultOp::Read))
        return rc;
    return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int xWrite(sqlite3_file* f, const void* in, int amount, sqlite3_int64 offset) {
    if (const int rc = fault(FaultOp::Write))
        return rc;
    return real(f)->pMethods->xWrite(real(f), in, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) {
    if (const int rc = fault(FaultOp::Sync))
        return rc;
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
// Shares its counter with xShmLock, so file locks and WAL locks count together towards the Nth
// lock. Unlocking is not counted.
int xLock(sqlite3_file* f, int level) {
    if (const int rc = fault(FaultOp::Lock))
        return rc;
    return real(f)->pMethods->xLock(real(f), level);
}
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
// SQLite has a separate I/O error code for shared-memory locks, so SQLITE_IOERR_LOCK is translated
// here; other codes, such as SQLITE_BUSY, pass through as given.
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    // Only taking a lock can fail; releasing one must go through.
    if ((flags & SQLITE_SHM_LOCK) != 0)
        if (const int rc = fault(FaultOp::Lock))
            return rc == SQLITE_IOERR_LOCK ? SQLITE_IOERR_SHMLOCK : rc;
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }

// Version 2: shared memory for WAL, no memory-mapped reads that would bypass xRead.
const sqlite3_io_methods kMethods = {
    2,       xClose,       xRead,        xWrite,    xTruncate,   xSync,      xFileSize,
    xLock,   xUnlock,      xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics,
    xShmMap, xShmLock,     xShmBarrier,  xShmUnmap, nullptr,     nullptr,
};

// SQLite calls xClose after a failed open only if pMethods is set. It therefore stays null until
// the default VFS has succeeded, and when that one fails but did set its own methods, its file is
// closed here, as nobody else would.
int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    const int rc = g_base->xOpen(g_base, name, real(file), flags, outFlags);
    if (rc == SQLITE_OK)
        file->pMethods = &kMethods;
    else if (real(file)->pMethods)
        real(file)->pMethods->xClose(real(file));
    return rc;
}
// This and the functions below pass g_base, not the VFS they were called with, because the default
// VFS's functions expect their own object.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return g_base->xDelete(g_base, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g_base->xAccess(g_base, name, flags, out); }
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_base->xFullPathname(g_base, name, size, out);
}
int xRandomness(sqlite3_vfs*, int size, char* out) { return g_base->xRandomness(g_base, size, out); }
int xSleep(sqlite3_vfs*, int micros) { return g_base->xSleep(g_base, micros); }
int xCurrentTime(sqlite3_vfs*, double* out) { return g_base->xCurrentTime(g_base, out); }
int xGetLastError(sqlite3_vfs*, int size, char* out) { return g_base->xGetLastError(g_base, size, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_base->xCurrentTimeInt64(g_base, out); }

} // namespace

FaultyVfs& FaultyVfs::instance() {
    static FaultyVfs faults;
    static const bool registered = [] {
        g_base = sqlite3_vfs_find(nullptr);
        // Static because SQLite keeps the pointer after registration.
        static sqlite3_vfs vfs{};
        // Version 2 is the first with xCurrentTimeInt64.
        vfs.iVersion = 2;
        vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_base->szOsFile;
        vfs.mxPathname = g_base->mxPathname;
        vfs.zName = kName;
        vfs.xOpen = xOpen;
        vfs.xDelete = xDelete;
        vfs.xAccess = xAccess;
        vfs.xFullPathname = xFullPathname;
        vfs.xRandomness = xRandomness;
        vfs.xSleep = xSleep;
        vfs.xCurrentTime = xCurrentTime;
        vfs.xGetLastError = xGetLastError;
        vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
        // The 0 keeps the default VFS as the default, so only databases that ask for this one by
        // name see faults.
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    (void)registered;
    return faults;
}

// m_nth goes to 0 first and gets its value last: a check on another thread that reads it in
// between finds 0 and lets the operation through instead of failing it under a half-changed plan.
void FaultyVfs::failAt(FaultOp op, int nth, bool persistent, int code) {
    m_nth = 0;
    m_seen = 0;
    m_failed = 0;
    m_op = op;
    m_persistent = persistent;
    m_code = code;
    m_nth = nth;
}

void FaultyVfs::count(FaultOp op) { failAt(op, 0, false, 0); }

int FaultyVfs::check(FaultOp op) {
    if (op != m_op.load())
        return 0;
    // The atomic increment gives each caller its own number, starting at 1, and failed operations
    // are counted as well.
    const int index = ++m_seen;
    const int nth = m_nth.load();
    // With nth 3, operations 1 and 2 pass and 3 fails; 4 passes again unless the fault is
    // persistent, in which case 4, 5 and later ones fail too.
    if (nth == 0 || index < nth || (index > nth && !m_persistent.load()))
        return 0;
    ++m_failed;
    return m_code.load();
}

} // namespace vexo::test
