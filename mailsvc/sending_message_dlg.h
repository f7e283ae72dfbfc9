// CSendingMessageDlg: the modeless "Sending Message" box shown while a message is handed to a
// service; it is destroyed as soon as the submission returns.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CSendingMessageDlg : public CDialog {
public:
    // Shows the box, centred over its parent (the screen without one).
    explicit CSendingMessageDlg(CWnd* pParent = nullptr);
    ~CSendingMessageDlg() override;
    CSendingMessageDlg(const CSendingMessageDlg&) = delete;
    CSendingMessageDlg& operator=(const CSendingMessageDlg&) = delete;

protected:
    BOOL OnInitDialog() override;
};

#pragma GCC visibility pop
