/*
 * Decides by looking up the maker first and the user's applied record second; a failed lookup in
 * either step refuses the request.
 */
#include "groupsched/requests/request_origin.h"

#include <string>

#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/same_request.h"

bool MayActOnChangeOrDeletion(const WGREQUEST& request) {
    const std::string maker = FieldText(request.maker);
    WGMEMBER member;
    // The lookup fills in the member, so it has to succeed before IsResource is asked.
    if (maker.empty() || !GetMemberForWorkgroup(0, maker.c_str(), &member) || member.IsResource()) return false;
    if (request.appointment.hostId == 0) return true;  // never applied: it can only touch the inbox
    auto applied = AppliedRequestOf(request.appointment.hostId);
    return applied && SameRequestAndMaker(*applied, request);
}
