// CStatusDlg: the Status dialog (template 105) of Rebuild Files and Purge Appointments: a message
// line and a meter. Enter and Esc do not close it; only the end of its work does, which the
// derived dialogs run on a message they post themselves, so that the dialog shows first.
#pragma once

#include "admin/controls/progress_meter.h"
#include "admin/dialogs/admin_dialog.h"

class CStatusDlg : public CAdminDialog {
public:
    CStatusDlg(CWnd* pParent, DWORD helpContext);

    // The meter's position, 0 to 100.
    virtual void SetProgress(int position);
    // The message line: a text, or a string of the program's.
    void ShowMessage(const char* text);
    void ShowMessage(UINT stringId);

protected:
    // The base handling, then the meter takes over its control.
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CProgressMeter m_meter;
};
