#include "mailmodule/host_interface/mail_module_app.h"

#include "afx/globals.h"
#include "mailmodule/host_interface/host_frame_wnd.h"
#include "win/windows.h"

// No name: the title is string 57344 "Corvan Mail Windows Application", the caption of the
// module's plain boxes.
CMailModuleApp::CMailModuleApp() : CWinApp(nullptr) {}

CMailModuleApp::~CMailModuleApp() { ExitInstance(); }

BOOL CMailModuleApp::InitInstance() {
    if (!CWinApp::InitInstance()) return FALSE;
    LPCSTR name = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS, LoadStandardCursor(IDC_ARROW),
                                      GetSysColorBrush(COLOR_WINDOW));
    if (name == nullptr) return FALSE;
    m_strClassName = name;
    LoadMailOptions(m_options);
    return TRUE;
}

int CMailModuleApp::ExitInstance() {
    crvmail::ReleaseHostFrame();
    return CWinApp::ExitInstance();
}
