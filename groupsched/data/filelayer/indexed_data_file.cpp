#include "groupsched/data/filelayer/indexed_data_file.h"

#include "host/access.h"

CIndexedDataFile::CIndexedDataFile(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName,
                                   WORD recordLength, WORD dataSet) {
    OpenFiles(keyName, keyLength, keyFlag, dataName, recordLength, dataSet);
}

void CIndexedDataFile::OpenFiles(const char* keyName, WORD keyLength, WORD keyFlag, const char* dataName,
                                 WORD recordLength, WORD dataSet) {
    OpenDataFile(dataName, recordLength, dataSet);
    OpenKeyFile(keyName, keyLength, keyFlag, dataSet);
}

int CIndexedDataFile::AddRecord(LONG* recordNumber, const void* record, const char* key) {
    int result = access_add_record(DataHandle(), recordNumber, record);
    if (result != 0) return result;
    return access_add_key(KeyHandle(), recordNumber, key);
}

int CIndexedDataFile::DeleteRecord(LONG* recordNumber, const char* key) {
    int result = access_delete_record(DataHandle(), *recordNumber);
    if (result != 0) return result;
    return access_delete_key(KeyHandle(), recordNumber, key);
}
