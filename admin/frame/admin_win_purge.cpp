// Purge Appointments: the purge date (the last one used, or today), converted to a day; then,
// under the site lock, the date kept in the site status file, the purge and the rebuild that
// brings the key files to the records' new numbers.
#include <cstdio>

#include "admin/dialogs/purge_date_dlg.h"
#include "admin/dialogs/purge_files_dlg.h"
#include "admin/dialogs/rebuild_files_dlg.h"
#include "admin/frame/admin_win.h"
#include "admin/frame/admin_win_texts.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/site/site_status.h"
#include "host/kvproc.h"

void CAdminWin::OnPurgeAppointments() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    if (doc == nullptr || !doc->IsOpen()) return;
    const std::string directory = doc->GetSiteDirectory();
    char date[16] = "";
    GETWORKGROUPPURGEDATE(directory.c_str(), date, sizeof date);
    if (date[0] == '\0') std::snprintf(date, sizeof date, "%s", kvproc_today_text());
    CPurgeDateDlg dialog(this, date, sizeof date);
    if (dialog.DoModal() != IDOK) return;
    // A date that is not one purges nothing and is not kept.
    const LONG purgeDay = kvproc_date_text_to_day(date);
    if (purgeDay == KVPROC_NOT_A_DATE) {
        BeepAndBox(kInvalidPurgeDateText, kPurgeAppointmentsCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!BEGINSITELOCK(TRUE, TRUE, "purge", directory.c_str())) return;
    SAVEWORKGROUPPURGEDATE(directory.c_str(), date);
    PurgeSiteFiles(this, directory.c_str(), purgeDay);
    RebuildSiteFiles(this, directory.c_str());
    ENDSITELOCK();
}
