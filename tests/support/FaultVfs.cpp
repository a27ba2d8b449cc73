/*
 * Registers an SQLite VFS whose files wrap the files of the default VFS, so that a chosen write or
 * sync can return an error or kill the process. SQLite calls the VFS functions to open a file, and
 * from then on calls the method table that vfsOpen puts into it. Writes and syncs first ask
 * injected(), which counts them and decides their fate; the other calls are forwarded. The
 * callbacks are plain functions, so they share the global g with the FaultVfs methods that arm the
 * fault and read the results. The constructor has to fill g before registration, because the
 * callbacks reach the default VFS through g.base.
 */
#include "tests/support/FaultVfs.h"

#include <csignal>
#include <cstddef>
#include <stdexcept>

namespace vaylo::test {

namespace {

struct State {
    sqlite3_vfs *base = nullptr;
    bool registered = false;
    bool armed = false;
    FaultVfs::Fault fault;
    // Indexed by int(Operation): writes in slot 0, syncs in slot 1.
    int calls[2] = {0, 0};
    bool fired = false;
};
State g;

// Our file: the method table SQLite calls, then the default VFS's own file right behind it.
struct FaultFile {
    // Has to stay the first member: SQLite holds a pointer to this part, and real() casts it back
    // to the whole FaultFile.
    sqlite3_file file;
    sqlite3_file *real;
};
// The size of FaultFile rounded up to the next multiple of the strictest alignment, so that the
// real file starts on a suitable boundary. With an alignment of 16, a size of 16 gives 31 / 16 *
// 16 = 16, and a size of 24 gives 39 / 16 * 16 = 32.
constexpr std::size_t kRealOffset = (sizeof(FaultFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
                                    * alignof(std::max_align_t);

sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<FaultFile *>(f)->real;
}

// Counts the call and tells what it returns: SQLITE_OK to go on, or the armed error.
int injected(FaultVfs::Operation op)
{
    // Counted before the armed check, so the count also advances while disarmed or while the other
    // operation is the one armed.
    const int n = ++g.calls[int(op)];
    if (!g.armed || g.fault.operation != op)
        return SQLITE_OK;
    // With nth = 3, calls 1 and 2 pass and call 3 fails; call 4 passes again unless the fault is
    // persistent.
    if (n == g.fault.nth || (g.fault.persistent && n > g.fault.nth)) {
        // SIGKILL cannot be caught, so no destructor or SQLite rollback runs. The next opening of
        // the database finds the files as the earlier calls left them.
        if (g.fault.crash)
            ::raise(SIGKILL);
        g.fired = true;
        return g.fault.error;
    }
    return SQLITE_OK;
}

// --- file methods: through to the real file

int fileClose(sqlite3_file *f)
{
    sqlite3_file *r = real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int fileRead(sqlite3_file *f, void *buf, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}
int fileWrite(sqlite3_file *f, const void *buf, int amount, sqlite3_int64 offset)
{
    // Returns before forwarding, so a failed write changes no byte of the real file.
    if (const int rc = injected(FaultVfs::Operation::Write))
        return rc;
    return real(f)->pMethods->xWrite(real(f), buf, amount, offset);
}
int fileTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file *f, int flags)
{
    if (const int rc = injected(FaultVfs::Operation::Sync))
        return rc;
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file *f, int lock)
{
    return real(f)->pMethods->xLock(real(f), lock);
}
int fileUnlock(sqlite3_file *f, int lock)
{
    return real(f)->pMethods->xUnlock(real(f), lock);
}
int fileCheckReservedLock(sqlite3_file *f, int *out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDeviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fileShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out)
{
    const sqlite3_io_methods *m = real(f)->pMethods;
    // Our table claims version 3 whatever the real file supports, so the real version is checked
    // first: a version 1 table has no shared-memory fields to read.
    return m->iVersion >= 2 && m->xShmMap ? m->xShmMap(real(f), page, size, extend, out) : SQLITE_IOERR_SHMMAP;
}
int fileShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    const sqlite3_io_methods *m = real(f)->pMethods;
    return m->iVersion >= 2 && m->xShmLock ? m->xShmLock(real(f), offset, n, flags) : SQLITE_IOERR_SHMLOCK;
}
void fileShmBarrier(sqlite3_file *f)
{
    const sqlite3_io_methods *m = real(f)->pMethods;
    if (m->iVersion >= 2 && m->xShmBarrier)
        m->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file *f, int deleteFlag)
{
    const sqlite3_io_methods *m = real(f)->pMethods;
    return m->iVersion >= 2 && m->xShmUnmap ? m->xShmUnmap(real(f), deleteFlag) : SQLITE_OK;
}
int fileFetch(sqlite3_file *f, sqlite3_int64 offset, int amount, void **out)
{
    const sqlite3_io_methods *m = real(f)->pMethods;
    if (m->iVersion >= 3 && m->xFetch)
        return m->xFetch(real(f), offset, amount, out);
    *out = nullptr;
    // Success with a null pointer tells SQLite that the page is not mapped, and it reads through
    // xRead instead.
    return SQLITE_OK;
}
int fileUnfetch(sqlite3_file *f, sqlite3_int64 offset, void *p)
{
    const sqlite3_io_methods *m = real(f)->pMethods;
    return m->iVersion >= 3 && m->xUnfetch ? m->xUnfetch(real(f), offset, p) : SQLITE_OK;
}

const sqlite3_io_methods kFileMethods = {
    3,
    fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock,
    fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics,
    fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap,
    fileFetch, fileUnfetch,
};

// --- VFS methods: through to the default VFS

int vfsOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *f = reinterpret_cast<FaultFile *>(file);
    f->real = reinterpret_cast<sqlite3_file *>(reinterpret_cast<char *>(file) + kRealOffset);
    // Cleared before opening, so that a non-null value afterwards can come only from the default
    // VFS.
    f->real->pMethods = nullptr;
    // The default VFS gets itself as the first argument, not ours, since it may rely on its own
    // fields.
    const int rc = g.base->xOpen(g.base, name, f->real, flags, outFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    f->file.pMethods = f->real->pMethods ? &kFileMethods : nullptr;
    return rc;
}
int vfsDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return g.base->xDelete(g.base, name, syncDir);
}
int vfsAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return g.base->xAccess(g.base, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g.base->xFullPathname(g.base, name, size, out);
}
void *vfsDlOpen(sqlite3_vfs *, const char *name)
{
    return g.base->xDlOpen(g.base, name);
}
void vfsDlError(sqlite3_vfs *, int size, char *out)
{
    g.base->xDlError(g.base, size, out);
}
void (*vfsDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return g.base->xDlSym(g.base, handle, symbol);
}
void vfsDlClose(sqlite3_vfs *, void *handle)
{
    g.base->xDlClose(g.base, handle);
}
int vfsRandomness(sqlite3_vfs *, int size, char *out)
{
    return g.base->xRandomness(g.base, size, out);
}
int vfsSleep(sqlite3_vfs *, int microseconds)
{
    return g.base->xSleep(g.base, microseconds);
}
int vfsCurrentTime(sqlite3_vfs *, double *out)
{
    return g.base->xCurrentTime(g.base, out);
}
int vfsGetLastError(sqlite3_vfs *, int size, char *out)
{
    return g.base->xGetLastError ? g.base->xGetLastError(g.base, size, out) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return g.base->xCurrentTimeInt64(g.base, out);
}

sqlite3_vfs g_vfs = {};

} // namespace

FaultVfs::FaultVfs()
{
    // Checked before g is reset, as the reset would wipe the state the live instance works with.
    if (g.registered)
        throw std::logic_error("one FaultVfs at a time");
    g = State{};
    g.base = sqlite3_vfs_find(nullptr);
    if (!g.base)
        throw std::runtime_error("SQLite has no default VFS");
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes for each file, so it must hold our part and the real file
    // behind it: an offset of 16 and a base size of 120 make 136.
    g_vfs.szOsFile = int(kRealOffset) + g.base->szOsFile;
    g_vfs.mxPathname = g.base->mxPathname;
    g_vfs.zName = name();
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xDlOpen = vfsDlOpen;
    g_vfs.xDlError = vfsDlError;
    g_vfs.xDlSym = vfsDlSym;
    g_vfs.xDlClose = vfsDlClose;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsGetLastError;
    // The 64-bit clock exists from version 2 on. Without it we register as version 1, and SQLite
    // uses xCurrentTime.
    if (g.base->iVersion >= 2 && g.base->xCurrentTimeInt64)
        g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    else
        g_vfs.iVersion = 1;
    if (sqlite3_vfs_register(&g_vfs, 0) != SQLITE_OK)
        throw std::runtime_error("the fault VFS could not be registered");
    // Set last: if registration throws, the flag stays false and another instance can still be
    // built.
    g.registered = true;
}

FaultVfs::~FaultVfs()
{
    sqlite3_vfs_unregister(&g_vfs);
    // Sets g.base to null, so a callback from a connection still open would dereference a null
    // pointer.
    g = State{};
}

const char *FaultVfs::name()
{
    return "vaylo-fault";
}

void FaultVfs::arm(const Fault &fault)
{
    g.fault = fault;
    g.armed = true;
    g.fired = false;
    // Calls made before arming, such as those while opening the connection, do not count towards
    // nth.
    g.calls[0] = g.calls[1] = 0;
}

void FaultVfs::disarm()
{
    // Leaves fired and the counts alone, so both can still be read after disarming.
    g.armed = false;
}

bool FaultVfs::fired() const
{
    return g.fired;
}

int FaultVfs::calls(Operation operation) const
{
    return g.calls[int(operation)];
}

} // namespace vaylo::test
