/*
 * Wraps SQLite's default VFS in one that forwards every call to it but can make chosen read,
 * write, sync or lock operations fail with an I/O error. install registers the wrapper once as the
 * new default, after which newly opened files go through it. arm, count and disarm reset or switch
 * off a single global plan that each wrapped operation consults through fails, and operations and
 * injected report its counters. Each open file keeps the wrapped VFS's own file structure directly
 * behind the wrapper's header.
 */
#include "FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace {
// One process-wide plan: seen counts operations of the chosen kind while the plan is active, and
// injected counts the failures actually returned. arm and count replace the whole plan, zeroing
// both counters.
struct Plan {
    FaultyVfs::Operation operation = FaultyVfs::Operation::read;
    bool active = false;
    int nth = 0;
    bool persistent = false;
    int seen = 0;
    int injected = 0;
};
Plan plan;

sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;
sqlite3_io_methods methods;

// Our file: the real one's state lives right behind it.
struct FaultyFile {
    sqlite3_file base;
    // This works because szOsFile reserves sizeof(FaultyFile) plus the real VFS's size, so the
    // inner file's space starts right after this header.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* cast(sqlite3_file* file)
{
    return reinterpret_cast<FaultyFile*>(file);
}

// True when this operation is the one to fail.
bool fails(FaultyVfs::Operation operation)
{
    // When the plan is inactive, or the operation is of another kind, nothing is counted and
    // nothing fails.
    if (!plan.active || plan.operation != operation)
        return false;
    ++plan.seen;
    // An nth of zero or less only counts operations, as set by count().
    if (plan.nth <= 0)
        return false;
    // Example: nth 3 without persistent fails only the third matching operation. With persistent
    // it fails the third and every later one, until disarm or a new plan.
    const bool hit = plan.seen == plan.nth || (plan.persistent && plan.seen > plan.nth);
    if (hit)
        ++plan.injected;
    return hit;
}

int xClose(sqlite3_file* file)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xClose(inner);
}

int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // The error is returned before the inner file is touched, so nothing is read.
    if (fails(FaultyVfs::Operation::read))
        return SQLITE_IOERR_READ;
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xRead(inner, buffer, amount, offset);
}

int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (fails(FaultyVfs::Operation::write))
        return SQLITE_IOERR_WRITE;
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xWrite(inner, buffer, amount, offset);
}

int xTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xTruncate(inner, size);
}

int xSync(sqlite3_file* file, int flags)
{
    if (fails(FaultyVfs::Operation::sync))
        return SQLITE_IOERR_FSYNC;
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xSync(inner, flags);
}

int xFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xFileSize(inner, size);
}

int xLock(sqlite3_file* file, int level)
{
    if (fails(FaultyVfs::Operation::lock))
        return SQLITE_IOERR_LOCK;
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xLock(inner, level);
}

int xUnlock(sqlite3_file* file, int level)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xUnlock(inner, level);
}

int xCheckReservedLock(sqlite3_file* file, int* result)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xCheckReservedLock(inner, result);
}

int xFileControl(sqlite3_file* file, int op, void* arg)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xFileControl(inner, op, arg);
}

int xSectorSize(sqlite3_file* file)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xSectorSize(inner);
}

int xDeviceCharacteristics(sqlite3_file* file)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xDeviceCharacteristics(inner);
}

int xShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xShmMap(inner, region, size, extend, map);
}

int xShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    // Only taking a lock can fail; letting go always works.
    if ((flags & SQLITE_SHM_LOCK) && fails(FaultyVfs::Operation::lock))
        return SQLITE_IOERR_SHMLOCK;
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xShmLock(inner, offset, n, flags);
}

void xShmBarrier(sqlite3_file* file)
{
    sqlite3_file* inner = cast(file)->real();
    inner->pMethods->xShmBarrier(inner);
}

int xShmUnmap(sqlite3_file* file, int deleteFlag)
{
    sqlite3_file* inner = cast(file)->real();
    return inner->pMethods->xShmUnmap(inner, deleteFlag);
}

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    FaultyFile* ours = cast(file);
    // Cleared first so that a failed inner open leaves this wrapper without methods as well.
    ours->base.pMethods = nullptr;
    // The inner VFS opens into the space behind our header, with itself passed as the VFS.
    const int rc = real->xOpen(real, name, ours->real(), flags, outFlags);
    // SQLite closes a file whose methods are set even when the open failed.
    if (ours->real()->pMethods)
        ours->base.pMethods = &methods;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // VFS-level calls go straight to the wrapped VFS, with it as the first argument; no failure is
    // ever injected on them.
    return real->xDelete(real, name, syncDir);
}

int xAccess(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return real->xAccess(real, name, flags, result);
}

int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return real->xFullPathname(real, name, size, out);
}

int xRandomness(sqlite3_vfs*, int size, char* out)
{
    return real->xRandomness(real, size, out);
}

int xSleep(sqlite3_vfs*, int microseconds)
{
    return real->xSleep(real, microseconds);
}

int xCurrentTime(sqlite3_vfs*, double* now)
{
    return real->xCurrentTime(real, now);
}

int xGetLastError(sqlite3_vfs*, int size, char* out)
{
    return real->xGetLastError(real, size, out);
}

int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now)
{
    return real->xCurrentTimeInt64(real, now);
}
} // namespace

void FaultyVfs::install()
{
    // A second install does nothing, and the VFS wrapped by the first call stays in use.
    if (real)
        return;
    // Passing null asks SQLite for its current default VFS.
    real = sqlite3_vfs_find(nullptr);
    std::memset(&faulty, 0, sizeof faulty);
    // Version 2 of the VFS structure covers fields up to xCurrentTimeInt64; the later system-call
    // hooks stay zeroed.
    faulty.iVersion = 2;
    // Each file buffer SQLite allocates must hold our header plus the inner file.
    faulty.szOsFile = int(sizeof(FaultyFile)) + real->szOsFile;
    faulty.mxPathname = real->mxPathname;
    faulty.zName = "brevant-faulty";
    faulty.xOpen = xOpen;
    faulty.xDelete = xDelete;
    faulty.xAccess = xAccess;
    faulty.xFullPathname = xFullPathname;
    faulty.xRandomness = xRandomness;
    faulty.xSleep = xSleep;
    faulty.xCurrentTime = xCurrentTime;
    faulty.xGetLastError = xGetLastError;
    faulty.xCurrentTimeInt64 = xCurrentTimeInt64;

    std::memset(&methods, 0, sizeof methods);
    // Version 2: shared memory for WAL, but no memory-mapped reads that would bypass xRead.
    methods.iVersion = 2;
    methods.xClose = xClose;
    methods.xRead = xRead;
    methods.xWrite = xWrite;
    methods.xTruncate = xTruncate;
    methods.xSync = xSync;
    methods.xFileSize = xFileSize;
    methods.xLock = xLock;
    methods.xUnlock = xUnlock;
    methods.xCheckReservedLock = xCheckReservedLock;
    methods.xFileControl = xFileControl;
    methods.xSectorSize = xSectorSize;
    methods.xDeviceCharacteristics = xDeviceCharacteristics;
    methods.xShmMap = xShmMap;
    methods.xShmLock = xShmLock;
    methods.xShmBarrier = xShmBarrier;
    methods.xShmUnmap = xShmUnmap;
    // The second argument 1 makes the wrapper the default, so connections opened without naming a
    // VFS use it.
    sqlite3_vfs_register(&faulty, 1);
}

void FaultyVfs::arm(Operation operation, int nth, bool persistent)
{
    // Resets seen and injected, so both counts start from this arm call.
    plan = Plan{operation, true, nth, persistent, 0, 0};
}

void FaultyVfs::count(Operation operation)
{
    // An nth of 0 means fails() only counts matching operations and never injects a failure.
    plan = Plan{operation, true, 0, false, 0, 0};
}

void FaultyVfs::disarm()
{
    // Only active is cleared, so the counters stay readable after disarming, but later operations
    // are no longer counted.
    plan.active = false;
}

int FaultyVfs::operations()
{
    return plan.seen;
}

int FaultyVfs::injected()
{
    return plan.injected;
}

QString FaultyVfs::name(Operation operation)
{
    switch (operation) {
    case Operation::read:
        return QStringLiteral("read");
    case Operation::write:
        return QStringLiteral("write");
    case Operation::sync:
        return QStringLiteral("sync");
    case Operation::lock:
        return QStringLiteral("lock");
    }
    // Reached only for a value outside the enum's four members.
    return {};
}
