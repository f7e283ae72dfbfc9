#include "groupsched/requests/send_request.h"

#include <memory>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/member_files.h"
#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/requests/invitee_record.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_tag.h"

namespace {

enum class Cancel { Done, Skipped, Stop };

Cancel CancelInvitee(const SInvitee& invitee, const WGREQUEST& request) {
    // A remote invitee and one never sent have no record in the site.
    if (!invitee.IsMember() || invitee.member.recordNumber == 0) return Cancel::Skipped;
    const int workgroup = invitee.member.workgroupIndex;
    std::unique_ptr<CREQUESTFILES> requests(OpenRequestFilesForWorkgroup(workgroup));
    if (!requests) return Cancel::Stop;
    std::unique_ptr<CWGMEMBERFILES> members(OpenMemberFilesForWorkgroup(workgroup, TRUE));
    if (!members) return Cancel::Stop;
    WGREQUEST record;
    if (!ReadInviteeRecord(*requests, invitee, request, &record)) return Cancel::Skipped;
    record.action = kActionDelete;
    record.status = kStatusNew;
    TagRequestForInvitee(record);  // the action is signed
    requests->RewriteRequest(invitee.member.recordNumber, record);
    requests.reset();
    DeleteWorkgroupAppointment(workgroup, &record.appointment);
    RaiseNewRequestFlag(*members, FieldText(invitee.name));
    return Cancel::Done;
}

}  // namespace

void CancelRemovedInvitees(CRequestDraft* draft) {
    if (!draft || !draft->Request()) return;
    const CPtrArray& removed = *draft->RemovedInvitees();
    for (int index = removed.GetUpperBound(); index >= 0; --index) {
        if (CancelInvitee(*CRequestDraft::InviteeAt(removed, index), *draft->Request()) == Cancel::Stop) return;
    }
}
