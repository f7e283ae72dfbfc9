/*
 * Decides whether two records mean the same request or the same invitee. The request number is the
 * base of the request tests, and the stricter ones add the slot and description or the maker.
 */
#include "groupsched/requests/same_request.h"

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"

bool SameRequest(const WGREQUEST& a, const WGREQUEST& b) { return SameRequest(a, b.appointment); }

bool SameRequest(const WGREQUEST& request, const WGAPPOINTMENT& appointment) {
    // The number alone decides: records with different dates or invitees still match.
    return request.appointment.requestNumber == appointment.requestNumber;
}

// The length is not compared, so a request that only grew from 4 slots to 8 still matches.
bool SameRequestAndSlot(const WGREQUEST& a, const WGREQUEST& b) {
    return SameRequest(a, b) && a.appointment.date == b.appointment.date &&
           a.appointment.startSlot == b.appointment.startSlot &&
           FieldText(a.appointment.description) == FieldText(b.appointment.description);
}

bool SameRequestAndMaker(const AppliedRequest& applied, const WGREQUEST& request) {
    return applied.requestNumber == request.appointment.requestNumber && applied.maker == FieldText(request.maker);
}

bool SameInvitee(const WGREQUEST& a, const WGREQUEST& b) { return a.appointment.Member() == b.appointment.Member(); }

bool SameInvitee(const WGREQUEST& record, const SInvitee& invitee) {
    return record.appointment.Member() == FieldText(invitee.name);
}

// Compares the names in the form used for index keys, so names that give the same key count as the
// same.
bool SameKeyedName(const std::string& a, const std::string& b) { return PaddedName(a) == PaddedName(b); }
