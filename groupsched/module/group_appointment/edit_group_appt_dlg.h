// CEditGroupApptDlg: the organiser changes a group appointment he has sent (its description,
// day, time and length, its invitees and notes) and, after confirming, sends the change to the
// invitees: a change to those still invited, a new request to those added, a deletion to those
// removed.
#pragma once

#include <string>

#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/module/group_appointment/invitee_list_box.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/requests/request_draft.h"
#include "groupsched/data/records/wg_request.h"

#pragma GCC visibility push(hidden)

class CEditGroupApptDlg : public CTeamcalDialog {
public:
    // The request as the outbox list keeps it (changed by the send), the object that opened the
    // dialog, and its parent.
    CEditGroupApptDlg(WGREQUEST* request, void* creator, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnWorkgroupSelected();
    void OnMembersFocused();
    void OnInvitedFocused();
    void OnAddOrRemove();
    void OnInvitedSelected();
    void OnAttendance();
    void OnNotes();
    void OnFindTime();
    void OnRemoteUsers();

    DECLARE_MESSAGE_MAP()

private:
    void FillMemberList();
    void AddSelectedMembers();
    void RemoveSelectedInvitee();
    // Under the "save request" lock: the change sent. False when the request files were busy and
    // nothing was sent; true also when the lock was not had (its box has said so).
    bool SendChange(const std::string& description);
    SInvitee* InviteeAt(int line) const;
    CListBox* Members() const;

    CRequestDraft m_draft;
    BOOL m_closeAtOnce = FALSE;
    CInviteeListBox m_invited;
};

#pragma GCC visibility pop
