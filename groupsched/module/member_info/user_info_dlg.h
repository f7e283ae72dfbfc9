// CUserInfoDlg: View User Information (template 163), a user's name, mail address, title, phone
// and location from his member record. It only shows: the record is the caller's and nothing is
// written. Passwords are never shown.
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/data/records/wg_member.h"
#include "groupsched/module/member_info/member_info_resources.h"

#pragma GCC visibility push(hidden)

class CUserInfoDlg : public CTeamcalDialog {
public:
    CUserInfoDlg(const WGMEMBER* member, CWnd* pParent, UINT templateId = IDD_USER_INFO);

protected:
    // Centred over the parent, with the fields of the member record.
    BOOL OnInitDialog() override;

    // Moves the window's bottom edge to 8 pixels below the bottom of the control.
    void SetBottomBelow(int controlId);

    DECLARE_MESSAGE_MAP()

private:
    const WGMEMBER* m_member;
};

#pragma GCC visibility pop
