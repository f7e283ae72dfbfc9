/*
 * Collects names by handing the same buffer back to the next call, which searches from the name in
 * it.
 */
#include "groupsched/data/workgroups/workgroup_name_walk.h"

std::vector<std::string> WorkgroupNames(CWGMEMBERLIST& list, const char* member) {
    std::vector<std::string> names;
    char name[32];
    for (BOOL found = list.GETFIRSTWORKGROUPNAME(name, member); found;
         found = list.GETNEXTWORKGROUPNAME(name, member)) {
        names.emplace_back(name);
    }
    return names;
}
