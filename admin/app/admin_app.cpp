#include "admin/app/admin_app.h"

#include "admin/app/admin_help_topics.h"
#include "admin/app/command_help.h"
#include "admin/controls/admin_resources.h"
#include "admin/crewdesk_ids.h"
#include "admin/document/workgroup_doc.h"
#include "admin/frame/admin_win.h"
#include "admin/view/workgroup_view.h"
#include "ctl3d/ctl3d_client.h"

namespace {

// Closes the site of every document of the program, which lets its site lock go.
void CloseOpenSites(const CWinApp& app) {
    for (POSITION templates = app.GetFirstDocTemplatePosition(); templates != nullptr;) {
        CDocTemplate* docTemplate = app.GetNextDocTemplate(templates);
        for (POSITION docs = docTemplate->GetFirstDocPosition(); docs != nullptr;) {
            if (auto* doc = dynamic_cast<CWorkgroupDoc*>(docTemplate->GetNextDoc(docs))) doc->CloseWorkgroup();
        }
    }
}

}  // namespace

CAdminApp::CAdminApp() : CWinApp(kAdminTitle) {}

BOOL CAdminApp::InitInstance() {
    ctl3d::Register(AfxGetInstanceHandle());
    ctl3d::AutoSubclass(AfxGetInstanceHandle());
    AddDocTemplate(new CSingleDocTemplate(IDR_ADMIN_FRAME, RUNTIME_CLASS(CWorkgroupDoc), RUNTIME_CLASS(CAdminWin),
                                          RUNTIME_CLASS(CWorkgroupView)));
    InstallHelpFilter(AdminResources());
    RegisterAdminHelpTopics();
    OnFileNew();
    return TRUE;
}

// The site lock goes here, while the layer still runs: the document itself is only deleted with
// the application object, when the program's statics go.
int CAdminApp::ExitInstance() {
    CloseOpenSites(*this);
    RemoveHelpFilter();
    ctl3d::Unregister(AfxGetInstanceHandle());
    return CWinApp::ExitInstance();
}
