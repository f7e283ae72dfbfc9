/*
 * Finds the target by control ids, from the module window down to the view and its child, on each
 * call; if a window is missing, the focus stays where it is.
 */
#include "groupsched/module/module_window/schedule_view_focus.h"

#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/schedule_grid.h"

void FocusScheduleView() {
    HWND view = ::GetDlgItem(teamcal::ModuleWindow(), static_cast<int>(IDW_SCHEDULE_VIEW));
    if (!view) return;
    HWND target = ::GetDlgItem(view, static_cast<int>(IDC_WORKGROUP_LIST));
    if (!target) target = ::GetDlgItem(view, static_cast<int>(IDC_SCHEDULE_GRID));
    if (target) ::SetFocus(target);
}
