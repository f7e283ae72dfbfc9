#include "groupsched/requests/invitee_record.h"

#include "groupsched/data/records/fixed_text.h"

bool ReadInviteeRecord(const CREQUESTFILES& files, const SInvitee& invitee, LONG requestNumber, WGREQUEST* record) {
    if (!invitee.IsMember() || invitee.member.recordNumber == 0) return false;
    WGREQUEST stored;
    if (!files.ReadRequest(invitee.member.recordNumber, &stored)) return false;
    if (stored.appointment.requestNumber != requestNumber || stored.appointment.Member() != FieldText(invitee.name)) {
        return false;
    }
    *record = stored;
    return true;
}
