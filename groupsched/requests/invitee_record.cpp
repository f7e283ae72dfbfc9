#include "groupsched/requests/invitee_record.h"

#include "groupsched/requests/same_request.h"

bool ReadInviteeRecord(const CREQUESTFILES& files, const SInvitee& invitee, const WGREQUEST& request,
                       WGREQUEST* record) {
    if (!invitee.IsMember() || invitee.member.recordNumber == 0) return false;
    WGREQUEST stored;
    if (!files.ReadRequest(invitee.member.recordNumber, &stored)) return false;
    if (!SameRequest(stored, request) || !SameInvitee(stored, invitee)) return false;
    *record = stored;
    return true;
}
