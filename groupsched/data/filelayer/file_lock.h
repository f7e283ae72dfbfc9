// CFileLock: one byte of the site's lock.fil, held through a handle of its own.
#pragma once

#include "groupsched/data/filelayer/lock_file.h"

class CFileLock {
public:
    // Opens the directory's lock.fil and keeps the handle and the byte; with lockNow takes a
    // waiting lock on the byte (IsLocked tells whether it was had).
    CFileLock(const char* directory, WORD lockByte, BOOL lockNow);
    // Unlocks the byte when it is held, then closes lock.fil, also when the unlock failed.
    virtual ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    HFILE LockFileHandle() const { return m_hLockFile; }
    WORD LockByte() const { return m_lockByte; }
    BOOL IsLocked() const { return m_locked; }

private:
    HFILE m_hLockFile = kNoLockFile;
    WORD m_lockByte = 0;
    BOOL m_locked = FALSE;
};
