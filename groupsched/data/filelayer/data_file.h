// CDataFile: one open data file of the engine, closed when the object goes.
#pragma once

#include "win/windows.h"

class CDataFile {
public:
    // Opens the file when the host library says it exists in the data set, else creates it; the
    // handle is 0 when that fails. Data set 0 names the file by full path.
    CDataFile(const char* name, WORD recordLength, WORD dataSet);
    virtual ~CDataFile();
    CDataFile(const CDataFile&) = delete;
    CDataFile& operator=(const CDataFile&) = delete;

    WORD DataHandle() const { return m_hDataFile; }

protected:
    // Not open yet; OpenDataFile opens it (for owners that must lock first).
    CDataFile() = default;
    void OpenDataFile(const char* name, WORD recordLength, WORD dataSet);

private:
    WORD m_hDataFile = 0;
};
