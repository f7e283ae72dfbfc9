#include "groupsched/module/host_interface/host_appointment_changed.h"

#include <string>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/settings/workgroup_names.h"

namespace teamcal {
namespace {

constexpr int kWorkgroup = 0;

bool Published(const TAGAPPOINTSTRUCT& appointment) { return appointment.kind != HOST_APPOINTMENT_KIND_PRIVATE; }

}  // namespace

LRESULT OnHostAppointmentChanged(WPARAM, const APPTCHANGENOTIFY* change) {
    if (change == nullptr) return 0;
    const std::string user = LoginNameText();
    const SHORT kind = change->changeKind;
    if ((kind == APPOINTMENT_CHANGED || kind == APPOINTMENT_DELETED) && Published(change->previous)) {
        WGAPPOINTMENT previous(change->previous, user.c_str());
        DeleteWorkgroupAppointment(kWorkgroup, &previous);
    }
    if ((kind == APPOINTMENT_ADDED || kind == APPOINTMENT_CHANGED) && Published(change->current)) {
        // Publishing takes only live records (leading word 0); the host's record is published
        // whatever its leading word holds, from a copy so that the host's own stays untouched.
        TAGAPPOINTSTRUCT current = change->current;
        current.state = 0;
        AddHostAppointments(kWorkgroup, user.c_str(), &current, 1);
    }
    return 0;
}

LRESULT OnHostScheduleChanged(WPARAM, LPARAM) { return 0; }

}  // namespace teamcal
