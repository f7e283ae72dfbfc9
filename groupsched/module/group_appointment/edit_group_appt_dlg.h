// CEditGroupApptDlg: the organiser changes a group appointment he has sent (its description,
// day, time and length, its invitees and notes) and, after confirming, sends the change to the
// invitees: a change to those still invited, a new request to those added, a deletion to those
// removed.
#pragma once

#include <string>

#include "groupsched/data/records/wg_request.h"
#include "groupsched/module/group_appointment/group_appt_dialog.h"

#pragma GCC visibility push(hidden)

class CEditGroupApptDlg : public CGroupApptDialog {
public:
    // The request as the outbox list keeps it (changed by the send), the object that opened the
    // dialog, and its parent.
    CEditGroupApptDlg(WGREQUEST* request, void* creator, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnFindTime();

    DECLARE_MESSAGE_MAP()

private:
    void AddSelectedMembers() override;
    void RemoveSelectedInvitee() override;
    // Under the "save request" lock: the change sent. False when the request files were busy and
    // nothing was sent; true also when the lock was not had (its box has said so).
    bool SendChange(const std::string& description);
};

#pragma GCC visibility pop
