/*
 * Keeps one list line's identity, connect state and owned appointments. Loading replaces the whole
 * array, so pointers obtained from the lookups, and indexes into it, hold only until the next load
 * or clear. Changes of state go through SetState so that memory and the saved connect state agree;
 * loading and clearing do not touch the state.
 */
#include "groupsched/module/schedule_view/workgroup_entry.h"

#include <algorithm>
#include <cstdio>

#include "groupsched/data/appointments/recurring_appointments.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/connect_state.h"
#include "groupsched/data/site/site_lock.h"

CWorkgroupEntry::CWorkgroupEntry(int workgroupIndex, const char* name, const char* memberName, SHORT kind)
    : kind(kind), name{}, memberName{}, workgroupIndex(static_cast<SHORT>(workgroupIndex)) {
    SetField(this->name, name);
    SetField(this->memberName, memberName);
}

CWorkgroupEntry::~CWorkgroupEntry() { ClearAppointments(); }

void CWorkgroupEntry::ClearAppointments() {
    for (WGAPPOINTMENT* appointment : appointments) delete appointment;
    appointments.clear();
}

int CWorkgroupEntry::LoadAppointments(LONG day) {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 0;
    // The old appointments are deleted only once the lock is held. The recurring ones are then
    // added to the array that already holds the day's site appointments.
    ClearAppointments();
    LoadMemberAppointments(workgroupIndex, memberName, day, appointments);
    ExpandRecurringAppts(workgroupIndex, memberName, day, appointments);
    ENDSITELOCK();
    return 0;
}

bool CWorkgroupEntry::IsHidden(const WGAPPOINTMENT& appointment) {
    return appointment.carried88 != 0 || (appointment.kind & kPrivateAppointmentBit) != 0;
}

WGAPPOINTMENT* CWorkgroupEntry::AppointmentAtSlot(int slot, int* index) {
    // The search runs backwards because PaintRow draws forwards: where blocks overlap, the later
    // one lies on top and is the one hit.
    for (int i = static_cast<int>(appointments.size()) - 1; i >= 0; --i) {
        WGAPPOINTMENT* appointment = appointments[i];
        if (appointment == nullptr || IsHidden(*appointment)) continue;
        const int start = appointment->startSlot;
        // The end is exclusive: start 36 with length 4 covers slots 36 to 39, and with length 0
        // only slot 36.
        if (start <= slot && slot < start + std::max<int>(appointment->length, 1)) {
            if (index != nullptr) *index = i;
            return appointment;
        }
    }
    return nullptr;
}

WGAPPOINTMENT* CWorkgroupEntry::AppointmentAt(int index) {
    if (index < 0 || index >= static_cast<int>(appointments.size())) return nullptr;
    return appointments[index];
}

WGAPPOINTMENT* CWorkgroupEntry::AppointmentByHostId(LONG hostId) {
    for (WGAPPOINTMENT* appointment : appointments)
        if (appointment != nullptr && appointment->hostId == hostId) return appointment;
    return nullptr;
}

void CWorkgroupEntry::SetState(SHORT newState, SHORT access) {
    state = newState;
    accessLevel = access;
    // A null name addresses the workgroup's own line, the one LeftExpanded reads back.
    WriteConnectState(workgroupIndex, IsWorkgroup() ? nullptr : name, state, accessLevel);
}

const char* CWorkgroupEntry::ListText() {
    // The returned pointer is good only until the next call, for whichever entry, since they share
    // this string.
    static std::string text;
    text = ListLineText(workgroupIndex, name);
    return text.c_str();
}

std::string ListLineText(int workgroupIndex, const char* name) {
    char text[48];
    // Index 2 and name "Anna" give two spaces followed by "2Anna". A text longer than 47
    // characters is cut to fit the buffer.
    std::snprintf(text, sizeof text, "%3d%s", workgroupIndex, name);
    return text;
}
