#include "mailmodule/host_interface/host_frame_wnd.h"

#include "mailmodule/state/mail_state.h"

CHostFrameWnd::CHostFrameWnd(HWND frame, HWND mdiClient) {
    Attach(frame);
    m_hWndMDIClient = mdiClient;
}

CHostFrameWnd::~CHostFrameWnd() {
    m_hWndMDIClient = HWND();
    Detach();
}

namespace crvmail {

void WrapHostFrame(HWND frame, HWND mdiClient) {
    ReleaseHostFrame();
    g_pHostFrame = new CHostFrameWnd(frame, mdiClient);
}

void ReleaseHostFrame() {
    delete g_pHostFrame;
    g_pHostFrame = nullptr;
}

}  // namespace crvmail
