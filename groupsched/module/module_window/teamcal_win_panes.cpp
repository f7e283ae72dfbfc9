// The module window's layout: the schedule view under the button bar and, while a pane is shown,
// the box splitter and the inbox or outbox pane below it.
#include <algorithm>

#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/module_window/group_button_bar.h"
#include "groupsched/module/module_window/inbox_wnd.h"
#include "groupsched/module/module_window/outbox_wnd.h"
#include "groupsched/module/module_window/teamcal_win.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/widgets/splitter_bar.h"
#include "groupsched/requests/resource_requests.h"
#include "groupsched/requests/update_requests.h"

namespace {

// A child placed from top to bottom at the full width; never upside down.
void Place(CWnd& child, int width, int top, int bottom) { child.MoveWindow(0, top, width, std::max(bottom - top, 0)); }

// Destroys the window while its object still exists, then frees the object. An empty pointer is
// left alone, so hiding a pane that is not there does no harm. The splitter goes the same way.
template <class Pane>
void DestroyPane(std::unique_ptr<Pane>& pane) {
    if (pane) pane->DestroyWindow();
    pane.reset();
}

}  // namespace

CRect CTeamCalWin::ClientRect() const {
    CRect client;
    GetClientRect(&client);
    return client;
}

void CTeamCalWin::LayOut(int width, int height) {
    // A size can arrive while there is no schedule view; then there is nothing to lay out.
    if (!m_scheduleView) return;
    // At most one of the two pointers is set. The cast gives both branches a common type, which
    // the two pane classes lack by themselves.
    CWnd* pane = m_inbox ? static_cast<CWnd*>(m_inbox.get()) : m_outbox.get();
    if (pane == nullptr) {
        Place(*m_scheduleView, width, kButtonBarHeight, height);
        return;
    }
    // With height 400 and a box height of 150 the splitter's top is 250: the view ends there and
    // the pane runs from just below the splitter to 400.
    const int splitterTop = PlaceBoxSplitter(height - m_boxHeight);
    // Changes the value only when the splitter was just made and took its place from the setting.
    // For an existing splitter it gives back the same number, so a small window does not make the
    // pane forget its height.
    m_boxHeight = height - splitterTop;
    Place(*m_scheduleView, width, kButtonBarHeight, splitterTop);
    Place(*pane, width, splitterTop + kBoxSplitterThickness, height);
}

void CTeamCalWin::LayOutForClientSize() {
    const CRect client = ClientRect();
    LayOut(client.Width(), client.Height());
}

// The suggestion is followed directly only when the splitter exists; a new one takes its place
// from the stored height. Callers must go on with the returned top, not with the one they
// suggested.
int CTeamCalWin::PlaceBoxSplitter(int suggestedTop) {
    const CRect client = ClientRect();
    int top = suggestedTop;
    if (!m_boxSplitter) {
        // The setting holds the pane's height measured from the bottom edge, not a position. In a
        // client height of 400, a stored 150 gives top 250, while a stored 500 would give -100 and
        // is held at 0.
        top = std::max(client.Height() - ReadIntegerSetting(kBoxHeight, suggestedTop), 0);
        m_boxSplitter = std::make_unique<CSplitterBar>();
        m_boxSplitter->Create(this, IDC_BOX_SPLITTER, CSplitterBar::kHorizontal,
                              CRect(0, top, client.Width(), top + kBoxSplitterThickness), kSplitterMarkLength);
    }
    m_boxSplitter->MoveTo(CRect(0, top, client.Width(), top + kBoxSplitterThickness));
    return top;
}

void CTeamCalWin::RemoveBoxSplitter() { DestroyPane(m_boxSplitter); }

// Sets the flag, makes the pane or moves the existing one, then brings splitter and button into
// line. Callers hide the other pane first, because LayOut places only one.
void CTeamCalWin::ShowInboxPane(const CRect& rect) {
    m_inboxShown = true;
    if (m_inbox) {
        m_inbox->MoveWindow(&rect);
    } else {
        m_inbox = std::make_unique<CInboxWnd>();
        m_inbox->Create(this, IDW_INBOX_PANE, rect);
    }
    // The reverse of LayOut, which puts the pane's top one splitter thickness below the
    // splitter's. After a swap the splitter therefore lands where it already was.
    PlaceBoxSplitter(rect.top - kBoxSplitterThickness);
    m_buttonBar->SetPaneButton(CGroupButtonBar::kInboxButton, true);
}

void CTeamCalWin::ShowOutboxPane(const CRect& rect) {
    m_outboxShown = true;
    if (m_outbox) {
        m_outbox->MoveWindow(&rect);
    } else {
        m_outbox = std::make_unique<COutboxWnd>();
        m_outbox->Create(this, IDW_OUTBOX_PANE, rect);
    }
    PlaceBoxSplitter(rect.top - kBoxSplitterThickness);
    m_buttonBar->SetPaneButton(CGroupButtonBar::kOutboxButton, true);
}

void CTeamCalWin::HideInboxPane() {
    m_inboxShown = false;
    DestroyPane(m_inbox);
    // Hiding tolerates a missing button bar, whereas showing a pane requires one.
    if (m_buttonBar) m_buttonBar->SetPaneButton(CGroupButtonBar::kInboxButton, false);
}

void CTeamCalWin::HideOutboxPane() {
    m_outboxShown = false;
    DestroyPane(m_outbox);
    if (m_buttonBar) m_buttonBar->SetPaneButton(CGroupButtonBar::kOutboxButton, false);
}

COutboxListBox* CTeamCalWin::OutboxList() const { return m_outbox ? m_outbox->List() : nullptr; }

bool CTeamCalWin::HasSentRequestSelected() const {
    const COutboxListBox* list = OutboxList();
    return list && list->m_hWnd && list->GetCurSel() != LB_ERR;
}

// GetWindowRect answers in screen coordinates, but a child is placed in its parent's client
// coordinates, so the rectangle is converted before a new pane can use it.
CRect CTeamCalWin::PaneRect(CWnd& pane) const {
    CRect rect;
    pane.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

// Offline the site's requests wait: they are applied only for a user logged in to the site. The
// requests to the user's resources follow his own.
void CTeamCalWin::ApplyWaitingRequests() {
    if (!teamcal::IsLoggedIn()) return;
    UpdateRequests();
    ProcessResourceRequests();
}

void CTeamCalWin::OnBoxSplitterMoved() {
    if (!m_boxSplitter) return;
    const CRect client = ClientRect();
    // With a client height of 400 and the splitter dragged to 300 the box height is 100. LayOut
    // later computes 400 - 100 and so leaves the splitter where the user dropped it.
    m_boxHeight = client.Height() - m_boxSplitter->GetPosition();
    WriteIntegerSetting(kBoxHeight, m_boxHeight);
    // The size has not changed; the message only sends the window through its usual size handling,
    // so that view and pane follow the splitter.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}
