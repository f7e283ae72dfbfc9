// The grid and the mouse: a left click selects a group appointment the user may change, hovering
// puts an appointment's time and description into the host's status bar, and the right button
// held over one shows its details in a pop-up until it is released.
#include <algorithm>
#include <cstdio>

#include "groupsched/core/slot_texts.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/module/schedule_view/appt_info_dlg.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "host/module_contract.h"

namespace {

// True when the resource's member record names the user as its owner; read under the site lock
// taken without waiting or a message, so a busy site simply answers no.
bool IsOwnResource(const CWorkgroupEntry& entry, const std::string& user) {
    CWaitCursor wait;
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return false;
    WGMEMBER member;
    const bool found = GetMemberForWorkgroup(0, entry.memberName, &member) != 0;
    ENDSITELOCK();
    return found && member.Owner() == user;
}

// The user may change a group appointment in his own row or in the row of a resource he owns,
// with full access.
bool MaySelect(const CWorkgroupEntry& entry, const WGAPPOINTMENT& appointment) {
    if (!appointment.IsGroupAppointment() || entry.accessLevel != 2) return false;
    const std::string user = LoginNameText();
    if (FieldText(entry.name) == user) return true;
    return entry.kind == kEntryResource && IsOwnResource(entry, user);
}

}  // namespace

void CScheduleGrid::OnLButtonDown(UINT, CPoint point) {
    Default();
    SetFocus();
    SelectAt(point);
}

void CScheduleGrid::SelectAt(CPoint point) {
    ClearSelection();
    int row = -1;
    int index = -1;
    const WGAPPOINTMENT* appointment = AppointmentAtPoint(point, &row, &index);
    if (appointment == nullptr || !MaySelect(*EntryAt(row), *appointment)) return;
    m_selectedRow = row;
    m_selectedAppointment = index;
    RecalcSelection(TRUE);
}

void CScheduleGrid::ShowStatusText(const char* text) {
    ::SendMessage(teamcal::HostFrame(), HM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(text));
    m_statusShown = text != nullptr;
}

void CScheduleGrid::OnMouseMove(UINT, CPoint point) {
    const WGAPPOINTMENT* appointment = AppointmentAtPoint(point, nullptr, nullptr);
    if (appointment == nullptr) {
        if (m_statusShown) ShowStatusText(nullptr);
        return;
    }
    const int end = std::min(appointment->startSlot + appointment->length, teamcal::kSlotsPerDay);
    char start[kSlotTextSize];
    char finish[kSlotTextSize];
    char text[2 * kSlotTextSize + sizeof appointment->description + 8];
    std::snprintf(text, sizeof text, "%s - %s:  %s", FormatSlotTime(appointment->startSlot, start),
                  FormatSlotTime(end, finish), FieldText(appointment->description).c_str());
    ShowStatusText(text);
}

void CScheduleGrid::OnRButtonDown(UINT, CPoint point) {
    Default();
    WGAPPOINTMENT* appointment = AppointmentAtPoint(point, nullptr, nullptr);
    if (appointment != nullptr) OpenPopup(appointment, point);
}

void CScheduleGrid::OpenPopup(WGAPPOINTMENT* appointment, CPoint point) {
    // A pop-up left over from a release that never came gives way to the new one.
    ClosePopup();
    auto popup = std::make_unique<CApptInfoDlg>(appointment);
    if (!popup->Create()) return;
    m_popupAppointment = appointment;
    m_popup = std::move(popup);
    ClientToScreen(&point);
    m_popup->ShowAt(point);
    SetCapture();
}

void CScheduleGrid::OnRButtonUp(UINT, CPoint) {
    Default();
    if (m_popupAppointment != nullptr) ClosePopup();
}

void CScheduleGrid::ClosePopup() {
    if (m_popupAppointment == nullptr) return;
    m_popupAppointment = nullptr;
    if (m_popup) m_popup->DestroyWindow();
    m_popup.reset();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}
