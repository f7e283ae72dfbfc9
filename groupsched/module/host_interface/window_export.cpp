// The module window, made for the host.
#include "groupsched/module/host_interface/host_frame_wrapper.h"
#include "groupsched/module/host_interface/module_exports.h"
#include "groupsched/module/module_window/teamcal_win.h"

HWND CREATEMODULEWINDOW(HOSTMODULEPARAMS* params) {
    CMDIFrameWnd* parent = HostFrameWrapper();
    if (parent == nullptr) return HWND();
    return CTeamCalWin::Make(*params, parent);
}
