// CMailOptionsDlg: Corvan Mail Options (template 132): the check rate and how new mail is
// announced, saved at OK; Services opens EMAIL's Mail Services.
#pragma once

#include "afx/dialog.h"

#pragma GCC visibility push(hidden)

class CMailOptionsDlg : public CDialog {
public:
    explicit CMailOptionsDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnServices();
    void OnHelp();
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strCheckRate;
};

#pragma GCC visibility pop
