// The network update: the requests that senders have flagged for the user since the last one are
// applied, and the dialogs and notices they queued are shown once the site lock is released.
#pragma once

namespace teamcal {

// The schedules that the module window's schedule view shows, which each update reads again. The
// view registers itself while it exists; the update asks only what is registered.
class ShownSchedules {
public:
    virtual ~ShownSchedules() = default;
    virtual void ReloadAllSchedules() = 0;
};
void RegisterShownSchedules(ShownSchedules* schedules);
ShownSchedules* RegisteredShownSchedules();

// Only while the module window exists and the user is logged in; gives up silently when the site
// lock stays taken.
void NetworkUpdate();
// The same with the poll timer stopped meanwhile, and started again when it had been running
// (the host's UM_NETWORKUPDATE and the window's commands).
void NetworkUpdateWithTimerStopped();

}  // namespace teamcal
