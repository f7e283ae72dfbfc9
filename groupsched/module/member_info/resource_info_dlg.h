// CResourceInfoDlg: View Resource Information (template 164), a resource's name and type; its
// owner's details, filled by the user dialog from the owner's record, show on request under
// "&Show Owner >>>". The records are the caller's and nothing is written.
#pragma once

#include "groupsched/module/member_info/user_info_dlg.h"

#pragma GCC visibility push(hidden)

class CResourceInfoDlg : public CUserInfoDlg {
public:
    CResourceInfoDlg(const WGMEMBER* resource, const WGMEMBER* owner, CWnd* pParent);

protected:
    // The owner's and the resource's fields; the window starts cut short below the buttons, so
    // the owner group lies outside it.
    BOOL OnInitDialog() override;
    // Shows the owner group once: the button is disabled and the window reaches below the group.
    void OnShowOwner();

    DECLARE_MESSAGE_MAP()

private:
    const WGMEMBER* m_resource;
};

#pragma GCC visibility pop
