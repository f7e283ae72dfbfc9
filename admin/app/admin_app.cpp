#include "admin/app/admin_app.h"

#include "admin/app/admin_ids.h"
#include "admin/controls/admin_resources.h"
#include "admin/app/command_help.h"
#include "admin/document/workgroup_doc.h"
#include "admin/frame/admin_win.h"
#include "admin/view/workgroup_view.h"

CAdminApp::CAdminApp() : CWinApp(kAdminTitle) {}

BOOL CAdminApp::InitInstance() {
    AddDocTemplate(new CSingleDocTemplate(IDR_ADMIN_FRAME, RUNTIME_CLASS(CWorkgroupDoc), RUNTIME_CLASS(CAdminWin),
                                          RUNTIME_CLASS(CWorkgroupView)));
    InstallHelpFilter(AdminResources());
    OnFileNew();
    return TRUE;
}

int CAdminApp::ExitInstance() {
    RemoveHelpFilter();
    return CWinApp::ExitInstance();
}
