// The Find Time dialog: its fields, the range check box, Search and OK.
#include "groupsched/module/group_appointment/find_time_dlg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "afx/message_map.h"
#include "groupsched/core/date_controls.h"
#include "groupsched/core/free_slots.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/appointments/recurring_appointments.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/find_time_resources.h"
#include "groupsched/requests/invitee.h"
#include "host/host_controls.h"

namespace {

constexpr WPARAM kLongestLength = 96;
// Slots are quarter hours counted from midnight: 24 / 4 = 6 and 72 / 4 = 18 hours.
constexpr int kSixAm = 24;
constexpr int kSixPm = 72;

// Entries that do not take the member's time: private ones, and those the host marked in the
// byte it carries at 88.
bool TakesTime(const WGAPPOINTMENT& appointment) {
    return appointment.carried88 == 0 && (appointment.kind & kPrivateAppointmentBit) == 0;
}

// Adds one member's appointments to the map shared by the whole search. The vector holds plain
// pointers that nothing else frees, so the delete stands outside the test: entries that take no
// time must be released too. It takes no lock itself; OnSearch holds the site lock around it.
void MarkMemberBusy(SlotMap& map, const SInvitee& invitee, LONG day) {
    const std::string name = FieldText(invitee.name);
    std::vector<WGAPPOINTMENT*> appointments;
    LoadMemberAppointments(invitee.member.workgroupIndex, name.c_str(), day, appointments);
    ExpandRecurringAppts(invitee.member.workgroupIndex, name.c_str(), day, appointments);
    for (WGAPPOINTMENT* appointment : appointments) {
        if (TakesTime(*appointment)) MarkSlotsBusy(map, appointment->startSlot, appointment->length);
        delete appointment;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CFindTimeDlg, CTeamcalDialog)
    ON_BN_CLICKED(IDC_FIND_SEARCH, OnSearch)
    ON_BN_CLICKED(IDC_FIND_LIMIT, OnLimitRange)
END_MESSAGE_MAP()

CFindTimeDlg::CFindTimeDlg(LONG day, SHORT length, CWnd* parent)
    : CTeamcalDialog(IDD_FIND_TIME, parent, kFindTimeHelpContext), m_length(length), m_day(day) {
    FindTimeResources();
}

CFindTimeDlg::~CFindTimeDlg() {
    // The array holds untyped pointers, so the cast is needed for the entry's destructor to run.
    for (int i = 0; i < m_invitees.GetSize(); ++i) delete static_cast<SInvitee*>(m_invitees[i]);
}

void CFindTimeDlg::AddFindTimeInvitee(const char* name, SHORT kind, SHORT workgroupIndex, const char* address) {
    m_invitees.Add(new SInvitee(kind, name, workgroupIndex, address));
}

// One map gathers the busy slots of all members, so a slot stays free only if nobody uses it. With
// one member busy from 36 to 39, another from 40 to 43, length 4 and a range of 32 to 44, the
// starts are 32 and 44: 33 would already reach into 36, and 43 is itself busy.
SHORT CFindTimeDlg::FindFreeTime(LONG day, SHORT length, SHORT startSlot, SHORT endSlot, CWordArray* results) {
    CWaitCursor wait;
    SlotMap map = FreeDay();
    for (int i = m_invitees.GetSize() - 1; i >= 0; --i) {
        const SInvitee& invitee = *static_cast<const SInvitee*>(m_invitees[i]);
        // Remote users have no schedule to read here, so they rule out no slot.
        if (invitee.IsMember()) MarkMemberBusy(map, invitee, day);
    }
    return static_cast<SHORT>(FreeStartSlots(map, startSlot, endSlot, length, *results));
}

BOOL CFindTimeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SetDateControl(m_day, GetDlgItem(IDC_FIND_DATE)->m_hWnd);
    SendDlgItemMessage(IDC_FIND_LENGTH, DURM_SETMAXIMUM, kLongestLength);
    SendDlgItemMessage(IDC_FIND_LENGTH, DURM_SETVALUE, static_cast<WPARAM>(m_length));
    for (int id : {IDC_FIND_START, IDC_FIND_END}) {
        CComboBox* times = GetDlgItemAs<CComboBox>(id);
        // Items are added in slot order to an unsorted list, so an item's index is its slot. The
        // default selections below and OnSearch depend on that.
        for (int slot = 0; slot < kStartTimeItems; ++slot) {
            char item[kSlotTextSize];
            times->AddString(FormatStartTimeItem(slot, item));
        }
    }
    GetDlgItemAs<CComboBox>(IDC_FIND_START)->SetCurSel(kSixAm);
    GetDlgItemAs<CComboBox>(IDC_FIND_END)->SetCurSel(kSixPm);
    CheckDlgButton(IDC_FIND_LIMIT, 1);
    // Checking the box from code sends no click, so the handler is called by hand to bring the
    // time fields in line.
    OnLimitRange();
    return TRUE;
}

void CFindTimeDlg::OnLimitRange() {
    const BOOL limited = IsDlgButtonChecked(IDC_FIND_LIMIT);
    for (int id : {IDC_FIND_START, IDC_FIND_END}) GetDlgItem(id)->ShowWindow(limited ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_FIND_START_LABEL, IDC_FIND_END_LABEL}) GetDlgItem(id)->EnableWindow(limited);
}

void CFindTimeDlg::OnSearch() {
    const SHORT length = static_cast<SHORT>(SendDlgItemMessage(IDC_FIND_LENGTH, DURM_GETVALUE, 0, 0));
    const LONG day = ReadDateControl(GetDlgItem(IDC_FIND_DATE)->m_hWnd);
    SHORT first = 0;
    SHORT last = kSlotsPerDay - 1;
    if (IsDlgButtonChecked(IDC_FIND_LIMIT)) {
        // GetCurSel gives -1 without a selection, which becomes slot 0. An end before the start is
        // raised to it: start 40 with end 30 searches the single start slot 40.
        first = static_cast<SHORT>(std::max(GetDlgItemAs<CComboBox>(IDC_FIND_START)->GetCurSel(), 0));
        last = static_cast<SHORT>(std::max(GetDlgItemAs<CComboBox>(IDC_FIND_END)->GetCurSel(), int{first}));
    }
    CWordArray results;
    // The lock covers just the reading of the schedules and is released before the list is filled.
    // If it is not had, the results stay empty and the old lines are still cleared.
    if (BEGINSITELOCK(TRUE, TRUE, "search", nullptr)) {
        FindFreeTime(day, length, first, last, &results);
        ENDSITELOCK();
    }
    CListBox* list = GetDlgItemAs<CListBox>(IDC_FIND_RESULTS);
    list->ResetContent();
    for (int i = 0; i < results.GetSize(); ++i) {
        const int start = results[i];
        char from[kSlotTextSize];
        char to[kSlotTextSize];
        // Both texts are needed in one expression, hence a buffer for each. Start 36 with length 4
        // shows the times of slots 36 and 40.
        const std::string line = std::string(FormatSlotTime(start, from)) + " to " + FormatSlotTime(start + length, to);
        const int at = list->AddString(line.c_str());
        // The slot travels with the line, so OnOK need not read it back from the text.
        if (at >= 0) list->SetItemData(at, static_cast<DWORD_PTR>(start));
    }
    list->SetFocus();
    // Picks the earliest start. In an empty list nothing gets selected, and OnOK then reports
    // kNoSlot.
    list->SetCurSel(0);
}

// The fields are read before the base class ends the dialog, because the caller asks for the
// values after DoModal, when the controls are gone.
void CFindTimeDlg::OnOK() {
    m_day = ReadDateControl(GetDlgItem(IDC_FIND_DATE)->m_hWnd);
    CListBox* list = GetDlgItemAs<CListBox>(IDC_FIND_RESULTS);
    const int selected = list->GetCurSel();
    m_startSlot = selected < 0 ? kNoSlot : static_cast<SHORT>(list->GetItemData(selected));
    m_length = static_cast<SHORT>(SendDlgItemMessage(IDC_FIND_LENGTH, DURM_GETVALUE, 0, 0));
    CDialog::OnOK();
}
