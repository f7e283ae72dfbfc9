// The module window's commands from the host's menu and its button bar.
#include <cstdio>

#include "afx/cmdtarget.h"
#include "groupsched/data/connection/site_connection.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/dialogs/teamcal_help.h"
#include "groupsched/data/publishing/publish_schedule.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/create_group_appt_dlg.h"
#include "groupsched/module/module_window/group_button_bar.h"
#include "groupsched/module/module_window/inbox_wnd.h"
#include "groupsched/module/module_window/outbox_wnd.h"
#include "groupsched/module/module_window/teamcal_win.h"
#include "groupsched/module/module_window/window_commands.h"
#include "groupsched/module/network_update/network_update.h"
#include "groupsched/module/preferences/change_user_password.h"
#include "groupsched/module/preferences/preferences_dlg.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/workgroup_entry.h"
#include "groupsched/module/widgets/dialog_publish_progress.h"

namespace {

constexpr int kWorkgroup = 0;

// The site lock for the command, offering Retry and Cancel while the site is busy and naming the
// command's operation; false when it was not had.
bool TakeCommandLock(UINT id) {
    // The id must be listed in the command table, as the row found is used without a null test. A
    // true result has to be matched by one ENDSITELOCK on every path out of the command.
    return BEGINSITELOCK(TRUE, TRUE, FindWindowCommand(id)->lockOperation, nullptr) != FALSE;
}

}  // namespace

void CTeamCalWin::OnHelpButton() { teamcal::ShowHelpTopic(m_hWnd, kHelpButtonContext); }

void CTeamCalWin::OnCurrentTopic() { teamcal::ShowHelpTopic(m_hWnd, kCurrentTopicContext); }

void CTeamCalWin::OnCommandWithoutAction() {}

// NetworkUpdate gives up silently when the site is busy. Taking the lock here first, with wait and
// message, lets the user retry or cancel instead.
void CTeamCalWin::OnGetNewRequests() {
    if (!TakeCommandLock(ID_GET_NEW_REQUESTS)) return;
    teamcal::NetworkUpdateWithTimerStopped();
    ENDSITELOCK();
}

// The order matters: waiting requests are applied first, then the schedule is published, and last
// the view reloads, so that it shows the outcome of both.
void CTeamCalWin::OnRefreshSchedules() {
    if (!TakeCommandLock(ID_REFRESH_SCHEDULES)) return;
    teamcal::NetworkUpdateWithTimerStopped();
    {
        // The block ends the progress object's life before the view starts to reload.
        DialogPublishProgress progress(this);
        PublishSchedule(kWorkgroup, progress);
    }
    m_scheduleView->ReloadAllSchedules();
    ENDSITELOCK();
}

void CTeamCalWin::OnLocateGroupFiles() {
    LOCATEWORKGROUPFILES(this);
    // Both pane flags are passed along so that the refreshed bar agrees with the pane on show.
    m_buttonBar->UpdateButtonStates(m_inboxShown, m_outboxShown);
}

void CTeamCalWin::OnViewAllMembers() {
    if (!TakeCommandLock(ID_VIEW_ALL_MEMBERS)) return;
    // 0 becomes 1 and any other value becomes 0, so the stored value need not be exactly 1 to be
    // switched off.
    SetViewAllMembers(m_viewAllMembers == 0 ? 1 : 0);
    ENDSITELOCK();
}

// Toggles the inbox. Closing it needs no lock; opening it does, because the waiting requests are
// applied at once. If the lock is refused nothing opens, and the last line then writes 0 for the
// setting.
void CTeamCalWin::OnViewInbox() {
    if (m_inboxShown) {
        HideInboxPane();
        RemoveBoxSplitter();
        LayOutForClientSize();
    } else if (TakeCommandLock(ID_VIEW_INBOX)) {
        {
            CWaitCursor wait;
            if (m_outboxShown) {
                // Measured before the outbox is destroyed. The inbox takes over the same rectangle
                // and the splitter stays, so no new layout is needed on this path.
                const CRect rect = PaneRect(*m_outbox);
                HideOutboxPane();
                // The end of this method writes only the inbox setting. Without this line both
                // settings could stay at 1, although at most one pane is shown.
                WriteIntegerSetting(kOutbox, 0);
                ShowInboxPane(rect);
            } else {
                // The empty rectangle is a placeholder; the layout call that follows gives the
                // pane its real place.
                ShowInboxPane(CRect());
                LayOutForClientSize();
            }
            ApplyWaitingRequests();
        }
        ENDSITELOCK();
    }
    WriteIntegerSetting(kInbox, m_inboxShown ? 1 : 0);
}

// The counterpart of OnViewInbox, but without the site lock on any path, since no requests are
// applied here. A swap from the inbox hands over its rectangle and clears its setting in the same
// way.
void CTeamCalWin::OnViewOutbox() {
    if (m_outboxShown) {
        HideOutboxPane();
        RemoveBoxSplitter();
        LayOutForClientSize();
    } else if (m_inboxShown) {
        const CRect rect = PaneRect(*m_inbox);
        HideInboxPane();
        WriteIntegerSetting(kInbox, 0);
        ShowOutboxPane(rect);
    } else {
        ShowOutboxPane(CRect());
        LayOutForClientSize();
    }
    WriteIntegerSetting(kOutbox, m_outboxShown ? 1 : 0);
}

// The window with the focus decides: the grid's selected appointment is deleted by the schedule
// view, the outbox list withdraws its selected request.
void CTeamCalWin::OnDeleteAppointment() {
    if (!TakeCommandLock(ID_DELETE_APPOINTMENT)) return;
    COutboxListBox* list = OutboxList();
    if (GridHasFocus())
        m_scheduleView->SendMessage(UM_DELETEAPPOINTMENT);
    else if (list && list->m_hWnd && ::GetFocus() == list->m_hWnd)
        list->DeleteRequest();
    ENDSITELOCK();
}

// The lock covers the dialog's making, not its running: the dialog takes it again to save.
void CTeamCalWin::OnCreateAppointment() {
    // Runs before the lock is asked for, so the shown schedules are fresh even when the user
    // cancels the wait and no dialog appears.
    m_scheduleView->ReloadAllSchedules();
    if (!TakeCommandLock(ID_CREATE_APPOINTMENT)) return;
    CCreateGroupApptDlg dialog(m_scheduleView->List());
    ENDSITELOCK();
    // DoModal runs its own message loop, in which the poll timer could start a network update
    // under the open dialog. It is restarted only if it was running before.
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    dialog.DoModal();
    if (timerWasRunning) teamcal::StartNetworkTimer();
    if (m_outboxShown) ReloadOutbox();
}

void CTeamCalWin::OnCaptureMembers() {
    int captured = 0;
    {
        // The block restores the normal cursor before the message box comes up.
        CWaitCursor wait;
        captured = CaptureWorkgroupMembers();
    }
    char text[64];
    // For 12 members the text is "12 users captured."; even the longest int fits well within the
    // 64 characters.
    std::snprintf(text, sizeof text, "%d users captured.", captured);
    teamcal::TimerMessageBox(m_hWnd, text, "Capture Complete", MB_OK);
}

void CTeamCalWin::OnPreferences() {
    // Stopped for the whole life of the dialog, and restarted below only if it had been running.
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    CPreferencesDlg dialog(this);
    dialog.DoModal();
    if (timerWasRunning) teamcal::StartNetworkTimer();
}

void CTeamCalWin::OnChangeUserPassword() {
    if (const CWorkgroupEntry* entry = SelectedEntry()) ChangeUserPassword(entry->workgroupIndex, this);
}
