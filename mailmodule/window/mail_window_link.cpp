/*
 * Gives the timer's code access to the open mail window through g_pMailWnd; without one, merging
 * does nothing.
 */
#include "mailmodule/window/mail_window_link.h"

#include "mailmodule/state/mail_state.h"
#include "mailmodule/window/mail_wnd.h"

namespace crvmail {

HWND MailWindowHandle() { return g_pMailWnd != nullptr ? g_pMailWnd->m_hWnd : HWND(); }

void MergeNewMessages() {
    if (g_pMailWnd == nullptr) return;
    g_pMailWnd->List().m_bReRead = 0;
    g_pMailWnd->List().RefreshMessageList(0);
}

}  // namespace crvmail
