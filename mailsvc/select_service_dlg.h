// CSelectServiceDlg: the Select Service dialog, which asks the user to choose one of the logged-on
// services and remembers the choice as [Default] DefaultService of email.ini.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CSelectServiceDlg : public CDialog {
public:
    explicit CSelectServiceDlg(CWnd* pParent = nullptr);

    // The service id the user confirmed with OK, -1 until then.
    SHORT m_nServiceId = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelChange();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CListBox* ServiceList() const;
};

#pragma GCC visibility pop
