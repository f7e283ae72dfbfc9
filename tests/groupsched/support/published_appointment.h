// A member's appointment as his module publishes it to the site's appointment file, for tests that
// need something in a member's schedule.
#pragma once

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/wg_appointment.h"

// Stores it in workgroup 0's site; true when it was stored.
inline bool PublishSiteAppointment(const char* member, const char* description, LONG day, int start, int length,
                                   SHORT kind, LONG hostId = 0, LONG requestNumber = kNoRequestNumber) {
    WGAPPOINTMENT appointment;
    SetField(appointment.member, member);
    SetField(appointment.description, description);
    appointment.date = day;
    appointment.startSlot = static_cast<SHORT>(start);
    appointment.length = static_cast<SHORT>(length);
    appointment.kind = kind;
    appointment.hostId = hostId;
    appointment.requestNumber = requestNumber;
    return SaveWorkgroupAppointment(0, &appointment) != FALSE;
}
