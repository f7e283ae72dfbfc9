/*
 * Forwards the inbox calls of request processing to the inbox list, looked up on each call because
 * the pane may be made or destroyed while this object lives.
 */
#include "groupsched/module/module_window/module_window_panes.h"

#include "groupsched/module/module_window/inbox_wnd.h"

namespace {

// Null both without a pane and while a pane has no list.
CInboxListBox* ListOf(const std::unique_ptr<CInboxWnd>& inbox) { return inbox ? inbox->List() : nullptr; }

}  // namespace

void ModuleWindowPanes::ClearInbox() {
    if (CInboxListBox* list = ListOf(m_inbox)) list->ClearInbox();
}

void ModuleWindowPanes::AddInboxItem(const WGINBOXITEM& item) {
    if (CInboxListBox* list = ListOf(m_inbox))
        list->AddInboxRequest(item.request, item.workgroupIndex, item.recordNumber);
}

void ModuleWindowPanes::RemoveInboxMatch(const WGREQUEST& request) {
    if (CInboxListBox* list = ListOf(m_inbox)) list->RemoveInboxMatch(request);
}
