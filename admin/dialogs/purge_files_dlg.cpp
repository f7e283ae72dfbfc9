/*
 * Purges the site's appointment file and then its request file while a status dialog shows the
 * progress. PurgeSiteFiles runs the dialog modally; OnInitDialog posts WM_USER, the message map
 * hands it to OnStartWork, and that does the whole work in one call before it ends the dialog.
 * Failures gather in m_notPurged, which PurgeSiteFiles reads after DoModal returns.
 */
#include "admin/dialogs/purge_files_dlg.h"

#include "admin/crewdesk_ids.h"
#include "admin/dialogs/files_box.h"
#include "admin/document/purge_data_file.h"

namespace {

constexpr char kPurgeStartText[] = "Purging Data Files";
constexpr char kPurgeCaption[] = "Purge Appointments";

}  // namespace

BEGIN_MESSAGE_MAP(CPurgeFilesDlg, CStatusDlg)
    ON_MESSAGE(WM_USER, OnStartWork)
END_MESSAGE_MAP()

CPurgeFilesDlg::CPurgeFilesDlg(CWnd* pParent, const char* siteDirectory, LONG purgeDay)
    : CStatusDlg(pParent, kHelpPurge), m_siteDirectory(siteDirectory ? siteDirectory : ""), m_purgeDay(purgeDay) {}

BOOL CPurgeFilesDlg::OnInitDialog() {
    CStatusDlg::OnInitDialog();
    ShowMessage(kPurgeStartText);
    PostMessage(WM_USER, 0, 0);
    return TRUE;
}

LRESULT CPurgeFilesDlg::OnStartWork(WPARAM, LPARAM) {
    // The dialog is painted whole before the work holds the program.
    UpdateWindow();
    for (const PurgedDataFile* file : {&kPurgedAppointments, &kPurgedRequests}) {
        const PurgeResult result =
            PurgeDataFile(m_siteDirectory, *file, m_purgeDay, [this](int percent) { SetProgress(percent); });
        // NothingToPurge counts as done, so an absent or empty data file is not named. A failure
        // in the first file does not keep the second from its turn.
        if (result == PurgeResult::Failed) m_notPurged.emplace_back(file->name);
    }
    EndDialog(IDOK);
    return 0;
}

void PurgeSiteFiles(CWnd* owner, const char* siteDirectory, LONG purgeDay) {
    CPurgeFilesDlg dialog(owner, siteDirectory, purgeDay);
    dialog.DoModal();
    if (!dialog.FilesNotPurged().empty())
        ShowFilesNotDoneBox(owner, IDS_FILES_NOT_PURGED, kPurgeCaption, dialog.FilesNotPurged());
}
