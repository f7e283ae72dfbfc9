// CRebuildFilesDlg: Rebuild Files in its status dialog. Under the site lock ("rebuild"; it nests
// when the open site holds it already) the engine rebuilds the four data files' headers, then
// every key file is written anew from its data file's records, each file under its group's lock.
// A file whose lock another user holds keeps its old key files; the dialog lists every file that
// could not be rebuilt.
//
// To run it: RebuildSiteFiles(owner, siteDirectory) shows the dialog and then, when a file could
// not be rebuilt, the box that names it.
#pragma once

#include <string>
#include <vector>

#include "admin/dialogs/status_dlg.h"

class CRebuildFilesDlg : public CStatusDlg {
public:
    CRebuildFilesDlg(CWnd* pParent, const char* siteDirectory);

    // The site's files that could not be rebuilt, in the order met.
    const std::vector<std::string>& FilesNotRebuilt() const { return m_notRebuilt; }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnStartWork(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void RebuildHeaders();
    void ReindexAll();

    std::string m_siteDirectory;
    std::vector<std::string> m_notRebuilt;
};

// The dialog, then the box naming the files that could not be rebuilt, owned by the owner.
void RebuildSiteFiles(CWnd* owner, const char* siteDirectory);
