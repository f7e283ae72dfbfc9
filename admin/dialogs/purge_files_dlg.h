// CPurgeFilesDlg: Purge Appointments' copy of the site's appointments and requests in its
// status dialog ("Purging Data Files"): every deleted record and every live one dated before the
// purge day goes. Rebuild Files must follow, since the records move.
//
// To run it: PurgeSiteFiles(owner, siteDirectory, purgeDay) shows the dialog and then, when a
// file could not be purged, the box that names it.
#pragma once

#include <string>
#include <vector>

#include "admin/dialogs/status_dlg.h"

class CPurgeFilesDlg : public CStatusDlg {
public:
    CPurgeFilesDlg(CWnd* pParent, const char* siteDirectory, LONG purgeDay);

    // The data files that could not be purged (each kept as it was).
    const std::vector<std::string>& FilesNotPurged() const { return m_notPurged; }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnStartWork(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    std::string m_siteDirectory;
    LONG m_purgeDay;
    std::vector<std::string> m_notPurged;
};

void PurgeSiteFiles(CWnd* owner, const char* siteDirectory, LONG purgeDay);
