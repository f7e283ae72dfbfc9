/*
 * Keeps one module-wide flag and messages the host when its value changes.
 */
#include "groupsched/module/module_window/new_request_icon.h"

#include "groupsched/data/state/host_handles.h"
#include "host/module_contract.h"
#include "win/layer.h"

namespace {

SHORT g_newRequests = 0;

const layer::ResetPart reset{[] { g_newRequests = 0; }};

}  // namespace

void SetNewRequestIcon(SHORT state) {
    if (state == g_newRequests) return;
    // Stored before the synchronous send, so a host asking back meanwhile gets the new state.
    g_newRequests = state;
    SendMessage(teamcal::HostFrame(), HM_MODULEICONCHANGED, 0, 0);
}

SHORT HasNewRequests() { return g_newRequests; }
