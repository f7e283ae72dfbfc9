// CCreateGroupApptDlg: the organiser describes a group appointment, invites members of his
// workgroups (each mandatory or optional), may add notes and the invitee list, and saves: one
// request per invitee under one request number, each invitee's site appointment marked
// requested, and one entry in his outbox list.
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/module/group_appointment/invitee_list_box.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/requests/request_draft.h"
#include "groupsched/data/records/wg_request.h"

#pragma GCC visibility push(hidden)

class CWorkgroupListBox;

class CCreateGroupApptDlg : public CTeamcalDialog {
public:
    // The schedule view's workgroup list: the dialog's parent, and where the save finds the
    // access level the organiser has to each invitee.
    explicit CCreateGroupApptDlg(CWorkgroupListBox* workgroupList);

    // Under the site lock: stores the request for every invitee and the outbox entry. 1 when
    // saved, 0 when there is no description, kNoRequestNumberTaken when the site gave no request
    // number (nothing is stored then).
    static constexpr SHORT kNoRequestNumberTaken = -1;
    SHORT SaveGroupAppointment();
    // The member invitee's request record and his requested site appointment; the result of the
    // storing, 0 when it failed.
    SHORT StoreInviteeRequest(WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                              HGLOBAL list, LONG listLength);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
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
    // The selected workgroup's members in the member list; the organiser invited when he attends
    // his own appointments.
    void FillMemberList();
    void AddSelectedMembers();
    void RemoveSelectedInvitee();
    // The invited line's entry, null when there is none.
    SInvitee* InviteeAt(int line) const;
    CListBox* Members() const;

    CWorkgroupListBox* m_workgroupList;
    CInviteeListBox m_invited;
    WGREQUEST m_request;
    CRequestDraft m_draft{&m_request, this};  // the invitees, entry i for line i, and the notes
    BOOL m_makerAttends = TRUE;
    BOOL m_closeAtOnce = FALSE;
};

#pragma GCC visibility pop
