// The member's new-request flag, which tells his module's next network update that requests wait.
#pragma once

#include <string>

#include "groupsched/data/members/member_files.h"

// Finds the member by exact name in the open files and sets his flag to 1; false when there is no
// such member (no record is ever made for it).
bool RaiseNewRequestFlag(CWGMEMBERFILES& files, const std::string& member);
// The same with the workgroup's member files opened (with their lock) and closed.
bool RaiseNewRequestFlag(int workgroupIndex, const std::string& member);
