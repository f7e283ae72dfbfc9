// CLOCKINGINDEXEDDATAFILE: a data file and its key file under the lock on the group's byte.
//
// The byte is locked before the files are opened, and they are opened only when the lock was had
// (or not asked for), so nothing is read from a shared file without its lock. Destruction closes
// the key file and the data file, then unlocks the byte and closes lock.fil.
#pragma once

#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/indexed_data_file.h"

class CLOCKINGINDEXEDDATAFILE : public CFileLock, public CIndexedDataFile {
public:
    CLOCKINGINDEXEDDATAFILE(const char* directory, WORD lockByte, const char* keyName, WORD keyLength, WORD keyFlag,
                            const char* dataName, WORD recordLength, BOOL lockNow, WORD dataSet);
};
