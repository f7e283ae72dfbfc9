// The site's lock file lock.fil (1024 bytes, zero when made) and one-byte-range locks in it.
//
// Locks are the layer's byte-range locks: they belong to the open handle, so two objects of one
// process that lock the same byte through handles of their own keep each other out, and closing
// one handle never drops a lock held through another.
#pragma once

#include "win/windows.h"

// The bytes of lock.fil and what each guards.
constexpr WORD kMemberFilesLockByte = 0;
constexpr WORD kAppointmentFilesLockByte = 1;
constexpr WORD kRequestFilesLockByte = 2;
constexpr WORD kNotesFileLockByte = 3;
constexpr WORD kRecurringFilesLockByte = 4;
constexpr WORD kMembershipFilesLockByte = 5;
constexpr WORD kSiteLockByte = 6;

constexpr LONG kLockFileSize = 1024;
constexpr HFILE kNoLockFile = -1;

// Opens directory + "lock.fil" (the directory carries its trailing separator) for reading and
// writing, making it with 1024 zero bytes when missing; the handle, or -1 when it can be neither
// opened nor made. openInfo receives what OpenFile reports.
HFILE OpenLockFile(const char* directory, OFSTRUCT* openInfo);
// Closes a handle other than -1.
void CloseLockFile(HFILE handle);

// Locks length bytes from offset: one attempt, or with wait one attempt and up to 10 more one
// second apart (sleeping on the layer's clock, never pumping messages). 0 when locked, -1 on
// failure and for handle -1.
int LockRange(HFILE handle, BOOL wait, LONG offset, LONG length);
// Unlocks exactly a range locked through this handle; 0 on success, -1 on failure and for -1.
int UnlockRange(HFILE handle, LONG offset, LONG length);
