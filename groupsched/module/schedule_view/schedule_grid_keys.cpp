// The grid and the keyboard: Tab moves the focus down to the list of the module window's shown
// pane (the inbox, else the outbox), Delete asks the module window to delete the selected
// appointment; the module window sends the deletion back to the view because the grid has the
// focus.
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/module_window/inbox_list_box.h"
#include "groupsched/module/module_window/outbox_list_box.h"
#include "groupsched/module/schedule_view/schedule_grid.h"

namespace {

// The list of the module window's pane of that id while the pane is shown, else null.
HWND ShownPaneList(HWND moduleWindow, int paneId, int listId) {
    const HWND pane = ::GetDlgItem(moduleWindow, paneId);
    if (!pane || !::IsWindowVisible(pane)) return HWND();
    return ::GetDlgItem(pane, listId);
}

}  // namespace

void CScheduleGrid::OnKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
    case VK_TAB: FocusShownPaneList(); break;
    case VK_DELETE:
        ::SendMessage(teamcal::ModuleWindow(), WM_COMMAND, ID_DELETE_APPOINTMENT, 0);
        break;
    default: Default(); break;
    }
}

void CScheduleGrid::FocusShownPaneList() {
    const HWND moduleWindow = teamcal::ModuleWindow();
    if (!moduleWindow) return;
    HWND list = ShownPaneList(moduleWindow, IDW_INBOX_PANE, IDC_INBOX_LIST);
    if (!list) list = ShownPaneList(moduleWindow, IDW_OUTBOX_PANE, COutboxListBox::kControlId);
    if (list) ::SetFocus(list);
}
