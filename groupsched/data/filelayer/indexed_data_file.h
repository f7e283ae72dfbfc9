// CIndexedDataFile: a data file with one key file. Destruction closes the key file, then the
// data file. Each record changes with its key in one engine operation, which a killed process
// never leaves half done; a caller's step that changes several records (or the files of several
// groups) makes one operation per record and can still be cut between two of them: publishing
// (the member's old site entries go, then the new are copied), deleting a member (its
// appointments, then its record), moving a member's assignments to a new name, renaming a
// workgroup (one record after another). Made again, the first three start from what they find
// and end the same way (publishing removes whatever old entries are left before copying; a
// delete already done counts as done). A workgroup rename cut short leaves members under both
// names, and a second rename is refused because the new name is taken.
#pragma once

#include "groupsched/data/filelayer/data_file.h"
#include "groupsched/data/filelayer/key_file.h"

class CIndexedDataFile : public CDataFile, public CKeyFile {
public:
    // Opens or creates the data file, then the key file.
    CIndexedDataFile(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName, WORD recordLength,
                     WORD dataSet);

    // Adds the record and its key under the new number as one engine operation: both or neither
    // (a refused key leaves no record). The engine's result.
    int AddRecord(LONG* recordNumber, const void* record, const char* key);
    // Deletes the record and its key as one engine operation; a record or key already gone counts
    // as done, so a step cut short can be made again. The engine's result.
    int DeleteRecord(LONG* recordNumber, const char* key);

    bool HandlesOpen() const { return DataHandle() != 0 && KeyHandle() != 0; }

protected:
    CIndexedDataFile() = default;
    void OpenFiles(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName, WORD recordLength,
                   WORD dataSet);
};
