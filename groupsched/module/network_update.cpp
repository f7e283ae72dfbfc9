#include "groupsched/module/network_update.h"

#include "afx/cmdtarget.h"
#include "groupsched/members/workgroup_members.h"
#include "groupsched/module/module_state.h"
#include "groupsched/module/network_timer.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/update_requests.h"
#include "groupsched/site/site_lock.h"

namespace teamcal {
namespace {

constexpr int kWorkgroup = 0;

// Clears the user's own new-request flag in the site; true when it was raised.
bool TakeUsersNewRequestFlag() {
    WGMEMBER member;
    if (!GetMemberForWorkgroup(kWorkgroup, nullptr, &member) || member.newRequests == 0) return false;
    member.newRequests = 0;
    SaveMemberForWorkgroup(kWorkgroup, &member, nullptr, FALSE);
    return true;
}

}  // namespace

void NetworkUpdate() {
    if (!HasModuleWindow() || !IsLoggedIn()) return;
    if (!BEGINSITELOCK(TRUE, FALSE, nullptr, nullptr)) return;
    {
        CWaitCursor wait;
        // The resources' own flags and their request walk, and the reload of the schedules shown,
        // join here with the resource bookings and the schedule view.
        if (TakeUsersNewRequestFlag()) UpdateRequests();
    }
    ENDSITELOCK();
    ShowQueuedRequests();
    ShowResourceNotices();
}

void NetworkUpdateWithTimerStopped() {
    BOOL wasRunning = StopNetworkTimer();
    NetworkUpdate();
    if (wasRunning) StartNetworkTimer();
}

}  // namespace teamcal
