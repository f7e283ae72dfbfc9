#include "groupsched/requests/request_answers.h"

#include <memory>
#include <string>

#include "groupsched/data/appointments/resource_bookings.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/owned_resource_iterator.h"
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

// The request cannot be entered: the user answers it himself from now on.
void MarkConflict(WGREQUEST& request) {
    request.accessLevel = kAccessReadOnly;
    request.status = kStatusSeen;
    QueueRequestDialog(IDD_REQUEST_CONFLICT, &request);
}

// A request addressed to one of the user's resources: booked, or a booked one's booking moved;
// the serial number becomes the request's host id.
bool EnterForResource(WGREQUEST& request) {
    DeleteWorkgroupAppointment(0, &request.appointment);
    const std::string resource = request.appointment.Member();
    WGRESOURCEAPPT booking(resource.c_str(), request.appointment);
    booking.appointment.requested = 0;
    const bool move = request.action == kActionChange && request.appointment.hostId != 0;
    const bool entered = OwnsResource(resource) &&
                         (move ? UpdateResourceAppointment(&booking) : AddResourceAppointment(&booking)) != 0;
    if (!entered) {
        MarkConflict(request);
        return false;
    }
    request.appointment.hostId = booking.appointment.hostId;
    request.status = kStatusConfirmed;
    return true;
}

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
    if (AddAppointmentWithInvitees(workgroupIndex, &request) == 0) {
        MarkConflict(request);
        return false;
    }
    request.status = kStatusConfirmed;
    RememberAppliedRequest(request.appointment.hostId, request.appointment.requestNumber, FieldText(request.maker));
    return true;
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
    bool entered = false;
    if (!SameKeyedName(request->appointment.Member(), LoginNameText()))
        entered = EnterForResource(*request);
    else if (request->action == kActionChange && EntersAppliedAppointment(*request))
        entered = EnterChange(workgroupIndex, *request);
    else
        entered = EnterNew(workgroupIndex, *request);
    if (!WriteRequestBack(workgroupIndex, *request, recordNumber, files)) return 0;
    return entered ? 1 : 0;
}

void RejectRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files) {
    if (!request) return;
    request->status = kStatusRejected;
    // A withdrawal kept leaves the appointment published as it is.
    if (request->action != kActionDelete) DeleteWorkgroupAppointment(0, &request->appointment);
    if (request->action == kActionChange && SameKeyedName(request->appointment.Member(), LoginNameText()))
        RepublishApplied(*request);
    WriteRequestBack(workgroupIndex, *request, recordNumber, files);
}

int AnswerTemplateFor(const WGREQUEST& request) {
    return request.action == kActionDelete ? IDD_REQUEST_WITHDRAWN : IDD_REQUEST_CONFIRM;
}
