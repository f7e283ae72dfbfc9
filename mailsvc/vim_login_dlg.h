// CVimLogInDlg: cc:Mail's Log In dialog, shown while cc:Mail asks for the path of its post
// office, the user's name and password.
#pragma once

#include <string>

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CVimLogInDlg : public CDialog {
public:
    // A null text is shown as an empty one.
    CVimLogInDlg(LPCSTR path, LPCSTR name, LPCSTR password, CWnd* pOwner);
    // The password's copy is cleared before its memory goes.
    ~CVimLogInDlg() override;

    // After OK: each text into its buffer, cut to size - 1 characters and ended with a NUL.
    void CopyOutLogIn(LPSTR path, int pathSize, LPSTR name, int nameSize, LPSTR password, int passwordSize) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    std::string m_strPath;
    std::string m_strName;
    std::string m_strPassword;
};

#pragma GCC visibility pop
