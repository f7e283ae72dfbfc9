// Members built for the tests: users and resources with the fields the site keys read.
#pragma once

#include <cstring>

#include "groupsched/data/workgroup.h"

namespace testsupport {

inline WGMEMBER User(const char* name, const char* address = "") {
    return WGMEMBER(address, name, "", "", "", kMemberUser);
}

inline WGMEMBER Resource(const char* name, const char* owner, const char* resourceType = "Room") {
    WGMEMBER member("", owner, "", "", "", kMemberResource);
    member.SetName(name);
    std::strcpy(member.resource.resourceType, resourceType);
    return member;
}

// Saves the member without an old one and without asking.
inline BOOL SaveMember(const char* sitePath, const WGMEMBER& member) {
    return SAVEWORKGROUPMEMBER(sitePath, &member, nullptr, FALSE);
}

}  // namespace testsupport
