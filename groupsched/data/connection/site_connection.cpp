/*
 * Carries out the choice of a site directory, the making of a new site and the move to an existing
 * one. Both commands get their directory through GETPATH and then test it with WORKGROUPEXISTS,
 * one refusing a site and the other requiring it. Locating a site continues with the log-in, the
 * new SITEPATH and, with a module window, a restart of that window's data.
 */
#include "groupsched/data/connection/site_connection.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/connection/admin_password_dlg.h"
#include "groupsched/data/connection/connection_box.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/connection/connection_view.h"
#include "groupsched/data/connection/same_site.h"
#include "groupsched/data/connection/workgroup_dir_dlg.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/publishing/publish_schedule.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_status.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "host/kvapi.h"
#include "host/module_contract.h"

namespace {

// The user's outbox list and booking lists in the host database; they belong to one site.
constexpr const char* kSiteBoundLocalFiles[] = {"WGREQLST K1", "WGREQLST FIL", "wgremote k1",
                                                "wgremote fil", "WGRESAPT K1",  "WGRESAPT FIL"};

CWnd* WindowObject(HWND window) { return window ? CWnd::FromHandle(window) : nullptr; }

// Null gives "", and at most 259 characters are read, so a full buffer without a terminating zero
// is not overrun.
std::string BoundedText(const char* text) {
    return text ? std::string(text, strnlen(text, kSitePathBufferSize - 1)) : std::string();
}

// After a log-in at a located site: the module window starts over on it.
void ReconnectModuleWindow(CWnd* window, bool anotherSite) {
    teamcal::ConnectionView* view = teamcal::RegisteredConnectionView();
    if (view) {
        // Must run before the log-in below, which may replace the configured workgroups and so
        // change what the indexes refer to.
        for (int index = GetWorkgroupCount() - 1; index >= 0; --index) view->RemoveWorkgroupEntries(index);
    }
    if (anotherSite) {
        for (const char* name : kSiteBoundLocalFiles) kvapi_remove_local_file(HostNotesDatabase(), name);
    }
    if (view) view->ReloadOutbox();
    // The user has just passed the dialog, so the password is not asked for again; the log-in
    // reads the site path and login name saved by then.
    teamcal::LoginToCheckedWorkgroups(window);
    RecordedPublishProgress progress;
    PublishSchedule(0, progress);
    ::PostMessage(teamcal::ModuleWindow(), UM_NETWORKUPDATE, 0, 0);
}

}  // namespace

extern "C" {

int GETPATH(LPCSTR title, LPSTR path, BOOL mode, HWND parent) {
    BOOL timerWasRunning = teamcal::StopNetworkTimer();
    std::string initial = BoundedText(path);
    CWorkgroupDirDlg dialog(title, initial.c_str(), mode, WindowObject(parent));
    int result = dialog.DoModal();
    // Written only on OK: after Cancel the caller's path stays as it was.
    if (result == IDOK && path) std::snprintf(path, kSitePathBufferSize, "%s", dialog.GetDirectory().c_str());
    if (timerWasRunning) teamcal::StartNetworkTimer();
    return result;
}

BOOL CONNECTTOWORKGROUP() { return 0; }

BOOL ENUMWORKGROUPS() { return 0; }

BOOL CREATENEWWORKGROUP(HWND parent, LPSTR path) {
    char chosen[kSitePathBufferSize] = {};
    std::snprintf(chosen, sizeof chosen, "%s", BoundedText(path).c_str());
    if (GETPATH(teamcal::kCreateGroupFilesTitle, chosen, FALSE, parent) != IDOK) return FALSE;
    // The caller gets the directory even when it is then refused or the password dialog is
    // cancelled; all 260 bytes are written.
    if (path) std::memcpy(path, chosen, sizeof chosen);
    if (WORKGROUPEXISTS(chosen)) {
        teamcal::ConnectionBox(parent, teamcal::kSiteAlreadyExistsString.text, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // GETPATH has already restored the timer, so it is stopped again for the second dialog.
    BOOL timerWasRunning = teamcal::StopNetworkTimer();
    CAdminPasswordDlg dialog(WindowObject(parent));
    // The site is written only after OK; a cancelled dialog gives FALSE without touching the
    // directory.
    BOOL made = dialog.DoModal() == IDOK && SAVEWORKGROUPPASSWORD(dialog.GetPassword().c_str(), chosen);
    if (timerWasRunning) teamcal::StartNetworkTimer();
    return made;
}

BOOL LOCATEWORKGROUPFILES(CWnd* parent) {
    char chosen[kSitePathBufferSize] = {};
    HWND owner = parent ? parent->GetSafeHwnd() : HWND();
    // Cancel returns TRUE, as does a cancelled log-in below; FALSE is kept for a directory without
    // a site.
    if (GETPATH(teamcal::kLocateGroupFilesTitle, chosen, TRUE, owner) != IDOK) return TRUE;
    if (!WORKGROUPEXISTS(chosen)) {
        teamcal::ConnectionBox(owner, teamcal::kNoSiteFoundString.text, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    if (!PromptForLogin(chosen, nullptr, parent)) return TRUE;
    char oldSite[kSitePathBufferSize] = {};
    // The old path must be read before SetSitePath replaces it; the comparison decides whether the
    // local outbox and booking files are removed.
    GetSitePath(oldSite, sizeof oldSite);
    SetSitePath(chosen);
    if (teamcal::HasModuleWindow()) ReconnectModuleWindow(parent, !IsSameSiteDirectory(oldSite, chosen));
    return TRUE;
}

}  // extern "C"
