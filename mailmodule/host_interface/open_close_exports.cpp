// Opening and closing the module.
#include "ctl3d/ctl3d_client.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/host_interface/host_frame_wnd.h"
#include "mailmodule/host_interface/mail_exports.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/timer/mail_timer.h"
#include "win/windows.h"

SHORT GETCOMPATIBILITYVERSION(HOSTMODULEPARAMS*) { return MODULE_INTERFACE_VERSION; }

SHORT OPENMODULE(HOSTMODULEPARAMS* params) {
    using namespace crvmail;
    // The globals are set before anything else, as WrapHostFrame below is given its two windows
    // from them.
    g_hHostFrame = params->frame;
    g_hHostMDIClient = params->mdiClient;
    g_hHostDatabase = params->database;
    ctl3d::Register(MailApp().m_hInstance);
    WrapHostFrame(g_hHostFrame, g_hHostMDIClient);
    email::LoginServices();
    // Counted after the login, so that the services can be asked, and kept as the starting count.
    g_nLastUnread = email::GetNumUnread(0);
    // The button is known only once the host has told it (notification 1030).
    if (const HWND button = MailApp().m_timer.m_hHostButton) InvalidateRect(button, nullptr, FALSE);
    // Started last, when the frame, the services and the first count are in place.
    StartMailTimer();
    return 1;
}

SHORT CLOSEMODULE(HOSTMODULEPARAMS*) {
    using namespace crvmail;
    // Stopped first, so that the timer is not left running while the services are logged out.
    StopMailTimer();
    email::LogoutServices();
    ctl3d::Unregister(MailApp().m_hInstance);
    ReleaseHostFrame();
    return 0;
}
