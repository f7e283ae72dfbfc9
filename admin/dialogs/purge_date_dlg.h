// CPurgeDateDlg: Purge Appointments (template 120), the date up to which network appointments are
// purged, in the host's date control as "MM-DD-YYYY". OK hands the control's text back unchecked;
// the caller converts it. Without controls.dll loaded the control is missing and the text stays.
//
// To open it: char date[16] holding the proposed date;
//     CPurgeDateDlg dlg(this, date, sizeof date); if (dlg.DoModal() == IDOK) ... convert date.
#pragma once

#include "admin/dialogs/admin_dialog.h"

class CPurgeDateDlg : public CAdminDialog {
public:
    CPurgeDateDlg(CWnd* pParent, char* date, int size);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    char* m_date;
    int m_size;
};
