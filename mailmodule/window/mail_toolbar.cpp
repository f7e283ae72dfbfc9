/*
 * Sets up the mail window's tool bar and shows button prompts in the host's status bar. A mouse
 * press is matched to a button and its prompt sent to the host frame, and the release sends a
 * blank text; both then go on to CToolBar, which does the actual button work.
 */
#include "mailmodule/window/mail_toolbar.h"

#include <string>

#include "afx/cstring.h"
#include "afx/message_map.h"
#include "host/module_contract.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/state/mail_state.h"
#include "win/windows.h"

namespace {

constexpr UINT kToolBarId = 0xE800;
constexpr DWORD kBarStyle = 0x2800;  // at the top, with a border below

// The order sets both places and pictures: a separator takes up a position but no image of the
// bitmap.
const UINT kButtons[] = {ID_MAIL_COMPOSE, ID_SEPARATOR, ID_MAIL_READ, ID_SEPARATOR, ID_MAIL_FORWARD, ID_MAIL_REPLY,
                         ID_SEPARATOR, ID_MAIL_DELETE_MESSAGE};

struct ButtonPrompt {
    int index;
    UINT string;
};
// The index is the position in kButtons with separators counted, so Delete is 7, not 4. A change
// to kButtons has to be carried over here.
constexpr ButtonPrompt kPrompts[] = {{0, 19}, {2, 57605}, {4, 21}, {5, 20}, {7, 14}};

void SendStatus(const char* text) {
    if (crvmail::g_pHostFrame == nullptr) return;
    SendMessage(crvmail::g_hHostFrame, HM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(text));
}

bool InClient(const CWnd& wnd, CPoint point) {
    CRect client;
    wnd.GetClientRect(&client);
    return client.PtInRect(point) != FALSE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMailToolBar, CToolBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CMailToolBar::CreateFor(CWnd* parent) {
    if (!Create(parent, WS_CHILD | WS_VISIBLE | kBarStyle, kToolBarId)) return FALSE;
    LoadBitmap(IDB_MAIL_TOOLBAR);
    return SetButtons(kButtons, static_cast<int>(std::size(kButtons)));
}

void CMailToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (crvmail::g_pHostFrame != nullptr && InClient(*this, point)) {
        const int button = HitTest(point);
        // The title stays when the press hits a separator or no button, since those have no entry
        // in kPrompts.
        CString text = kMailTitle;
        for (const ButtonPrompt& prompt : kPrompts)
            if (prompt.index == button) text.LoadString(prompt.string);
        // SendMessage returns after the host has handled the message, so the local text outlives
        // its use.
        SendStatus(text);
    }
    CToolBar::OnLButtonDown(nFlags, point);
}

void CMailToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (crvmail::g_pHostFrame != nullptr && InClient(*this, point)) SendStatus(" ");
    CToolBar::OnLButtonUp(nFlags, point);
}
