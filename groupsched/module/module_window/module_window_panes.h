// The module window's panes as request processing reaches them: the inbox operations go to the
// inbox pane while it exists (nothing otherwise), the outbox's reload to the window.
#pragma once

#include <memory>

#include "groupsched/data/connection/connection_view.h"
#include "groupsched/requests/request_panes.h"

#pragma GCC visibility push(hidden)

class CInboxWnd;

class ModuleWindowPanes : public teamcal::RequestPanes {
public:
    ModuleWindowPanes(const std::unique_ptr<CInboxWnd>& inbox, teamcal::ConnectionView& window)
        : m_inbox(inbox), m_window(window) {}

    void ClearInbox() override;
    void AddInboxItem(const WGINBOXITEM& item) override;
    void RemoveInboxMatch(const WGREQUEST& request) override;
    void ReloadOutbox() override { m_window.ReloadOutbox(); }

private:
    const std::unique_ptr<CInboxWnd>& m_inbox;
    teamcal::ConnectionView& m_window;
};

#pragma GCC visibility pop
