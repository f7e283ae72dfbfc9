/*
 * Pairs a data file with one key file and changes a record and its key through a single engine
 * call. The one-element array given to that call ties the key text to the open key file's handle.
 */
#include "groupsched/data/filelayer/indexed_data_file.h"

#include "host/access.h"

CIndexedDataFile::CIndexedDataFile(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName,
                                   WORD recordLength, WORD dataSet) {
    OpenFiles(keyName, keyLength, keyFlag, dataName, recordLength, dataSet);
}

void CIndexedDataFile::OpenFiles(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName,
                                 WORD recordLength, WORD dataSet) {
    OpenDataFile(dataName, recordLength, dataSet);
    // Tried even when the data file failed to open; HandlesOpen tells whether both succeeded.
    OpenKeyFile(keyName, keyLength, keyFlag, dataSet);
}

int CIndexedDataFile::AddRecord(LONG* recordNumber, const void* record, const char* key) {
    const ACCESSKEY keys[1] = {{KeyHandle(), key}};
    return access_add_keyed_record(DataHandle(), recordNumber, record, keys, 1);
}

int CIndexedDataFile::DeleteRecord(LONG* recordNumber, const char* key) {
    if (recordNumber == nullptr) return ACCESS_BAD_ARGUMENT;
    const ACCESSKEY keys[1] = {{KeyHandle(), key}};
    return access_delete_keyed_record(DataHandle(), *recordNumber, keys, 1);
}
