// The _lopen family: open, create, read, write, seek and close through the file table.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "system/files/file_table.h"
#include "win/files.h"
#include "win/paths.h"

using layer::files::Find;
using layer::files::OpenHandle;

namespace {
// Each call here turns an HFILE into its table entry through Find and works on the descriptor in
// it; opening and closing go through the table itself. Transfers loop until the count is met, so
// callers don't see short or interrupted system calls. The read and write calls return unsigned
// counts, so their failure value is HFILE_ERROR cast to UINT.
constexpr UINT kTransferError = static_cast<UINT>(HFILE_ERROR);
}  // namespace

HFILE WINAPI _lopen(LPCSTR pathName, int mode) {
    // AccessFlags looks at the low two bits only, so other mode bits have no effect; the value 3
    // is refused.
    int access = layer::files::AccessFlags(static_cast<UINT>(mode));
    if (pathName == nullptr || access < 0) return HFILE_ERROR;
    return layer::files::Open(layer::MapPath(pathName), access);
}

HFILE WINAPI _lcreat(LPCSTR pathName, int attribute) {
    if (pathName == nullptr) return HFILE_ERROR;
    // The mode matters only when the file is created, and even with 0444 this descriptor can
    // write.
    mode_t createMode = (attribute & ATTR_READONLY) ? 0444 : 0666;
    return layer::files::Open(layer::MapPath(pathName), O_RDWR | O_CREAT | O_TRUNC, createMode);
}

UINT WINAPI _lread(HFILE file, void* buffer, UINT count) {
    OpenHandle* handle = Find(file);
    if (handle == nullptr || (buffer == nullptr && count != 0)) return kTransferError;
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::read(handle->fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return kTransferError;
        // End of file is not an error: asking for 100 bytes with 60 left returns 60.
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

UINT WINAPI _lwrite(HFILE file, const void* buffer, UINT count) {
    OpenHandle* handle = Find(file);
    if (handle == nullptr) return kTransferError;
    // A zero count sets the file's length to the current position: at 40 in a 100-byte file, 40
    // bytes remain.
    if (count == 0) {
        off_t position = ::lseek(handle->fd, 0, SEEK_CUR);
        if (position < 0 || ::ftruncate(handle->fd, position) != 0) return kTransferError;
        return 0;
    }
    if (buffer == nullptr) return kTransferError;
    const auto* bytes = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(handle->fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return kTransferError;
        done += static_cast<UINT>(n);
    }
    return done;
}

LONG WINAPI _llseek(HFILE file, LONG offset, int origin) {
    OpenHandle* handle = Find(file);
    if (handle == nullptr) return HFILE_ERROR;
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (origin < FILE_BEGIN || origin > FILE_END) return HFILE_ERROR;
    off_t before = ::lseek(handle->fd, 0, SEEK_CUR);
    off_t after = ::lseek(handle->fd, offset, kWhence[origin]);
    if (before < 0 || after < 0) return HFILE_ERROR;
    // LONG can't hold a larger position, so the pointer goes back to where it was before failing.
    if (after > INT32_MAX) {
        ::lseek(handle->fd, before, SEEK_SET);
        return HFILE_ERROR;
    }
    return static_cast<LONG>(after);
}

HFILE WINAPI _lclose(HFILE file) { return layer::files::Close(file) ? 0 : HFILE_ERROR; }
