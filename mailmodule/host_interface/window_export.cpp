// The mail window, made for the host.
#include "mailmodule/host_interface/host_frame_wnd.h"
#include "mailmodule/host_interface/mail_exports.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/window/mail_wnd.h"

HWND CREATEMODULEWINDOW(HOSTMODULEPARAMS* params) {
    if (crvmail::g_pHostFrame == nullptr) return HWND();
    return CMailWnd::Make(*params, crvmail::g_pHostFrame);
}
