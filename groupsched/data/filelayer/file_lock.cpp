#include "groupsched/data/filelayer/file_lock.h"

CFileLock::CFileLock(const char* directory, WORD lockByte, BOOL lockNow) : m_lockByte(lockByte) {
    OFSTRUCT openInfo{};
    m_hLockFile = OpenLockFile(directory, &openInfo);
    if (lockNow) m_locked = LockRange(m_hLockFile, TRUE, m_lockByte, 1) == 0;
}

CFileLock::~CFileLock() {
    // The flag stays set when the unlock fails; the handle is closed either way, which releases
    // whatever it still holds.
    if (m_locked && UnlockRange(m_hLockFile, m_lockByte, 1) == 0) m_locked = FALSE;
    CloseLockFile(m_hLockFile);
}
