// The run time's remove, rename, _getcwd and _chdir over mapped names and the layer's directory.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "win/files.h"
#include "win/paths.h"

// File operations on host paths: remove, rename and replace pass each name through MapPath first,
// while the two directory functions read and change the layer's own directory string, leaving the
// process's alone. Failures come back as null or -1 with errno set.
char* _getcwd(char* buffer, int size) {
    if (buffer == nullptr) {
        errno = EINVAL;
        return nullptr;
    }
    std::string current = layer::CurrentDirectory();
    // The terminator needs a byte as well: a 10-character directory needs size 11, and size 10
    // gives ERANGE. Testing size <= 0 first keeps a negative size from becoming huge in the cast.
    if (size <= 0 || current.size() >= static_cast<std::size_t>(size)) {
        errno = ERANGE;
        return nullptr;
    }
    std::memcpy(buffer, current.c_str(), current.size() + 1);
    return buffer;
}

int _chdir(const char* path) {
    if (path == nullptr || !layer::SetCurrentDirectory(path)) {
        errno = ENOENT;
        return -1;
    }
    return 0;
}

namespace layer {

int RemoveFile(const char* systemPath) {
    if (systemPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    return ::unlink(MapPath(systemPath).c_str()) == 0 ? 0 : -1;
}

int RenameFile(const char* fromSystemPath, const char* toSystemPath) {
    if (fromSystemPath == nullptr || toSystemPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    std::string from = MapPath(fromSystemPath);
    std::string to = MapPath(toSystemPath);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only EINVAL leads to the fallback; EEXIST, for one, is a final answer.
    if (errno != EINVAL) return -1;
    // File systems without RENAME_NOREPLACE (some network ones): a hard link fails on an
    // existing target just as atomically.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    return ::unlink(from.c_str()) == 0 ? 0 : -1;
}

// Unlike RenameFile, this takes over an existing target, which rename(2) swaps in one step.
int ReplaceFile(const char* fromSystemPath, const char* toSystemPath) {
    if (fromSystemPath == nullptr || toSystemPath == nullptr) {
        errno = EINVAL;
        return -1;
    }
    return ::rename(MapPath(fromSystemPath).c_str(), MapPath(toSystemPath).c_str()) == 0 ? 0 : -1;
}

}  // namespace layer
