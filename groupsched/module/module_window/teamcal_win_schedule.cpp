// The module window's work for its schedule view: Connect, Disconnect and Member Information on
// the workgroup list's selected entry, Appointment Information on the grid's selected appointment,
// the menu states that follow the view's selection, and the host's messages that the view answers.
#include "afx/cmdtarget.h"
#include "afx/gdi.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/member_info/show_member_info.h"
#include "groupsched/module/module_window/outbox_texts.h"
#include "groupsched/module/module_window/teamcal_win.h"
#include "groupsched/module/module_window/window_commands.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "groupsched/requests/record_under_key.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_view_dlg.h"
#include "groupsched/requests/same_request.h"
#include "groupsched/data/records/wg_request.h"
#include "host/module_contract.h"

namespace {

constexpr int kOwnWorkgroup = 0;
constexpr const char* kExpandWorkgroupOperation = "expand workgroup";

// Takes the operation's name rather than a command id, because Connect on a workgroup entry names
// an operation that has no row of its own in the command table. Each success needs an ENDSITELOCK.
bool TakeLock(const char* operation) { return BEGINSITELOCK(TRUE, TRUE, operation, nullptr) != FALSE; }

// A workgroup is open while expanded, a member while connected.
bool IsOpen(const CWorkgroupEntry& entry) {
    // The state field has separate values for the two kinds of entry, so the kind must be tested
    // first. For a member, every state above kMemberNotConnected counts as open.
    return entry.IsWorkgroup() ? entry.state == kWorkgroupExpanded : entry.state > kMemberNotConnected;
}

// The request whose invitee record stands behind the appointment, read from the site; false when
// none is found.
bool FindRequestOf(const WGAPPOINTMENT& appointment, WGREQUEST* request) {
    // To be called with the site lock held, as OnAppointmentInformation does, because it reads the
    // shared request files.
    CREQUESTFILES* files = OpenRequestFilesForWorkgroup(kOwnWorkgroup);
    if (!files) return false;
    // One character more than the key, for the terminator.
    char key[kAppointmentKeyLength + 1];
    appointment.GETKEY(key);
    // The key alone does not settle the match: each candidate record is read and compared with the
    // appointment. The reads go straight into the caller's request, so its contents mean something
    // only when the result is true.
    const LONG found = FindRecordUnderKey(files->InviteeIndex()->KeyHandle(), kInviteeKeyLength, key,
                                          [&](LONG recordNumber) {
                                              return files->ReadRequest(recordNumber, request) &&
                                                     SameRequest(*request, appointment);
                                          });
    // Closed before the result is examined, so that both outcomes release the files.
    CLOSEREQUESTFILES(files);
    return found != 0;
}

}  // namespace

// Null when the view, its list, the list's window or the selection is missing, so callers need
// only the one test.
CWorkgroupEntry* CTeamCalWin::SelectedEntry() const {
    CWorkgroupListBox* list = m_scheduleView ? m_scheduleView->List() : nullptr;
    return list && list->m_hWnd ? list->GetSelectedEntry() : nullptr;
}

bool CTeamCalWin::GridHasFocus() const {
    CScheduleGrid* grid = m_scheduleView ? m_scheduleView->Grid() : nullptr;
    return grid && grid->m_hWnd && ::GetFocus() == grid->m_hWnd;
}

bool CTeamCalWin::GridHasSelectedCell() const {
    CScheduleGrid* grid = m_scheduleView ? m_scheduleView->Grid() : nullptr;
    return grid && grid->HasSelectedCell();
}

void CTeamCalWin::MeasureCharacterMetrics() {
    CClientDC dc(this);
    // Zeroed first: if the metrics cannot be read, the tests below fail and the shared sizes keep
    // their former values.
    TEXTMETRIC metrics{};
    ::GetTextMetrics(dc, &metrics);
    teamcal::ScheduleMetrics& shared = teamcal::SharedScheduleMetrics();
    if (metrics.tmMaxCharWidth > 0) shared.columnWidth = metrics.tmMaxCharWidth;
    // Height and external leading together make a row: 16 and 1 give 17.
    if (metrics.tmHeight > 0) shared.rowHeight = metrics.tmHeight + metrics.tmExternalLeading;
}

// Sets each item to enabled or greyed from the current selection, so it has to run again whenever
// the menu state is asked for.
void CTeamCalWin::UpdateScheduleMenuStates(HMENU menu) const {
    auto enable = [menu](UINT id, bool on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    const bool cell = GridHasSelectedCell();
    // Either source is enough here, as the command serves both the grid and the outbox list;
    // Appointment Information needs the grid's cell.
    enable(ID_DELETE_APPOINTMENT, cell || HasSentRequestSelected());
    enable(ID_APPOINTMENT_INFORMATION, cell);
    const CWorkgroupEntry* entry = SelectedEntry();
    // Without a selected entry this is false, so Connect stays enabled and Disconnect is greyed.
    // OnConnect then simply returns.
    const bool open = entry && IsOpen(*entry);
    enable(ID_CONNECT, !open);
    enable(ID_DISCONNECT, open);
    enable(ID_LEAVE_WORKGROUP, entry && entry->IsWorkgroup());
    enable(ID_MEMBER_INFORMATION, entry && entry->IsMember());
}

// One command with two meanings. A workgroup entry is expanded, which does not ask for a login; a
// member entry is connected, which does.
void CTeamCalWin::OnConnect() {
    CWorkgroupEntry* entry = SelectedEntry();
    if (!entry) return;
    if (entry->IsWorkgroup()) {
        // The state is tested before the lock is taken, so an entry that is already expanded costs
        // no wait and leaves no lock to release.
        if (entry->state != kWorkgroupCollapsed || !TakeLock(kExpandWorkgroupOperation)) return;
        m_scheduleView->ExpandWorkgroup(true, entry->workgroupIndex);
        entry->SetState(kWorkgroupExpanded, 0);
        // The changed state shows only when the entry is painted again.
        m_scheduleView->List()->InvalidateSelectedEntry();
        ENDSITELOCK();
        return;
    }
    // Tested before the lock, so that the message box does not keep the site locked while it waits
    // for the user.
    if (!teamcal::IsLoggedIn()) {
        ::MessageBeep(MB_ICONASTERISK);
        teamcal::TimerMessageBox(m_hWnd, teamcal::kOfflineString.text, teamcal::kInvalidOperationCaption,
                                 MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!TakeLock(FindWindowCommand(ID_CONNECT)->lockOperation)) return;
    m_scheduleView->ConnectToUser(entry, true, true, this);
    m_scheduleView->List()->InvalidateSelectedEntry();
    // Connecting changes what the grid shows as well as the list entry, so both are repainted.
    m_scheduleView->Grid()->Invalidate(TRUE);
    ENDSITELOCK();
}

// Undoes OnConnect without the site lock, for which the command table names no operation either. A
// workgroup that is not expanded is left as it is.
void CTeamCalWin::OnDisconnect() {
    CWorkgroupEntry* entry = SelectedEntry();
    if (!entry) return;
    if (entry->IsMember()) {
        m_scheduleView->ConnectToUser(entry, false, false, this);
        m_scheduleView->List()->InvalidateSelectedEntry();
        m_scheduleView->Grid()->Invalidate(TRUE);
    } else if (entry->state == kWorkgroupExpanded) {
        m_scheduleView->ExpandWorkgroup(false, entry->workgroupIndex);
        entry->SetState(kWorkgroupCollapsed, 0);
        m_scheduleView->List()->InvalidateSelectedEntry();
    }
}

void CTeamCalWin::OnAppointmentInformation() {
    if (!TakeLock(FindWindowCommand(ID_APPOINTMENT_INFORMATION)->lockOperation)) return;
    const WGAPPOINTMENT* selected = m_scheduleView ? m_scheduleView->Grid()->GetSelectedAppointment() : nullptr;
    // A local copy, filled while the site is locked. The dialog works from it, so the lock can be
    // released before the user starts reading.
    WGREQUEST request;
    const bool found = selected && FindRequestOf(*selected, &request);
    ENDSITELOCK();
    // Covers both no selected appointment and no matching request; the command then ends without a
    // message.
    if (!found) return;
    // The dialog's message loop would otherwise let the poll timer start an update beneath it.
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    CRequestViewDlg dialog(kOwnWorkgroup, &request, IDD_REQUEST_INFO, this);
    dialog.DoModal();
    if (timerWasRunning) teamcal::StartNetworkTimer();
}

void CTeamCalWin::OnMemberInformation() {
    const CWorkgroupEntry* entry = SelectedEntry();
    // The lock comes last in the test, so a missing or unsuitable selection returns without having
    // taken it.
    if (!entry || !entry->IsMember() || !TakeLock(FindWindowCommand(ID_MEMBER_INFORMATION)->lockOperation)) return;
    ShowMemberInformation(entry->workgroupIndex, entry->memberName, this);
    ENDSITELOCK();
}

LRESULT CTeamCalWin::OnDateChanged(WPARAM, LPARAM lParam) {
    // The host passes the new date in lParam. Like the other host messages here, this one is
    // ignored while there is no view.
    if (m_scheduleView) m_scheduleView->ReloadDate(static_cast<LONG>(lParam));
    return 0;
}

LRESULT CTeamCalWin::OnHostScheduleChanged(WPARAM, LPARAM) {
    if (m_scheduleView) m_scheduleView->ReloadOwnRow();
    return 0;
}

LRESULT CTeamCalWin::OnColorsChanged(WPARAM, LPARAM lParam) {
    // lParam carries the address of the host's display settings, and the colours start at a fixed
    // byte offset within them. A zero address is ignored rather than read.
    if (m_scheduleView && lParam != 0)
        m_scheduleView->SetColors(
            reinterpret_cast<const COLORREF*>(reinterpret_cast<const BYTE*>(lParam) + kDisplaySettingsColourOffset));
    return 0;
}

LRESULT CTeamCalWin::OnRefreshView(WPARAM, LPARAM) {
    if (m_scheduleView) m_scheduleView->ReloadAllSchedules();
    return 0;
}
