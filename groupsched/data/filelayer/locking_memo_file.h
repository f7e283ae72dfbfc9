// CLockingMemoFile: a memo file under the lock on its byte. The byte is locked first and the
// memo file opened only when it was had; destruction closes the memo file, then unlocks the byte
// and closes lock.fil.
#pragma once

#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/memo_file.h"

class CLockingMemoFile : public CFileLock, public CMemoFile {
public:
    CLockingMemoFile(const char* directory, WORD lockByte, WORD dataSet, const char* name, const char* secondName);
};
