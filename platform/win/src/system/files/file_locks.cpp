// LockFile and UnlockFile as open-file-description locks, so that a lock belongs to its handle.
#include <fcntl.h>

#include <algorithm>

#include "system/files/file_table.h"
#include "win/files.h"

namespace {

using layer::files::LockedRange;
using layer::files::OpenHandle;

// Locks are held twice: in the kernel, against other opens of the file, and in the handle's own
// list, which LockFile and UnlockFile consult before asking the kernel. Both must change together,
// so the list is updated only after SetLock succeeds.
bool SetLock(const OpenHandle& handle, DWORD offset, DWORD length, short type) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = static_cast<off_t>(offset);
    request.l_len = static_cast<off_t>(length);
    request.l_pid = 0;  // required for open-file-description locks
    return ::fcntl(handle.fd, F_OFD_SETLK, &request) == 0;
}

// Ends are exclusive and 64-bit: 0-10 and 10-20 don't overlap, and 0xFFFFFFF0 plus 0x20 doesn't
// wrap.
bool Overlaps(const LockedRange& held, DWORD offset, DWORD length) {
    std::uint64_t heldEnd = std::uint64_t{held.offset} + held.length;
    std::uint64_t end = std::uint64_t{offset} + length;
    return offset < heldEnd && held.offset < end;
}

}  // namespace

BOOL WINAPI LockFile(HFILE file, DWORD offset, DWORD length) {
    OpenHandle* handle = layer::files::Find(file);
    // To fcntl a length of 0 means "to the end of the file", and a write lock needs a writable
    // descriptor.
    if (handle == nullptr || length == 0 || !handle->writable) return FALSE;
    auto& held = handle->locks;
    // The kernel would grant an overlap within the same open file, so it is refused here.
    if (std::any_of(held.begin(), held.end(),
                    [&](const LockedRange& r) { return Overlaps(r, offset, length); })) {
        return FALSE;
    }
    if (!SetLock(*handle, offset, length, F_WRLCK)) return FALSE;
    held.push_back({offset, length});
    return TRUE;
}

BOOL WINAPI UnlockFile(HFILE file, DWORD offset, DWORD length) {
    OpenHandle* handle = layer::files::Find(file);
    if (handle == nullptr) return FALSE;
    auto& held = handle->locks;
    auto it = std::find_if(held.begin(), held.end(), [&](const LockedRange& r) {
        // Only a range exactly as locked can be released, not a part of it.
        return r.offset == offset && r.length == length;
    });
    if (it == held.end() || !SetLock(*handle, offset, length, F_UNLCK)) return FALSE;
    held.erase(it);
    return TRUE;
}
