// The host's notices about the user's own schedule, run by the notification procedure while it
// holds the site lock.
#pragma once

#include "host/host_records.h"
#include "win/windows.h"

namespace teamcal {

// Publishes a changed host appointment to the site under the user's name: an added one is added,
// a deleted one removed, a changed one replaced. Appointments of kind 2 are never published, so
// their changes leave the site alone. A null change does nothing. Always 0.
LRESULT OnHostAppointmentChanged(WPARAM wParam, const APPTCHANGENOTIFY* change);
// The host's schedule as a whole changed: nothing to do beyond the site lock taken around it.
LRESULT OnHostScheduleChanged(WPARAM wParam, LPARAM lParam);

}  // namespace teamcal
