// The layer's file table (internal): HFILE numbers and the POSIX descriptors behind them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "win/types.h"

namespace layer::files {

struct LockedRange {
    DWORD offset;
    DWORD length;
};

// One open handle. The descriptor is closed when the entry goes, which drops its locks.
struct OpenHandle {
    int fd = -1;
    bool writable = false;
    std::vector<LockedRange> locks;  // ranges LockFile took through this handle

    explicit OpenHandle(int descriptor, bool canWrite) : fd(descriptor), writable(canWrite) {}
    ~OpenHandle();
    OpenHandle(const OpenHandle&) = delete;
    OpenHandle& operator=(const OpenHandle&) = delete;
};

// O_RDONLY, O_WRONLY or O_RDWR for OF_READ, OF_WRITE, OF_READWRITE; -1 for anything else.
int AccessFlags(UINT mode);
// Opens a mapped path with the given open(2) flags (O_CLOEXEC added) and enters it in the
// table. Directories are refused (EISDIR). HFILE_ERROR with errno set on failure.
HFILE Open(const std::string& mappedPath, int openFlags, mode_t createMode = 0666);
// The open handle behind a number; null when the number is not an open handle.
OpenHandle* Find(HFILE file);
// Closes a handle; false when it was not open.
bool Close(HFILE file);

}  // namespace layer::files
