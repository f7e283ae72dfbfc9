// CKeyFile: one open key file of the engine, closed when the object goes.
#pragma once

#include "win/windows.h"

class CKeyFile {
public:
    // Opens the file when the host library says it exists in the data set, else creates it; the
    // handle is 0 when that fails.
    CKeyFile(const char* name, WORD keyLength, WORD keyFlag, WORD dataSet);
    virtual ~CKeyFile();
    CKeyFile(const CKeyFile&) = delete;
    CKeyFile& operator=(const CKeyFile&) = delete;

    WORD KeyHandle() const { return m_hKeyFile; }

protected:
    CKeyFile() = default;
    void OpenKeyFile(const char* name, WORD keyLength, WORD keyFlag, WORD dataSet);

private:
    WORD m_hKeyFile = 0;
};
