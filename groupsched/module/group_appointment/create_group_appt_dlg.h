// CCreateGroupApptDlg: the organiser describes a group appointment, invites members of his
// workgroups (each mandatory or optional), may add notes and the invitee list, and saves: one
// request per invitee under one request number, each invitee's site appointment marked
// requested, and one entry in his outbox list.
#pragma once

#include "groupsched/data/records/wg_request.h"
#include "groupsched/module/group_appointment/group_appt_dialog.h"

#pragma GCC visibility push(hidden)

class CWorkgroupListBox;

class CCreateGroupApptDlg : public CGroupApptDialog {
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
    void OnFindTime();

    DECLARE_MESSAGE_MAP()

private:
    // The organiser is invited too when he attends his own appointments.
    bool FillMemberList() override;
    void AddSelectedMembers() override;
    void RemoveSelectedInvitee() override;

    CWorkgroupListBox* m_workgroupList;
    WGREQUEST m_request;
    BOOL m_makerAttends = TRUE;
};

#pragma GCC visibility pop
