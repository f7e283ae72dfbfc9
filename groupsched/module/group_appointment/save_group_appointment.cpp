// Saving the Create Group Appointment dialog: one request number for all invitees, each member
// invitee's record and requested site appointment, and the organiser's outbox entry.
#include <memory>

#include "groupsched/core/date_controls.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/request_serial.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/create_group_appt_dlg.h"
#include "groupsched/module/group_appointment/group_appointment_resources.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "groupsched/requests/invitee_list_text.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/send_request_by_mail.h"
#include "groupsched/requests/store_request.h"
#include "host/host_controls.h"
#include "win/resources.h"

namespace {

// Room for 30 characters and the closing NUL; GetDlgItemText cuts a longer description to that.
constexpr int kDescriptionSize = 31;

// The request as the outbox lists it, under the key of its day, slot and description. Nothing
// when the outbox list does not open.
void AddOutboxEntry(const WGREQUEST& request) {
    // The list object is owned here, so it is deleted on both ways out, the early return included.
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox || !outbox->HandlesOpen()) return;
    char key[kOutboxKeyLength + 1];
    CopyKey(OutboxKey(request), key, sizeof key);
    LONG recordNumber = 0;
    outbox->AddRecord(&recordNumber, &request, key);
}

// The message box is modal, so the loop in SaveGroupAppointment waits until the user closes it.
// Three failed invitees mean three boxes in turn, and the remaining invitees are still tried.
void ReportFailedDelivery(HWND owner, const SInvitee& invitee) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    const std::string text = layer::SubstituteArguments(static_cast<LPCSTR>(GroupAppointmentString(IDS_MAIL_ERROR)),
                                                        {FieldText(invitee.name)});
    ::MessageBox(owner, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

// Answers 0 for an empty description, kNoRequestNumberTaken when no number is had, and 1
// otherwise. The 1 does not say that every invitee was reached, since a failed delivery is only
// reported to the user. One m_request serves all invitees in turn, so a field that one pass sets
// stays set for the next pass and for the outbox entry unless it is written again.
SHORT CCreateGroupApptDlg::SaveGroupAppointment() {
    m_request = WGREQUEST();
    WGAPPOINTMENT& appointment = m_request.appointment;
    char description[kDescriptionSize] = {};
    GetDlgItemText(IDC_GROUP_DESCRIPTION, description, sizeof description);
    SetField(appointment.description, description);
    // Tested before a request number is drawn, so an empty description uses none up.
    if (description[0] == '\0') return 0;
    const bool withList = IsDlgButtonChecked(IDC_GROUP_INCLUDE_LIST) != 0;
    CWaitCursor wait;

    appointment.date = ReadDateControl(GetDlgItem(IDC_GROUP_DATE)->m_hWnd);
    // The index of the chosen line is stored as the slot itself, so the combo box has to list its
    // times in slot order, beginning with slot 0.
    appointment.startSlot = static_cast<SHORT>(GetDlgItemAs<CComboBox>(IDC_GROUP_START_TIME)->GetCurSel());
    appointment.length = static_cast<SHORT>(SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_GETVALUE));
    appointment.kind = kGroupAppointmentKind;
    m_request.action = kActionNew;
    appointment.requestNumber = NextRequestSerial();
    // -1 would read as "no request" everywhere: nothing is stored without a number.
    if (appointment.requestNumber == kNoRequestNumber) return kNoRequestNumberTaken;

    HGLOBAL list = nullptr;
    LONG listLength = 0;
    if (withList) BuildInviteeListText(&list, &listLength, &m_draft);
    const std::string maker = LoginNameText();
    const CPtrArray& invitees = *m_draft.Invitees();
    for (int index = invitees.GetUpperBound(); index >= 0; --index) {
        SInvitee* invitee = CRequestDraft::InviteeAt(invitees, index);
        SetField(m_request.maker, maker.c_str());
        const SHORT delivered =
            invitee->IsMember()
                ? StoreInviteeRequest(&m_request, invitee, m_draft.Notes(), m_draft.NotesLength(), list, listLength)
                : SendRequestByMail(&m_request, invitee, m_draft.Notes(), m_draft.NotesLength(), list, listLength);
        if (delivered == 0) ReportFailedDelivery(m_hWnd, *invitee);
    }
    // Every delivery is handed this same block, so it can be freed only after the loop, and the
    // delivery calls must leave it allocated.
    if (list) GlobalFree(list);
    AddOutboxEntry(m_request);
    return 1;
}

// Works in two steps: the request is stored first, and the appointment is saved only when that
// succeeded. A 0 from either step reaches the caller as a failed delivery.
SHORT CCreateGroupApptDlg::StoreInviteeRequest(WGREQUEST* request, SInvitee* invitee, HGLOBAL notes,
                                               LONG notesLength, HGLOBAL list, LONG listLength) {
    SetField(request->appointment.member, FieldText(invitee->name).c_str());
    request->attendance = invitee->attendance;
    // Both the list box and the member's line in it can be missing; either way the member gets
    // view-only access.
    const CWorkgroupEntry* line =
        m_workgroupList ? m_workgroupList->FindMemberEntry(invitee->member.workgroupIndex, invitee->name) : nullptr;
    request->accessLevel = line ? line->accessLevel : kAccessViewOnly;
    request->appointment.kind = kGroupAppointmentKind;
    const SHORT stored =
        StoreRequest(invitee->member.workgroupIndex, request, notes, notesLength, list, listLength, 1);
    if (stored == 0) return 0;
    request->appointment.requested = 1;
    return static_cast<SHORT>(SaveWorkgroupAppointment(invitee->member.workgroupIndex, &request->appointment));
}
