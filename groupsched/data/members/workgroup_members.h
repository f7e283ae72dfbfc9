// Reading, saving, deleting and walking the site's members. Every function opens the member
// files with lock byte 0 and closes them before it returns.
#pragma once

#include "groupsched/data/records/wg_member.h"
#include "win/windows.h"

extern "C" {

// 1 when a member of that name exists; its record into out when given.
BOOL GETWORKGROUPMEMBER(const char* sitePath, const char* name, WGMEMBER* out);
// The same on the site path; a null name means the log-in name. 0 without a site path.
BOOL GetMemberForWorkgroup(int workgroupIndex, const char* name, WGMEMBER* out);
// Adds the member (0), or replaces the one found under the looked-up name, the old member's when
// given (1, also when the replace was declined or refused). A new name that another member holds
// is refused (1, nothing written): names stay unique. 0 as well when the files do not open.
BOOL SAVEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER* member, const WGMEMBER* oldMember, BOOL confirm);
BOOL SaveMemberForWorkgroup(int workgroupIndex, const WGMEMBER* member, const WGMEMBER* oldMember, BOOL confirm);
// Deletes the member, his appointments of every day first; 1 when deleted.
BOOL DELETEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER* member, BOOL confirm, HWND owner);
// The member after the one named in *member (the first for an empty name); 1 when one was read.
BOOL ENUMWORKGROUPMEMBERS(int workgroupIndex, WGMEMBER* member, BOOL useSite);

// CREWDESK's names for the same operations.
BOOL CREWDESKGETWORKGROUPMEMBER(const char* sitePath, const char* name, WGMEMBER* out);
BOOL CREWDESKSAVEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER* member, const WGMEMBER* oldMember,
                                 BOOL confirm);

}  // extern "C"

BOOL CREWDESKDELETEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER& member, BOOL confirm, HWND owner);
