// CGroupApptDialog: what the Create and Edit Group Appointment dialogs share: the member list of
// the chosen workgroup, the invited list with each invitee's attendance, the Add/Remove button,
// the notes and the remote users, all kept in the request draft.
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/module/group_appointment/invitee_list_box.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/requests/request_draft.h"

#pragma GCC visibility push(hidden)

class CGroupApptDialog : public CTeamcalDialog {
protected:
    // The template, the parent, and the request the draft fills, with the object that opened it.
    CGroupApptDialog(UINT templateId, CWnd* parent, WGREQUEST* request, void* creator);

    void OnWorkgroupSelected();
    void OnMembersFocused();
    void OnInvitedFocused();
    void OnAddOrRemove();
    void OnInvitedSelected();
    void OnAttendance();
    void OnNotes();
    void OnRemoteUsers();

    // The selected workgroup's members in the member list; false (and the dialog closes) when the
    // workgroup's file cannot be read.
    virtual bool FillMemberList();
    virtual void AddSelectedMembers() = 0;
    virtual void RemoveSelectedInvitee() = 0;
    // Each selected member not yet invited joins the invited list, its line marked with lineData.
    void AppendSelectedMembers(DWORD lineData);
    // The selected invited line taken out of the list and the draft; null when there is none.
    SInvitee* TakeSelectedInvitee();
    // The invited line's entry, null when there is none.
    SInvitee* InviteeAt(int line) const;
    CListBox* Members() const;

    DECLARE_MESSAGE_MAP()

    CInviteeListBox m_invited;
    CRequestDraft m_draft;  // the invitees, entry i for line i, and the notes
    BOOL m_closeAtOnce = FALSE;
};

#pragma GCC visibility pop
