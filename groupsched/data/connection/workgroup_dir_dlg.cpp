// The directory chooser: the common dialog moves between directories, the chooser reads where it
// is after every move and ends with that directory.
#include "groupsched/data/connection/workgroup_dir_dlg.h"

#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/dialogs/teamcal_help.h"
#include "groupsched/data/site/site_status.h"
#include "afx/afxwin.h"
#include "win/files.h"

BEGIN_MESSAGE_MAP(CWorkgroupDirDlg, CFileDialog)
    ON_LBN_DBLCLK(lst2, OnDirectoryDoubleClick)
    ON_CBN_CLOSEUP(cmb2, OnDrivesCloseUp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWorkgroupDirDlg::CWorkgroupDirDlg(LPCSTR title, LPCSTR initialDirectory, BOOL mustHoldFiles, CWnd* pParentWnd)
    : CFileDialog(TRUE, nullptr, nullptr, 0, nullptr, pParentWnd),
      m_initialDirectory(initialDirectory ? initialDirectory : ""),
      m_title(title ? title : ""),
      m_mustHoldFiles(mustHoldFiles) {
    m_ofn.Flags = OFN_ENABLETEMPLATE | OFN_NOTESTFILECREATE;
    m_ofn.hInstance = ConnectionResources();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_WORKGROUP_DIRECTORY);
    // The structure holds bare pointers, so the texts are kept in members that live as long as the
    // dialog; null leaves the starting directory to the system.
    m_ofn.lpstrInitialDir = m_initialDirectory.empty() ? nullptr : m_initialDirectory.c_str();
    m_ofn.lpstrTitle = m_title.c_str();
}

BOOL CWorkgroupDirDlg::OnInitDialog() {
    CFileDialog::OnInitDialog();
    CenterWindow();
    // Fills path, flag and status line at once, so OK can be judged before the user has moved
    // anywhere.
    ReadDirectory();
    return TRUE;
}

void CWorkgroupDirDlg::ReadDirectory() {
    // With 255 bytes offered, the longest path accepted has 254 characters; separator and
    // terminating zero then fill the 256. A longer one leaves m_path empty.
    char path[kPathTextSize] = {};
    // The separator is added at OK: keep a byte for it.
    bool fits = _getcwd(path, sizeof path - 1) != nullptr;
    m_path = fits ? path : "";
    m_hasFiles = fits && WORKGROUPEXISTS(path);
    const char* status = !fits ? teamcal::kDirectoryTooLongStatus
                         : m_hasFiles ? teamcal::kDirectoryHasSiteStatus
                                      : teamcal::kDirectoryHasNoSiteStatus;
    SetDlgItemText(IDC_DIRECTORY_STATUS, status);
}

void CWorkgroupDirDlg::OnOK() {
    HWND focus = ::GetFocus();
    bool inDirectories = focus == ::GetDlgItem(m_hWnd, lst2);
    bool inDrives = focus == ::GetDlgItem(m_hWnd, cmb2);
    // With the focus in a list, OK means a move and not the final choice. That case, a missing but
    // required site and a path that does not fit all go to the base class instead of ending here.
    if ((m_mustHoldFiles && !m_hasFiles) || !PathFits() || inDirectories || inDrives) {
        CFileDialog::OnOK();
        // The posted double click opens the highlighted directory and leads to a fresh
        // ReadDirectory.
        if (inDirectories) PostDirectoryDoubleClick();
        return;
    }
    // back() needs a non-empty path, which PathFits has ensured above.
    if (m_path.back() != '/' && m_path.back() != '\\') m_path += '/';
    EndDialog(IDOK);
}

void CWorkgroupDirDlg::OnDirectoryDoubleClick() {
    // The default handling comes first because it changes the directory; reading earlier would
    // show the one just left.
    Default();
    ReadDirectory();
}

void CWorkgroupDirDlg::OnDrivesCloseUp() {
    Default();
    // After a drive change the directory is read through the double-click path, once this message
    // is done.
    PostDirectoryDoubleClick();
}

void CWorkgroupDirDlg::PostDirectoryDoubleClick() {
    // Imitates the list box's own notification, so it takes the same route through the message map
    // as a real double click.
    PostMessage(WM_COMMAND, lst2, MAKELPARAM(HandleWord(::GetDlgItem(m_hWnd, lst2)), LBN_DBLCLK));
}

void CWorkgroupDirDlg::OnDestroy() {
    // Help is closed while the window handle it was given is still valid.
    teamcal::QuitHelp(m_hWnd);
    CFileDialog::OnDestroy();
}
