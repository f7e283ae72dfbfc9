/*
 * Writes the user's three access passwords into his member record, then copies the resulting
 * verifiers to the resources he owns. The record is changed in a copy, and the copy is saved
 * together with the record as it was read. A failure up to that save returns before any resource
 * is touched.
 */
#include "groupsched/module/preferences/save_member_access_passwords.h"

#include <vector>

#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_iterator.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/settings/workgroup_names.h"

namespace {

constexpr int kWorkgroup = 0;

// The resources whose owner is the user, all read before any is saved (the walk holds the member
// files meanwhile).
std::vector<WGMEMBER> OwnedResources(const std::string& owner) {
    // Holds copies of the records, so the list stays valid after the walk has ended.
    std::vector<WGMEMBER> owned;
    CWORKGROUPITERATOR walk(SitePathText().c_str());
    for (const WGMEMBER* member = walk.FIRSTMEMBER(); member; member = walk.NEXTMEMBER())
        if (member->IsResource() && member->Owner() == owner) owned.push_back(*member);
    return owned;
}

}  // namespace

BOOL SaveMemberAccessPasswords(const char* const passwords[3]) {
    WGMEMBER stored;
    if (!GetMemberForWorkgroup(kWorkgroup, nullptr, &stored)) return FALSE;
    WGMEMBER changed = stored;
    // The level doubles as the index into passwords, so the levels must run from 0 to 2 in the
    // array's order.
    for (int level = kViewOnlyLevel; level <= kFullAccessLevel; ++level)
        if (!SetMemberPassword(&changed, level, passwords[level])) return FALSE;
    if (!SaveMemberForWorkgroup(kWorkgroup, &changed, &stored, FALSE)) return FALSE;
    for (const WGMEMBER& resource : OwnedResources(LoginNameText())) {
        WGMEMBER protectedResource = resource;
        CopyAccessVerifiers(changed, &protectedResource);
        // A resource that cannot be saved neither stops the rest nor changes the result.
        SaveMemberForWorkgroup(kWorkgroup, &protectedResource, &resource, FALSE);
    }
    return TRUE;
}
