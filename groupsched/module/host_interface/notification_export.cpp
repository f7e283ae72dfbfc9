// The host's notifications.
#include "groupsched/data/site/site_lock.h"
#include "groupsched/module/host_interface/host_appointment_changed.h"
#include "groupsched/module/host_interface/module_exports.h"
#include "groupsched/module/network_update/network_update.h"

namespace {

constexpr DWORD kAnswer17 = 1;

// Runs the handler only when the site lock is had at once, without a word when it is not.
template <class Handler>
void UnderSiteLockIfFree(Handler handler) {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return;
    handler();
    ENDSITELOCK();
}

}  // namespace

DWORD MODULENOTIFICATIONPROC(HOSTMODULEPARAMS*, UINT code, WPARAM wParam, LPARAM lParam) {
    switch (code) {
        case MN_QUERY17:
            return kAnswer17;
        case MM_APPOINTMENTCHANGED:
            UnderSiteLockIfFree([&] {
                teamcal::OnHostAppointmentChanged(wParam, reinterpret_cast<const APPTCHANGENOTIFY*>(lParam));
            });
            return 0;
        case MM_SCHEDULECHANGED:
            UnderSiteLockIfFree([&] { teamcal::OnHostScheduleChanged(wParam, lParam); });
            return 0;
        case UM_NETWORKUPDATE:
            teamcal::NetworkUpdateWithTimerStopped();
            return 0;
        default:  // 1085 and 1086 are accepted without action, like every code not known here
            return 0;
    }
}
