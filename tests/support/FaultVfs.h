#pragma once

// An SQLite VFS of our own, layered over the default (unix) one the way SQLite tests itself:
// every call goes through to the default VFS, except that the n-th write or sync after arming
// fails with the error chosen (an I/O error, or SQLITE_FULL for a disk that is full), or the
// process kills itself right there (a crash between two writes of one commit).
// Open a connection through it by its name(); connections opened without it see no faults.
// One instance at a time; single-threaded use.

#include <sqlite3.h>

namespace vaylo::test {

class FaultVfs {
public:
    enum class Operation { Write, Sync };

    struct Fault {
        Operation operation = Operation::Write;
        int nth = 1;                      // counted from 1 over every file opened through this VFS
        int error = SQLITE_IOERR_WRITE;   // what the failing call returns
        bool persistent = false;          // every later call of the operation fails too (a full disk)
        bool crash = false;               // instead of failing, the process ends by SIGKILL before the call
    };

    FaultVfs();    // registers the VFS (never as the default)
    ~FaultVfs();   // unregisters it; close every connection that uses it first
    FaultVfs(const FaultVfs &) = delete;
    FaultVfs &operator=(const FaultVfs &) = delete;

    static const char *name();

    // Starts counting afresh; the fault fires on the fault.nth call of fault.operation.
    void arm(const Fault &fault);
    // No call fails from now on. The counts go on.
    void disarm();
    // Whether a call failed since the last arm().
    bool fired() const;
    // Calls of `operation` since the last arm().
    int calls(Operation operation) const;
};

} // namespace vaylo::test
