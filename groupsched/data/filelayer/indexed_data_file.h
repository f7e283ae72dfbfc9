// CIndexedDataFile: a data file with one key file. Destruction closes the key file, then the
// data file.
#pragma once

#include "groupsched/data/filelayer/data_file.h"
#include "groupsched/data/filelayer/key_file.h"

class CIndexedDataFile : public CDataFile, public CKeyFile {
public:
    // Opens or creates the data file, then the key file.
    CIndexedDataFile(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName, WORD recordLength,
                     WORD dataSet);

    // Adds the record, then its key under the new number; the first nonzero engine result, else
    // 0. A failed key add leaves the record in place.
    int AddRecord(LONG* recordNumber, const void* record, const char* key);
    // Deletes the record, then its key; the first nonzero engine result, else 0.
    int DeleteRecord(LONG* recordNumber, const char* key);

    bool HandlesOpen() const { return DataHandle() != 0 && KeyHandle() != 0; }

protected:
    CIndexedDataFile() = default;
    void OpenFiles(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName, WORD recordLength,
                   WORD dataSet);
};
