#include "groupsched/requests/process_request.h"

#include "groupsched/appointments/workgroup_appointments.h"
#include "groupsched/module/module_state.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"
#include "host/kvapi.h"

namespace {

// The changed appointment didn't fit: the old one goes too, and the request waits in the inbox.
void ChangeRefused(WGINBOXITEM& item) {
    WGREQUEST& request = item.request;
    if (kvapi_delete_appointment_by_id(RequestHostDatabase(), request.appointment.hostId, teamcal::ModuleWindow())) {
        request.appointment.hostId = 0;
    }
    request.accessLevel = kAccessReadOnly;
    request.status = kStatusSeen;
    QueueRequestDialog(IDD_REQUEST_CONFLICT, &request);
    if (auto* panes = teamcal::ModuleRequestPanes()) panes->AddInboxItem(item);
}

}  // namespace

SHORT ProcessChangedRequest(WGINBOXITEM* item, CREQUESTFILES* files) {
    if (!item) return 0;
    WGREQUEST& request = item->request;
    TAGAPPOINTSTRUCT old;
    // Only a group appointment can be what the request entered before.
    if (!ReadHostGroupAppointment(request.appointment.hostId, &old)) {
        // The maker published the requested slot under the host id he was given; it goes before
        // the id is dropped, as the acceptance could no longer find it.
        if (request.appointment.hostId != 0) DeleteWorkgroupAppointment(0, &request.appointment);
        request.appointment.hostId = 0;
        if (auto* panes = teamcal::ModuleRequestPanes()) panes->RemoveInboxMatch(request);
        return ProcessNewRequest(item, files);
    }
    if (old.noteId != 0) DeleteHostNote(old.noteId);

    WORD db = RequestHostDatabase();
    TAGAPPOINTSTRUCT record;
    kvapi_new_appointment(db, request.appointment.date, static_cast<WORD>(request.appointment.startSlot), &record);
    request.appointment.GETAPPOINT(&record);
    if (request.appointment.noteId != kNoSiteNote) {
        record.noteId = CopyNoteFromWorkgroup(item->workgroupIndex, request.appointment.noteId);
    }
    int saved = kvapi_save_appointment(db, &record, 0, nullptr);
    DeleteWorkgroupAppointment(0, &request.appointment);
    if (!saved) {
        ChangeRefused(*item);
        return 0;
    }
    request.appointment.hostId = record.id;
    request.appointment.requested = 0;
    SaveWorkgroupAppointment(0, &request.appointment);
    return 1;
}
