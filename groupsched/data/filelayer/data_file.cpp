/*
 * Opens or creates one engine data file and closes its handle on destruction.
 */
#include "groupsched/data/filelayer/data_file.h"

#include "groupsched/data/filelayer/damage_report.h"
#include "host/access.h"
#include "host/kvapi.h"

CDataFile::CDataFile(const char* name, WORD recordLength, WORD dataSet) {
    OpenDataFile(name, recordLength, dataSet);
}

CDataFile::~CDataFile() {
    // Handle 0 means that no file was opened, so there is nothing to close.
    if (m_hDataFile != 0) access_close_data_file(m_hDataFile);
}

void CDataFile::OpenDataFile(const char* name, WORD recordLength, WORD dataSet) {
    // Set before the open, so that damage found while opening is reported too.
    teamcal::ListenForDamagedFiles();
    m_hDataFile = kvapi_file_exists(dataSet, name) ? access_open_data_file(dataSet, name, recordLength)
                                                   : access_create_data_file(dataSet, name, recordLength);
}
