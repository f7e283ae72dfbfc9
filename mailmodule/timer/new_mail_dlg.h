// CNewMailDlg: "You have a new message !" (template 105), centred on the host frame; "&MAIL" ends
// it with 101, OK with IDOK.
#pragma once

#include "afx/dialog.h"

#pragma GCC visibility push(hidden)

class CNewMailDlg : public CDialog {
public:
    explicit CNewMailDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnMail();

    DECLARE_MESSAGE_MAP()
};

#pragma GCC visibility pop
