// SWGMEMBERLISTRECORD, one record of WGMEMLST.FIL: a workgroup's own record (member part 31
// blanks) or the assignment of a member to it.
#pragma once

#include <cstddef>

#include "win/windows.h"

// The member part of a workgroup's own record.
inline constexpr const char* kWorkgroupOwnMember = "                               ";

#pragma pack(push, 1)

struct SWGMEMBERLISTRECORD {
    LONG state;
    char workgroup[32];
    char member[32];

    SWGMEMBERLISTRECORD();
    SWGMEMBERLISTRECORD(const char* workgroup, const char* member);
};

#pragma pack(pop)

static_assert(sizeof(SWGMEMBERLISTRECORD) == 68);
static_assert(offsetof(SWGMEMBERLISTRECORD, workgroup) == 4 && offsetof(SWGMEMBERLISTRECORD, member) == 36);
