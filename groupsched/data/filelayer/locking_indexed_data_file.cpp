/*
 * Takes the lock while constructing its first base, CFileLock, and then opens the file pair in the
 * constructor body.
 */
#include "groupsched/data/filelayer/locking_indexed_data_file.h"

CLOCKINGINDEXEDDATAFILE::CLOCKINGINDEXEDDATAFILE(const char* directory, WORD lockByte, const char* keyName,
                                                 WORD keyLength, WORD keyFlag, const char* dataName,
                                                 WORD recordLength, BOOL lockNow, WORD dataSet)
    : CFileLock(directory, lockByte, lockNow) {
    // A refused lock leaves both handles 0, so HandlesOpen is false as well.
    if (!lockNow || IsLocked()) OpenFiles(keyName, keyLength, keyFlag, dataName, recordLength, dataSet);
}
