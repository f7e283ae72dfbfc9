#include "groupsched/requests/send_request.h"

#include <memory>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/connect_state.h"
#include "groupsched/requests/invitee_record.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/store_request.h"

namespace {

enum class OldRecord { Read, None, FilesClosed };

// The invitee's own record of the request, when his remembered record number still names it.
OldRecord ReadOldRecord(const SInvitee& invitee, const WGREQUEST& request, WGREQUEST* old) {
    if (invitee.member.recordNumber == 0) return OldRecord::None;
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(invitee.member.workgroupIndex));
    if (!files) return OldRecord::FilesClosed;
    return ReadInviteeRecord(*files, invitee, request, old) ? OldRecord::Read : OldRecord::None;
}

// The access level the user connected to the member's schedule with.
SHORT ConnectedAccessLevel(const SInvitee& invitee) {
    int first = 0;
    int second = 0;
    ReadConnectState(invitee.member.workgroupIndex, FieldText(invitee.name).c_str(), &first, &second);
    return static_cast<SHORT>(second);
}

}  // namespace

SHORT DeliverRequestToMember(SInvitee* invitee, HGLOBAL list, LONG listLength, CRequestDraft* draft) {
    if (!invitee || !invitee->IsMember() || !draft || !draft->Request()) return 0;
    WGREQUEST& request = *draft->Request();
    const int workgroup = invitee->member.workgroupIndex;
    SetField(request.appointment.member, FieldText(invitee->name).c_str());
    request.attendance = invitee->attendance;
    request.appointment.kind = kGroupAppointmentKind;

    WGREQUEST old;
    const OldRecord found = ReadOldRecord(*invitee, request, &old);
    SHORT result = 0;
    if (found == OldRecord::Read) {
        request.accessLevel = old.accessLevel;
        request.appointment.hostId = old.appointment.hostId;
        result = ReplaceRequest(workgroup, &old, &request, draft->Notes(), draft->NotesLength(), list, listLength, 1);
    } else if (found == OldRecord::None) {
        request.accessLevel = ConnectedAccessLevel(*invitee);
        request.appointment.hostId = 0;
        result = StoreRequest(workgroup, &request, draft->Notes(), draft->NotesLength(), list, listLength, 1);
    }
    if (found == OldRecord::Read) DeleteWorkgroupAppointment(workgroup, &old.appointment);
    request.appointment.requested = 1;
    SaveWorkgroupAppointment(workgroup, &request.appointment);
    return result;
}
