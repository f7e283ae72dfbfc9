// The workgroup names of an open membership file, walked into a list.
#pragma once

#include <string>
#include <vector>

#include "groupsched/data/workgroups/member_list.h"

// The workgroups of the member (every workgroup of the site for null), in the index's order.
std::vector<std::string> WorkgroupNames(CWGMEMBERLIST& list, const char* member = nullptr);
