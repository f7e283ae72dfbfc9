#include "groupsched/module/host_interface/host_frame_wrapper.h"

namespace {

CMDIFrameWnd* g_wrapper = nullptr;

}  // namespace

void WrapHostFrame(HWND frame, HWND mdiClient) {
    ReleaseHostFrameWrapper();
    auto* wrapper = new CMDIFrameWnd;
    if (!wrapper->Attach(frame)) {
        delete wrapper;
        return;
    }
    wrapper->m_hWndMDIClient = mdiClient;
    g_wrapper = wrapper;
}

CMDIFrameWnd* HostFrameWrapper() { return g_wrapper; }

void ReleaseHostFrameWrapper() {
    if (g_wrapper == nullptr) return;
    g_wrapper->Detach();
    delete g_wrapper;
    g_wrapper = nullptr;
}
