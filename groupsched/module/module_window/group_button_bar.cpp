/*
 * Builds the toolbar from a fixed entry list and derives the button styles from the window's
 * command table. Buttons are addressed by their position in that list, so the list, the table's
 * button numbers and the pane button constants must agree. UpdateButtonStates works the styles out
 * anew, while SetPaneButton changes only one button's check. Mouse handlers send hint texts to the
 * host frame and then pass the click on to the base class.
 */
#include "groupsched/module/module_window/group_button_bar.h"

#include <iterator>

#include "afx/message_map.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/host_interface/host_frame_wrapper.h"
#include "groupsched/module/host_interface/module_commands.h"
#include "groupsched/module/module_window/window_commands.h"
#include "host/module_contract.h"

namespace {

// WS_CHILD | WS_VISIBLE with the bar at the top and its bottom border.
constexpr DWORD kBarStyle = 0x50002800;

// Separators count as positions, which makes Inbox entry 3 and Outbox entry 4, but they use up no
// image of the strip. Moving an entry means changing the button constants and the command table
// with it.
constexpr UINT kEntries[] = {ID_CONNECT, ID_DISCONNECT, ID_SEPARATOR, ID_VIEW_INBOX, ID_VIEW_OUTBOX, ID_SEPARATOR,
                             ID_CREATE_APPOINTMENT, ID_DELETE_APPOINTMENT, ID_SEPARATOR, ID_HELP_BUTTON};

constexpr const char* kNoButtonHint = "Group Scheduling";
constexpr const char* kHelpButtonHint = "Group Scheduling Help";
constexpr const char* kClearedStatus = " ";

void SetStatusText(const char* text) {
    ::SendMessage(teamcal::HostFrame(), HM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// The status-bar prompt of a button's command: its GETMENUITEMSTRING prompt; Help has its own.
const char* HintOf(UINT commandId) {
    if (commandId == ID_HELP_BUTTON) return kHelpButtonHint;
    // A command listed without a prompt gets the general hint, just like an id that is not in the
    // table.
    for (const ModuleCommand& command : ModuleCommands())
        if (command.id == commandId && command.prompt != nullptr) return command.prompt;
    return kNoButtonHint;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGroupButtonBar, CToolBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CGroupButtonBar::Create(CWnd* pParent) {
    if (!CToolBar::Create(pParent, kBarStyle, IDW_BUTTON_BAR)) return FALSE;
    LoadBitmap(IDB_BUTTON_BAR);
    SetButtons(kEntries, static_cast<int>(std::size(kEntries)));
    return TRUE;
}

void CGroupButtonBar::UpdateButtonStates(bool inboxShown, bool outboxShown) {
    const bool haveWorkgroups = GetWorkgroupCount() >= 1;
    for (const WindowCommand& command : WindowCommands()) {
        // A negative button number marks a command with no place on the bar. Help is passed over
        // so that it keeps its enabled style even without a workgroup.
        if (command.button < 0 || command.id == ID_HELP_BUTTON) continue;
        const bool enabled = haveWorkgroups && command.available;
        UINT style = enabled ? TBBS_BUTTON : TBBS_DISABLED;
        if (command.button == kInboxButton || command.button == kOutboxButton) {
            const bool shown = command.button == kInboxButton ? inboxShown : outboxShown;
            // The style is replaced as a whole, so the check has to be given again: a shown inbox
            // without workgroups ends as TBBS_DISABLED | TBBS_CHECKBOX | TBBS_CHECKED.
            style |= TBBS_CHECKBOX | (shown ? TBBS_CHECKED : 0);
        }
        SetButtonStyle(command.button, style);
    }
}

void CGroupButtonBar::SetPaneButton(int index, bool checked) {
    // Read before the style is overwritten; otherwise checking a disabled button would enable it.
    const UINT disabled = GetButtonStyle(index) & TBBS_DISABLED;
    SetButtonStyle(index, TBBS_CHECKBOX | disabled | (checked ? TBBS_CHECKED : 0));
}

void CGroupButtonBar::OnLButtonDown(UINT nFlags, CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (HostFrameWrapper() != nullptr && client.PtInRect(point)) {
        const int index = HitTest(point);
        SetStatusText(index < 0 ? kNoButtonHint : HintOf(GetItemID(index)));
    }
    CToolBar::OnLButtonDown(nFlags, point);
}

void CGroupButtonBar::OnLButtonUp(UINT nFlags, CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) SetStatusText(kClearedStatus);
    CToolBar::OnLButtonUp(nFlags, point);
}
