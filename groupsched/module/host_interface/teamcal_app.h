// CTeamCalApp: TEAMCAL's application object, made when the library is loaded. Its start-up
// registers the module window's class; its exit, when the library is unloaded, stops the poll
// timer (no tick may call into a library that is gone) and lets go of the host's frame.
#pragma once

#include "afx/app.h"

#pragma GCC visibility push(hidden)

class CTeamCalApp : public CWinApp {
public:
    CTeamCalApp();
    ~CTeamCalApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The module window's class, registered by InitInstance.
    LPCSTR ModuleWindowClass() const { return m_moduleWindowClass; }

private:
    LPCSTR m_moduleWindowClass = nullptr;
};

// The library's application object (library_objects.cpp).
extern CTeamCalApp theApp;

#pragma GCC visibility pop
