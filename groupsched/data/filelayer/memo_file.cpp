#include "groupsched/data/filelayer/memo_file.h"

#include "groupsched/data/filelayer/damage_report.h"
#include "host/kvapi.h"
#include "win/paths.h"

CMemoFile::~CMemoFile() {
    if (HandlesOpen()) kvapi_close_memo_file(m_dataSet, m_hMemo1, m_hMemo2);
}

void CMemoFile::Open(const char* name, const char* secondName) {
    if (kvapi_open_memo_file(m_dataSet, name, secondName, &m_hMemo1, &m_hMemo2)) return;
    m_hMemo1 = 0;
    m_hMemo2 = 0;
    if (!kvapi_create_memo_file(m_dataSet, name, secondName, &m_hMemo1, &m_hMemo2)) {
        m_hMemo1 = 0;
        m_hMemo2 = 0;
        // A file by that name that the host can neither open nor make is no memo file: damaged.
        if (m_dataSet == 0 && kvapi_file_exists(m_dataSet, name)) teamcal::NoteDamagedFile(layer::MapPath(name).c_str());
    }
}
