// CLoginDlg: Login To Workgroups, the member name and log-in password with a Save Password box.
// It fills the caller's buffers at OK; checking them is the caller's work.
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"

#pragma GCC visibility push(hidden)

class CLoginDlg : public CTeamcalDialog {
public:
    // Flag bit 0: the name is read-only and the password field gets the focus.
    static constexpr UINT kNameReadOnly = 1;

    // The buffers belong to the caller; the dialog shows what they hold and copies into them at
    // OK, each cut to its size less one.
    CLoginDlg(CWnd* pParent, char* name, int nameSize, char* password, int passwordSize, UINT flags);

    void SetFlags(UINT flags) { m_flags = flags; }
    // The Save Password state read at OK.
    BOOL GetSavePassword() const { return m_savePassword; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameChange();
    LRESULT OnPlaceFocus(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    char* m_name;
    int m_nameSize;
    char* m_password;
    int m_passwordSize;
    UINT m_flags;
    BOOL m_savePassword = FALSE;
};

#pragma GCC visibility pop
