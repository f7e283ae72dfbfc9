/*
 * Carries out one network update in two phases. Under the site lock it clears the user's flag,
 * applies waiting requests and reloads the registered schedules; after the release it shows the
 * boxes and notices. The view is reached only through a registered pointer, so updates also work
 * with none.
 */
#include "groupsched/module/network_update/network_update.h"

#include "afx/cmdtarget.h"
#include "groupsched/data/filelayer/damaged_file_box.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/resource_requests.h"
#include "groupsched/requests/update_requests.h"

namespace teamcal {
namespace {

constexpr int kWorkgroup = 0;

// Not owned: whoever registers it must withdraw it, by registering null, before it goes.
ShownSchedules* g_shownSchedules = nullptr;

// Clears the user's own new-request flag in the site; true when it was raised.
bool TakeUsersNewRequestFlag() {
    WGMEMBER member;
    if (!GetMemberForWorkgroup(kWorkgroup, nullptr, &member) || member.newRequests == 0) return false;
    member.newRequests = 0;
    SaveMemberForWorkgroup(kWorkgroup, &member, nullptr, FALSE);
    return true;
}

}  // namespace

void RegisterShownSchedules(ShownSchedules* schedules) { g_shownSchedules = schedules; }

ShownSchedules* RegisteredShownSchedules() { return g_shownSchedules; }

void NetworkUpdate() {
    if (!HasModuleWindow() || !IsLoggedIn()) return;
    if (!BEGINSITELOCK(TRUE, FALSE, nullptr, nullptr)) return;
    {
        CWaitCursor wait;
        // Called on its own line because behind the || it could be skipped, and the flag would
        // then stay raised.
        const bool userFlagged = TakeUsersNewRequestFlag();
        if (HasPendingResourceRequests() || userFlagged) {
            UpdateRequests();
            ProcessResourceRequests();
        }
        // Reloads even when no request was waiting, as other members' schedules may have changed.
        if (g_shownSchedules) g_shownSchedules->ReloadAllSchedules();
    }
    ENDSITELOCK();
    // Boxes can wait long for the user, so they come after the release.
    ShowDamagedFileBox();
    ShowQueuedRequests();
    ShowResourceNotices();
}

void NetworkUpdateWithTimerStopped() {
    BOOL wasRunning = StopNetworkTimer();
    NetworkUpdate();
    if (wasRunning) StartNetworkTimer();
}

}  // namespace teamcal
