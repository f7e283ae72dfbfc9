/*
 * Locks the byte while constructing its first base, then opens the memo file in the body.
 */
#include "groupsched/data/filelayer/locking_memo_file.h"

CLockingMemoFile::CLockingMemoFile(const char* directory, WORD lockByte, WORD dataSet, const char* name,
                                   const char* secondName)
    : CFileLock(directory, lockByte, TRUE), CMemoFile(dataSet) {
    if (IsLocked()) Open(name, secondName);
}
