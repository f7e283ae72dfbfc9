// CWorkgroupDirDlg: the directory chooser, an Open dialog of the common dialog library on the
// module's template 1536. It shows whether the current directory holds a site and, when its mode
// asks for one, ends on OK only in a site.
#pragma once

#include <string>

#include "afx/file_dialog.h"

#pragma GCC visibility push(hidden)

class CWorkgroupDirDlg : public CFileDialog {
public:
    // Room of the path text: a directory and its separator must fit in it.
    static constexpr int kPathTextSize = 256;

    // initialDirectory "" starts in the current directory; mustHoldFiles 1: only a site will do.
    CWorkgroupDirDlg(LPCSTR title, LPCSTR initialDirectory, BOOL mustHoldFiles, CWnd* pParentWnd);

    // After OK: the chosen directory, ending in a separator.
    const std::string& GetDirectory() const { return m_path; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDirectoryDoubleClick();
    void OnDrivesCloseUp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // Reads the current directory, the has-files flag and the status line again.
    void ReadDirectory();
    void PostDirectoryDoubleClick();
    bool PathFits() const { return !m_path.empty(); }

    std::string m_initialDirectory;
    std::string m_title;
    // The current directory; "" while it does not fit the path text with its separator.
    std::string m_path;
    BOOL m_hasFiles = FALSE;
    BOOL m_mustHoldFiles;
};

#pragma GCC visibility pop
