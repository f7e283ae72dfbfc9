// The network update: the requests that senders have flagged for the user since the last one are
// applied, and the dialogs and notices they queued are shown once the site lock is released.
#pragma once

namespace teamcal {

// Only while the module window exists and the user is logged in; gives up silently when the site
// lock stays taken.
void NetworkUpdate();
// The same with the poll timer stopped meanwhile, and started again when it had been running
// (the host's UM_NETWORKUPDATE and the window's commands).
void NetworkUpdateWithTimerStopped();

}  // namespace teamcal
