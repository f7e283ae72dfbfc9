#include "groupsched/data/records/member_list_record.h"

#include <cstring>

#include "groupsched/data/records/fixed_text.h"

SWGMEMBERLISTRECORD::SWGMEMBERLISTRECORD() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

SWGMEMBERLISTRECORD::SWGMEMBERLISTRECORD(const char* workgroupName, const char* memberName)
    : SWGMEMBERLISTRECORD() {
    SetField(workgroup, workgroupName, 31);
    SetField(member, memberName, 31);
}
