#include "groupsched/requests/host_group_appointment.h"

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/wg_appointment.h"
#include "host/access.h"
#include "host/kvapi.h"

WORD RequestHostDatabase() { return HostNotesDatabase(); }

bool ReadHostGroupAppointment(LONG hostId, TAGAPPOINTSTRUCT* record) {
    if (hostId == 0 || !record) return false;
    return kvapi_read_appointment(RequestHostDatabase(), hostId, record) != 0 &&
           record->kind == kGroupAppointmentKind;
}

void DeleteHostNote(LONG noteId) {
    WORD db = RequestHostDatabase();
    kvapi_delete_note(db, access_host_file_by_name(db, "memo fil", 0), noteId);
}
