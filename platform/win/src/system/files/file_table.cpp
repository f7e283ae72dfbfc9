// The layer's file table: handle numbers from a 16-bit table, never 0, not reused until it wraps.
#include "system/files/file_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "win/handle_table.h"
#include "win/files.h"
#include "win/layer.h"

namespace layer::files {
namespace {

struct FileTag { static constexpr bool isGdiObject = false; };
using FileHandle = Handle16<FileTag>;

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
HandleTable<FileHandle, OpenHandle>& Table() {
    static auto* table = new HandleTable<FileHandle, OpenHandle>;
    return *table;
}

const ResetPart reset{[] { Table().Clear(); }};

bool IsTableNumber(HFILE file) { return file > 0 && file <= 0xFFFF; }

}  // namespace

int AccessFlags(UINT mode) {
    switch (mode & 0x3) {
        case OF_READ: return O_RDONLY;
        case OF_WRITE: return O_WRONLY;
        case OF_READWRITE: return O_RDWR;
        default: return -1;
    }
}

OpenHandle::~OpenHandle() {
    if (fd >= 0) ::close(fd);
}

HFILE Open(const std::string& mappedPath, int openFlags, mode_t createMode) {
    int fd = ::open(mappedPath.c_str(), openFlags | O_CLOEXEC | O_NOCTTY, createMode);
    if (fd < 0) return HFILE_ERROR;
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = error;
        return HFILE_ERROR;
    }
    bool writable = (openFlags & O_ACCMODE) != O_RDONLY;
    auto entry = std::make_unique<OpenHandle>(fd, writable);
    try {
        return Table().Add(std::move(entry)).value();
    } catch (const std::runtime_error&) {
        errno = EMFILE;  // the entry's destructor has closed the descriptor
        return HFILE_ERROR;
    }
}

OpenHandle* Find(HFILE file) {
    if (!IsTableNumber(file)) return nullptr;
    return Table().Find(FileHandle::FromValue(static_cast<WORD>(file)));
}

bool Close(HFILE file) {
    if (!IsTableNumber(file)) return false;
    return Table().Remove(FileHandle::FromValue(static_cast<WORD>(file)));
}

}  // namespace layer::files
