// CPasswordDlg: Password (template 128), which asks for a member's access password when the user
// connects to that member's schedule. Centred over its parent; OK keeps the text typed.
#pragma once

#include <string>

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CPasswordDlg : public CDialog {
public:
    // The most characters the field takes: the member record keeps each access password in 15.
    static constexpr int kPasswordLength = 15;

    explicit CPasswordDlg(CWnd* pParent);

    // After OK: the text typed.
    const std::string& GetPassword() const { return m_password; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_password;
};

#pragma GCC visibility pop
