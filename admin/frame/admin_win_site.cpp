// File New, File Open, Change Password and Rebuild Files: the site connection chooses the
// directory, the document opens it; the password dialogs guard and change the administrator
// password; the rebuild works on the open site's files.
#include "admin/dialogs/change_admin_password_dlg.h"
#include "admin/dialogs/enter_admin_password_dlg.h"
#include "admin/dialogs/rebuild_files_dlg.h"
#include "admin/frame/admin_win.h"
#include "admin/frame/admin_win_texts.h"
#include "groupsched/data/connection/site_connection.h"
#include "groupsched/data/site/site_status.h"

namespace {

enum class PasswordCheck { Passed, Cancelled, Wrong };

// A site that has an administrator password asks for it; the typed text must match it, case
// ignored.
PasswordCheck AskAdminPassword(CWnd* owner, const char* directory) {
    if (!GETWORKGROUPINFO(directory, nullptr, nullptr)) return PasswordCheck::Passed;
    char typed[CEnterAdminPasswordDlg::kPasswordLength + 1] = "";
    CEnterAdminPasswordDlg dialog(owner, typed);
    if (dialog.DoModal() != IDOK) return PasswordCheck::Cancelled;
    return VERIFYWORKGROUPPASSWORD(directory, typed) ? PasswordCheck::Passed : PasswordCheck::Wrong;
}

}  // namespace

void CAdminWin::OnFileNew() {
    char directory[kSitePathBufferSize] = "";
    if (!CREATENEWWORKGROUP(m_hWnd, directory)) return;
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    if (doc == nullptr) return;
    if (doc->IsOpen()) doc->CloseWorkgroup();
    // A site just made stays open without the site lock.
    doc->OpenWorkgroup(directory, 0);
    Refill();
}

void CAdminWin::OnFileOpen() {
    char directory[kSitePathBufferSize] = "";
    if (GETPATH(kOpenGroupFilesTitle, directory, TRUE, m_hWnd) != IDOK) return;
    if (!WORKGROUPEXISTS(directory)) {
        BeepAndBox(kMissingSiteFilesText, kMissingSiteFilesCaption, MB_OK | MB_ICONHAND);
        return;
    }
    const PasswordCheck password = AskAdminPassword(this, directory);
    if (password == PasswordCheck::Cancelled) return;
    if (password == PasswordCheck::Wrong) {
        BeepAndBox(kInvalidPasswordText, kInvalidPasswordCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    if (doc == nullptr) return;
    if (doc->IsOpen()) doc->CloseWorkgroup();
    // A refused site lock has had its own box; no site is open then, and the lists show none.
    doc->OpenWorkgroup(directory, 1);
    Refill();
}

void CAdminWin::OnChangePassword() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    if (doc == nullptr) return;
    CChangeAdminPasswordDlg dialog(this, doc);
    dialog.DoModal();
}

void CAdminWin::OnRebuildFiles() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    if (doc == nullptr || !doc->IsOpen()) return;
    const std::string directory = doc->GetSiteDirectory();
    RebuildSiteFiles(this, directory.c_str());
}
