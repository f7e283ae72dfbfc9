// CMemoFile: a memo (notes) file of the host library, closed when the object goes.
#pragma once

#include "win/windows.h"

class CMemoFile {
public:
    explicit CMemoFile(WORD dataSet) : m_dataSet(dataSet) {}
    ~CMemoFile();
    CMemoFile(const CMemoFile&) = delete;
    CMemoFile& operator=(const CMemoFile&) = delete;

    // Opens the memo file, and when the host cannot open it zeroes both handles and creates it.
    void Open(const char* name, const char* secondName);

    WORD DataSet() const { return m_dataSet; }
    DWORD MemoHandle1() const { return m_hMemo1; }
    DWORD MemoHandle2() const { return m_hMemo2; }
    bool HandlesOpen() const { return m_hMemo1 != 0 && m_hMemo2 != 0; }

private:
    WORD m_dataSet;
    DWORD m_hMemo1 = 0;
    DWORD m_hMemo2 = 0;
};
