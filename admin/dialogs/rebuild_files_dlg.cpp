/*
 * Rebuilds the site's data file headers and then its key files behind a status dialog.
 * RebuildSiteFiles runs the dialog, whose posted WM_USER brings OnStartWork; that takes the site
 * lock, calls RebuildHeaders before ReindexAll and releases the lock. Both passes add the names of
 * what failed to m_notRebuilt, which is read once the dialog has closed.
 */
#include "admin/dialogs/rebuild_files_dlg.h"

#include "admin/crewdesk_ids.h"
#include "admin/dialogs/files_box.h"
#include "groupsched/data/rebuild/site_rebuild.h"
#include "groupsched/data/site/site_lock.h"

namespace {

constexpr char kRebuildStartText[] = "Rebuilding Index Files";
constexpr char kRebuildCaption[] = "Rebuild Files";

struct FileMessages {
    SiteDataFile file;
    UINT header;
    UINT reindex;
};

// Rows are found by their file value, not by position, so their order need not follow
// kSiteDataFiles or kReindexOrder.
constexpr FileMessages kMessages[] = {
    {SiteDataFile::Appointments, IDS_HEADER_APPOINTMENTS, IDS_REINDEX_APPOINTMENTS},
    {SiteDataFile::Members, IDS_HEADER_MEMBERS, IDS_REINDEX_MEMBERS},
    {SiteDataFile::Requests, IDS_HEADER_REQUESTS, IDS_REINDEX_REQUESTS},
    {SiteDataFile::RecurringAppointments, IDS_HEADER_RECURRING, IDS_REINDEX_RECURRING},
};

// The reindexing runs members first.
constexpr SiteDataFile kReindexOrder[] = {SiteDataFile::Members, SiteDataFile::Appointments, SiteDataFile::Requests,
                                          SiteDataFile::RecurringAppointments};

const FileMessages& MessagesOf(SiteDataFile file) {
    for (const FileMessages& messages : kMessages)
        if (messages.file == file) return messages;
    // Reached only for a value without a row; answering with the first row keeps the returned
    // reference valid.
    return kMessages[0];
}

}  // namespace

BEGIN_MESSAGE_MAP(CRebuildFilesDlg, CStatusDlg)
    ON_MESSAGE(WM_USER, OnStartWork)
END_MESSAGE_MAP()

CRebuildFilesDlg::CRebuildFilesDlg(CWnd* pParent, const char* siteDirectory)
    : CStatusDlg(pParent, kHelpRebuild), m_siteDirectory(siteDirectory ? siteDirectory : "") {}

BOOL CRebuildFilesDlg::OnInitDialog() {
    CStatusDlg::OnInitDialog();
    ShowMessage(kRebuildStartText);
    PostMessage(WM_USER, 0, 0);
    return TRUE;
}

LRESULT CRebuildFilesDlg::OnStartWork(WPARAM, LPARAM) {
    // The dialog is painted whole before the work holds the program.
    UpdateWindow();
    // ENDSITELOCK runs only on the branch where the lock was had, which keeps the nested lock
    // calls in pairs.
    if (BEGINSITELOCK(TRUE, TRUE, "rebuild", m_siteDirectory.c_str())) {
        RebuildHeaders();
        ReindexAll();
        ENDSITELOCK();
    } else {
        // Without the site lock neither pass runs, so each of the data files is listed as not
        // rebuilt.
        for (SiteDataFile file : kSiteDataFiles) m_notRebuilt.emplace_back(SiteDataFileName(file));
    }
    EndDialog(IDOK);
    return 0;
}

// Each header is the engine's work on one file alone: one that fails is named and the others
// are still rebuilt.
void CRebuildFilesDlg::RebuildHeaders() {
    for (SiteDataFile file : kSiteDataFiles) {
        ShowMessage(MessagesOf(file).header);
        // The meter starts over for each file, so it shows the progress of one file and not of the
        // whole rebuild.
        SetProgress(0);
        if (!RebuildSiteDataHeader(m_siteDirectory.c_str(), file, m_hWnd)) m_notRebuilt.emplace_back(SiteDataFileName(file));
    }
}

void CRebuildFilesDlg::ReindexAll() {
    for (SiteDataFile file : kReindexOrder) {
        ShowMessage(MessagesOf(file).reindex);
        SetProgress(0);
        if (ReindexSiteDataFile(m_siteDirectory.c_str(), file, [this](int percent) { SetProgress(percent); })) continue;
        // One failed reindexing lists all the key files of that data file. Reindexing is tried
        // even where the header pass failed, so the list can hold a data file and its key files
        // together.
        for (const std::string& name : SiteKeyFileNames(file)) m_notRebuilt.push_back(name);
    }
}

void RebuildSiteFiles(CWnd* owner, const char* siteDirectory) {
    CRebuildFilesDlg dialog(owner, siteDirectory);
    dialog.DoModal();
    if (!dialog.FilesNotRebuilt().empty())
        ShowFilesNotDoneBox(owner, IDS_FILES_NOT_REBUILT, kRebuildCaption, dialog.FilesNotRebuilt());
}
