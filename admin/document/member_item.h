// The entries that the document's list operations hand out: one heap block per member
// (SMemberItem) or per workgroup name (32 bytes), appended to the caller's pointer array.
#pragma once

#include <string>

#include "afx/collections.h"
#include "win/windows.h"

#pragma pack(push, 1)
struct SMemberItem {
    char name[32];  // the user name of a user, the resource name of a resource
    SHORT type;     // kMemberUser or kMemberResource
};
#pragma pack(pop)
static_assert(sizeof(SMemberItem) == 34);

// Appends a new entry for the member.
void AppendMemberItem(CPtrArray& items, const std::string& name, SHORT type);
// Appends a new 32-byte copy of the name.
void AppendWorkgroupName(CPtrArray& names, const std::string& name);
// Frees every entry of the array and empties it.
void FreeMemberItems(CPtrArray& items);
void FreeWorkgroupNames(CPtrArray& names);
