#include "groupsched/filelayer/memo_file.h"

#include "host/kvapi.h"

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
    }
}
