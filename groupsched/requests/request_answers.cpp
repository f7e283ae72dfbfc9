#include "groupsched/requests/request_answers.h"

#include <memory>

#include "groupsched/appointments/workgroup_appointments.h"
#include "groupsched/records/site_keys.h"
#include "groupsched/requests/add_appointment_with_invitees.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/settings/workgroup_names.h"

namespace {

// Rewrites the record at its number with the caller's files, or with files of the workgroup
// opened and closed for it; false when those do not open.
bool WriteRequestBack(int workgroupIndex, const WGREQUEST& request, LONG recordNumber, CREQUESTFILES* files) {
    if (files) {
        files->RewriteRequest(recordNumber, request);
        return true;
    }
    std::unique_ptr<CREQUESTFILES> opened(OpenRequestFilesForWorkgroup(workgroupIndex));
    if (!opened) return false;
    if (recordNumber != 0) opened->RewriteRequest(recordNumber, request);
    return true;
}

// Books a request addressed to one of the user's resources. Resource bookings are not built yet,
// so such a request stays unanswered as a conflict.
bool BookForResource(int /*workgroupIndex*/, WGREQUEST& /*request*/) { return false; }

}  // namespace

SHORT AcceptRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files) {
    if (!request) return 0;
    DeleteWorkgroupAppointment(0, &request->appointment);
    bool entered = PaddedName(request->appointment.Member()) == PaddedName(LoginNameText())
                       ? AddAppointmentWithInvitees(workgroupIndex, request) != 0
                       : BookForResource(workgroupIndex, *request);
    if (entered) {
        request->status = kStatusConfirmed;
    } else {
        request->accessLevel = kAccessReadOnly;
        request->status = kStatusSeen;
        QueueRequestDialog(IDD_REQUEST_CONFLICT, request);
    }
    if (!WriteRequestBack(workgroupIndex, *request, recordNumber, files)) return 0;
    return entered ? 1 : 0;
}

void RejectRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files) {
    if (!request) return;
    request->status = kStatusRejected;
    DeleteWorkgroupAppointment(0, &request->appointment);
    WriteRequestBack(workgroupIndex, *request, recordNumber, files);
}
