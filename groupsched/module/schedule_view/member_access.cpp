/*
 * Decides which access a typed password gives to a member's schedule, trying full access first,
 * then read-only, then view-only. A level without a password is never matched, so an empty entry
 * does not win full or read-only access where none is set. What is left falls to the view-only
 * rules, which may still grant access without a match.
 */
#include "groupsched/module/schedule_view/member_access.h"

#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/data/records/wg_request.h"

bool NeedsAccessPassword(const WGMEMBER& member) {
    for (int level : {kViewOnlyLevel, kReadOnlyLevel, kFullAccessLevel})
        if (MemberHasPassword(&member, level)) return true;
    return false;
}

MemberAccess AccessForPassword(const WGMEMBER& member, const char* typed) {
    auto matches = [&member, typed](int level) {
        return MemberHasPassword(&member, level) && VerifyMemberPassword(&member, level, typed);
    };
    if (matches(kFullAccessLevel)) return {true, kAccessFull, nullptr};
    if (matches(kReadOnlyLevel)) return {true, kAccessReadOnly, nullptr};
    const bool hasViewOnly = MemberHasPassword(&member, kViewOnlyLevel) != FALSE;
    if (hasViewOnly ? matches(kViewOnlyLevel) : typed[0] == '\0') return {true, kAccessViewOnly, nullptr};
    // A typed "x" that matches nothing is refused when a view-only password is set; without one it
    // still gives view-only access, with a notice.
    if (hasViewOnly) return {false, kAccessViewOnly, teamcal::kPasswordRefusedString.text};
    return {true, kAccessViewOnly, teamcal::kViewOnlyGivenString.text};
}
