// CAdminApp: the administration program's application object. It registers the program with the
// 3-D controls library, makes the single-document template (document, main window, view of
// resource 1), installs the F1 message filter and starts with an empty document: no site is open
// until File New or File Open. At the end it closes the open site, so that its lock goes before
// the program does.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CAdminApp : public CWinApp {
public:
    CAdminApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
};

#pragma GCC visibility pop
