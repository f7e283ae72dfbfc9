#include "groupsched/requests/applied_appointment.h"

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_queues.h"
#include "host/kvapi.h"

namespace {

// The changed appointment didn't fit: the old one goes too, and the request becomes a conflict.
void ChangeRefused(WGREQUEST& request) {
    if (kvapi_delete_appointment_by_id(RequestHostDatabase(), request.appointment.hostId, teamcal::ModuleWindow())) {
        ForgetAppliedRequest(request.appointment.hostId);
        request.appointment.hostId = 0;
    }
    request.accessLevel = kAccessReadOnly;
    request.status = kStatusSeen;
    QueueRequestDialog(IDD_REQUEST_CONFLICT, &request);
}

}  // namespace

bool RewriteAppliedAppointment(int workgroupIndex, WGREQUEST& request) {
    TAGAPPOINTSTRUCT old;
    if (ReadHostGroupAppointment(request.appointment.hostId, &old) && old.noteId != 0) DeleteHostNote(old.noteId);

    WORD db = RequestHostDatabase();
    TAGAPPOINTSTRUCT record;
    kvapi_new_appointment(db, request.appointment.date, static_cast<WORD>(request.appointment.startSlot), &record);
    request.appointment.GETAPPOINT(&record);
    if (request.appointment.noteId != kNoSiteNote) {
        record.noteId = CopyNoteFromWorkgroup(workgroupIndex, request.appointment.noteId);
    }
    int saved = kvapi_save_appointment(db, &record, 0, nullptr);
    DeleteWorkgroupAppointment(0, &request.appointment);
    if (!saved) {
        ChangeRefused(request);
        return false;
    }
    if (record.id != request.appointment.hostId) {
        ForgetAppliedRequest(request.appointment.hostId);
        RememberAppliedRequest(record.id, request.appointment.requestNumber, FieldText(request.maker));
    }
    request.appointment.hostId = record.id;
    request.appointment.requested = 0;
    SaveWorkgroupAppointment(0, &request.appointment);
    return true;
}

void RemoveAppliedAppointment(const WGREQUEST& request) {
    DeleteWorkgroupAppointment(0, &request.appointment);
    TAGAPPOINTSTRUCT applied;
    if (ReadHostGroupAppointment(request.appointment.hostId, &applied)) {
        kvapi_delete_appointment(RequestHostDatabase(), &applied, 0);
    }
    if (request.appointment.hostId != 0) ForgetAppliedRequest(request.appointment.hostId);
}
