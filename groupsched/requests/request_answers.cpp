#include "groupsched/requests/request_answers.h"

#include <memory>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/add_appointment_with_invitees.h"
#include "groupsched/requests/applied_appointment.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/same_request.h"

namespace {

// The caller's files, or files of the workgroup opened for the purpose (null when they do not
// open; the holder then stays empty).
CREQUESTFILES* FilesFor(int workgroupIndex, CREQUESTFILES* files, std::unique_ptr<CREQUESTFILES>& opened) {
    if (files) return files;
    opened.reset(OpenRequestFilesForWorkgroup(workgroupIndex));
    return opened.get();
}

// Rewrites the record at its number; false when the files do not open.
bool WriteRequestBack(int workgroupIndex, const WGREQUEST& request, LONG recordNumber, CREQUESTFILES* files) {
    std::unique_ptr<CREQUESTFILES> opened;
    CREQUESTFILES* target = FilesFor(workgroupIndex, files, opened);
    if (!target) return false;
    if (recordNumber != 0) target->RewriteRequest(recordNumber, request);
    return true;
}

// Books a request addressed to one of the user's resources. Resource bookings are not built yet,
// so such a request stays unanswered as a conflict.
bool BookForResource(int /*workgroupIndex*/, WGREQUEST& /*request*/) { return false; }

bool EntersAppliedAppointment(const WGREQUEST& request) {
    TAGAPPOINTSTRUCT applied;
    return ReadHostGroupAppointment(request.appointment.hostId, &applied);
}

// A withdrawal confirmed: the appointment and the record go.
SHORT RemoveWithdrawn(int workgroupIndex, const WGREQUEST& request, LONG recordNumber, CREQUESTFILES* files) {
    RemoveAppliedAppointment(request);
    std::unique_ptr<CREQUESTFILES> opened;
    CREQUESTFILES* target = FilesFor(workgroupIndex, files, opened);
    if (!target) return 0;
    if (recordNumber != 0) target->DeleteRequest(recordNumber, request);
    DeleteRequestMemos(workgroupIndex, request);
    return 1;
}

// A change of an appointment entered before, confirmed: the appointment is rewritten.
bool EnterChange(int workgroupIndex, WGREQUEST& request) {
    if (!RewriteAppliedAppointment(workgroupIndex, request)) return false;
    request.status = kStatusConfirmed;
    return true;
}

bool EnterNew(int workgroupIndex, WGREQUEST& request) {
    DeleteWorkgroupAppointment(0, &request.appointment);
    bool entered = SameKeyedName(request.appointment.Member(), LoginNameText())
                       ? AddAppointmentWithInvitees(workgroupIndex, &request) != 0
                       : BookForResource(workgroupIndex, request);
    if (entered) {
        request.status = kStatusConfirmed;
        RememberAppliedRequest(request.appointment.hostId, request.appointment.requestNumber, FieldText(request.maker));
    } else {
        request.accessLevel = kAccessReadOnly;
        request.status = kStatusSeen;
        QueueRequestDialog(IDD_REQUEST_CONFLICT, &request);
    }
    return entered;
}

// A change rejected leaves the appointment as it was; the maker took its site entry away with the
// change, so it is published again as it stands.
void RepublishApplied(const WGREQUEST& request) {
    TAGAPPOINTSTRUCT host;
    if (!ReadHostGroupAppointment(request.appointment.hostId, &host)) return;
    WGAPPOINTMENT entry(host, request.appointment.Member().c_str());
    entry.requestNumber = request.appointment.requestNumber;
    DeleteWorkgroupAppointment(0, &entry);
    SaveWorkgroupAppointment(0, &entry);
}

}  // namespace

SHORT AcceptRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files) {
    if (!request) return 0;
    if (request->action == kActionDelete) return RemoveWithdrawn(workgroupIndex, *request, recordNumber, files);
    const bool entered = request->action == kActionChange && EntersAppliedAppointment(*request)
                             ? EnterChange(workgroupIndex, *request)
                             : EnterNew(workgroupIndex, *request);
    if (!WriteRequestBack(workgroupIndex, *request, recordNumber, files)) return 0;
    return entered ? 1 : 0;
}

void RejectRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files) {
    if (!request) return;
    request->status = kStatusRejected;
    // A withdrawal kept leaves the appointment published as it is.
    if (request->action != kActionDelete) DeleteWorkgroupAppointment(0, &request->appointment);
    if (request->action == kActionChange) RepublishApplied(*request);
    WriteRequestBack(workgroupIndex, *request, recordNumber, files);
}

int AnswerTemplateFor(const WGREQUEST& request) {
    return request.action == kActionDelete ? IDD_REQUEST_WITHDRAWN : IDD_REQUEST_CONFIRM;
}
