// The mail module's module-wide state: the host's handles kept at OPENMODULE, the frame wrapper,
// the open mail window, and what the timer and the alert keep between ticks.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

class CHostFrameWnd;
class CMailWnd;

namespace crvmail {

extern HWND g_hHostFrame;
extern HWND g_hHostMDIClient;
extern SHORT g_hHostDatabase;
extern CHostFrameWnd* g_pHostFrame;  // null outside OPENMODULE..CLOSEMODULE
extern CMailWnd* g_pMailWnd;         // the open mail window; null while none is open
extern SHORT g_nLastUnread;          // unread messages last seen
extern SHORT g_bAlertPending;        // a new-mail alert is due
extern SHORT g_nTimerTicks;          // minute ticks since the last check

}  // namespace crvmail

#pragma GCC visibility pop
