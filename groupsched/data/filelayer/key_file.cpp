/*
 * Opens or creates one engine key file and closes its handle on destruction.
 */
#include "groupsched/data/filelayer/key_file.h"

#include "groupsched/data/filelayer/damage_report.h"
#include "host/access.h"
#include "host/kvapi.h"

CKeyFile::CKeyFile(const char* name, WORD keyLength, WORD keyFlag, WORD dataSet) {
    OpenKeyFile(name, keyLength, keyFlag, dataSet);
}

CKeyFile::~CKeyFile() {
    if (m_hKeyFile != 0) access_close_key_file(m_hKeyFile);
}

void CKeyFile::OpenKeyFile(const char* name, WORD keyLength, WORD keyFlag, WORD dataSet) {
    // A key file can be opened on its own, so it asks for the damage notices itself instead of
    // relying on a data file's open.
    teamcal::ListenForDamagedFiles();
    m_hKeyFile = kvapi_file_exists(dataSet, name) ? access_open_key_file(dataSet, name, keyLength, keyFlag)
                                                  : access_create_key_file(dataSet, name, keyLength, keyFlag);
}
