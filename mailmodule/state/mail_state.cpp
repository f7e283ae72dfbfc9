/*
 * Defines the state shared across the module; it starts with no window and zero counts.
 */
#include "mailmodule/state/mail_state.h"

namespace crvmail {

HWND g_hHostFrame;
HWND g_hHostMDIClient;
SHORT g_hHostDatabase = 0;
CHostFrameWnd* g_pHostFrame = nullptr;
CMailWnd* g_pMailWnd = nullptr;
SHORT g_nLastUnread = 0;
SHORT g_bAlertPending = 0;
SHORT g_nTimerTicks = 0;

}  // namespace crvmail
