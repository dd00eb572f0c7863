/*
 * Counts the syncs and sleeps that SQLite makes on one thread by standing between it and the
 * platform's file system. The constructor registers a copy of the default VFS with its own open
 * and sleep; each file opened through it gets a method table that forwards to the real handle. The
 * callbacks are plain functions that reach the counters through one shared pointer, so only one
 * WatchedDisk may live at a time. It must be made before the database opens and outlive every
 * connection opened through it.
 */
#pragma once
#include <sqlite3.h>

#include <atomic>
#include <thread>

namespace test {

/// SQLite's disk as the game's thread meets it: while one of these lives it is SQLite's default
/// file system, and it counts the syncs and the sleeps (a busy wait) made on the thread that
/// made it, the one that runs the frames.
class WatchedDisk {
public:
    WatchedDisk() {
        // Set before the VFS is registered, because Open and Sleep look the object up here as soon
        // as SQLite calls them.
        Instance() = this;
        real_ = sqlite3_vfs_find(nullptr);
        // A whole copy carries over the callbacks not replaced below, together with the pAppData
        // pointer they may read.
        vfs_ = *real_;
        vfs_.zName = "watched-disk";
        // SQLite allocates szOsFile bytes for each open file, so this has to cover our header and
        // the real handle behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.xSleep = &Sleep;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~WatchedDisk() {
        sqlite3_vfs_unregister(&vfs_);
        // The real VFS is still registered; registering it again with 1 makes it the default once
        // more.
        sqlite3_vfs_register(real_, 1);
        Instance() = nullptr;
    }
    // SQLite holds the address of vfs_ and the callbacks hold that of the object, so a copy would
    // not be the one they use.
    WatchedDisk(const WatchedDisk&) = delete;
    WatchedDisk& operator=(const WatchedDisk&) = delete;

    int FrameSyncs() const { return frameSyncs_; }
    int FrameSleeps() const { return frameSleeps_; }
    void Reset() { frameSyncs_ = frameSleeps_ = 0; }

private:
    // The real file's handle follows this header in the memory SQLite gives.
    struct File {
        // Must stay the first member: SQLite sees only a sqlite3_file pointer, which is cast to
        // File and back.
        sqlite3_file base;
        sqlite3_io_methods methods;
        // this + 1 steps over one whole File, to the first byte after the header.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static WatchedDisk*& Instance() {
        static WatchedDisk* instance = nullptr;
        return instance;
    }
    bool OnFrameThread() const { return std::this_thread::get_id() == frameThread_; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        WatchedDisk& disk = *Instance();
        auto* watched = reinterpret_cast<File*>(file);
        const int code = disk.real_->xOpen(disk.real_, name, watched->Real(), flags, outFlags);
        if (code != SQLITE_OK || !watched->Real()->pMethods) {
            // A null pMethods tells SQLite that there is no open file to close.
            file->pMethods = nullptr;
            return code;
        }
        // Each file has its own table, since the real one may differ from file to file. The copy
        // keeps the real iVersion, by which SQLite knows whether it may call the shared-memory and
        // fetch methods.
        watched->methods = *watched->Real()->pMethods;
        ForwardAll(watched->methods);
        file->pMethods = &watched->methods;
        return code;
    }

    // Every method hands the real file on; xSync counts first.
    static void ForwardAll(sqlite3_io_methods& m) {
        // SQLite takes C function pointers, so these lambdas cannot capture: the real handle has
        // to be found from the file pointer each time.
        m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xWrite(Real(f), b, n, o); };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
        m.xSync = [](sqlite3_file* f, int flags) {
            // A sync from another thread, such as a checkpoint thread, is passed on without being
            // counted.
            if (Instance()->OnFrameThread()) ++Instance()->frameSyncs_;
            return Real(f)->pMethods->xSync(Real(f), flags);
        };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
        m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); };
        m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        m.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** a) { return Real(f)->pMethods->xShmMap(Real(f), p, s, e, a); };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); };
        m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); };
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->Real(); }

    // SQLite's busy timeout waits through xSleep, so a commit that waits for a lock shows up here.
    // The sleep still takes place.
    static int Sleep(sqlite3_vfs*, int microseconds) {
        WatchedDisk& disk = *Instance();
        if (disk.OnFrameThread()) ++disk.frameSleeps_;
        return disk.real_->xSleep(disk.real_, microseconds);
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    // Initialised on the thread that constructs the object, which makes that thread the one being
    // counted.
    std::thread::id frameThread_ = std::this_thread::get_id();
    std::atomic<int> frameSyncs_{0};
    std::atomic<int> frameSleeps_{0};
};

}  // namespace test
