/*
 * Opens or makes lock.fil and locks byte ranges in it with a bounded number of retries. Callers
 * open first, lock and unlock through that same handle, and close last; kNoLockFile makes locking
 * and unlocking fail and closing do nothing.
 */
#include "groupsched/data/filelayer/lock_file.h"

#include <string>

namespace {

// The first try counts too: 11 attempts have 10 pauses of 1000 ms between them, so a waiting
// caller gives up after about 10 seconds.
constexpr int kWaitingAttempts = 11;
constexpr DWORD kRetryPauseMs = 1000;

bool SeekTo(HFILE handle, LONG offset) { return _llseek(handle, offset, FILE_BEGIN) == offset; }

HFILE CreateLockFile(const std::string& path, OFSTRUCT* openInfo) {
    HFILE handle = OpenFile(path.c_str(), openInfo, OF_CREATE | OF_READWRITE | OF_SHARE_DENY_NONE);
    if (handle == HFILE_ERROR) return kNoLockFile;
    static const char zeros[kLockFileSize] = {};
    if (_lwrite(handle, zeros, sizeof zeros) != sizeof zeros) {
        _lclose(handle);
        return kNoLockFile;
    }
    return handle;
}

}  // namespace

HFILE OpenLockFile(const char* directory, OFSTRUCT* openInfo) {
    std::string path = std::string(directory ? directory : "") + "lock.fil";
    // Other holders must be able to open the file at the same time, so sharing is not denied;
    // exclusion comes from the byte locks alone.
    HFILE handle = OpenFile(path.c_str(), openInfo, OF_READWRITE | OF_SHARE_DENY_NONE);
    if (handle != HFILE_ERROR) return handle;
    return CreateLockFile(path, openInfo);
}

void CloseLockFile(HFILE handle) {
    if (handle != kNoLockFile) _lclose(handle);
}

int LockRange(HFILE handle, BOOL wait, LONG offset, LONG length) {
    if (handle == kNoLockFile || !SeekTo(handle, offset)) return -1;
    int attempts = wait ? kWaitingAttempts : 1;
    for (int attempt = 1;; ++attempt) {
        if (LockFile(handle, static_cast<DWORD>(offset), static_cast<DWORD>(length))) return 0;
        // Tested before the sleep, so the last failure returns at once; without wait, attempts is
        // 1 and there is no pause.
        if (attempt == attempts) return -1;
        Sleep(kRetryPauseMs);
    }
}

int UnlockRange(HFILE handle, LONG offset, LONG length) {
    if (handle == kNoLockFile || !SeekTo(handle, offset)) return -1;
    return UnlockFile(handle, static_cast<DWORD>(offset), static_cast<DWORD>(length)) ? 0 : -1;
}
