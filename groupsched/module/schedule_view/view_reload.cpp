// Reading the shown members' appointments again: every connected row for a day, or only the
// user's own rows after the host's schedule changed.
#include "afx/cmdtarget.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/schedule_grid.h"

// Loads the given day into each connected member's row. The lock is asked for once before the
// loop, so a busy site leaves all rows and the selection as they were.
void CMemberScheduleView::ReloadMemberRows(LONG day, bool clearReloadedSelection) {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return;
    {
        CWaitCursor wait;
        for (int row = static_cast<int>(m_entries.size()) - 1; row >= 0; --row) {
            CWorkgroupEntry* entry = m_entries[static_cast<std::size_t>(row)];
            if (entry->IsWorkgroup() || entry->state == kMemberNotConnected) continue;
            entry->LoadAppointments(day);
            m_grid->InvalidateRow(row);
            // The selection is a row and an index into that row's appointments. After loading
            // another day the same index could mean a different appointment, so the selection is
            // dropped.
            if (clearReloadedSelection && row == m_grid->SelectedRow()) m_grid->ClearSelection();
        }
    }
    ENDSITELOCK();
}

void CMemberScheduleView::ReloadAllSchedules() { ReloadMemberRows(GetHostDate(), false); }

void CMemberScheduleView::ReloadDate(LONG day) { ReloadMemberRows(day, true); }

// The login name may match a row in more than one workgroup, so the loop does not stop at the
// first. Each LoadAppointments call takes the site lock for itself.
void CMemberScheduleView::ReloadOwnRow() {
    const std::string login = LoginNameText();
    for (int row = static_cast<int>(m_entries.size()) - 1; row >= 0; --row) {
        CWorkgroupEntry* entry = m_entries[static_cast<std::size_t>(row)];
        if (entry->IsWorkgroup() || entry->state != kMemberConnected || login != entry->name) continue;
        entry->LoadAppointments(GetHostDate());
        m_grid->InvalidateRow(row);
        // The reload replaced the appointment objects, so the selection in this row is worked out
        // again.
        if (row == m_grid->SelectedRow()) m_grid->RecalcSelection(TRUE);
    }
}
