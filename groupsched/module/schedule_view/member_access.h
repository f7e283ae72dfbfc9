// Which access a typed password gives to a member's schedule: the member record's three access
// passwords, compared without regard to case, from the highest level down.
#pragma once

#include "groupsched/data/records/wg_member.h"
#include "win/windows.h"

struct MemberAccess {
    bool connected;       // false: no connection at all
    SHORT accessLevel;    // 0 view-only, 1 read-only, 2 full access
    const char* message;  // the box to show the user first, or null
};

// True when the member has any of the three access passwords; without one every user connects
// with full access and is not asked.
bool NeedsAccessPassword(const WGMEMBER& member);
// Full access or read-only for their passwords; view-only for the view-only password (also an
// empty text when the member has none); a wrong text is refused when there is a view-only
// password, else it gives view-only access with a word to the user.
MemberAccess AccessForPassword(const WGMEMBER& member, const char* typed);
