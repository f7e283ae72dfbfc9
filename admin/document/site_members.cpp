#include "admin/document/site_members.h"

#include "groupsched/data/members/member_files.h"
#include "groupsched/data/members/workgroup_iterator.h"

std::vector<SiteMember> ReadSiteMembers(const std::string& sitePath) {
    std::vector<SiteMember> members;
    CWORKGROUPITERATOR walk(sitePath.c_str());
    for (const WGMEMBER* member = walk.FIRSTMEMBER(); member; member = walk.NEXTMEMBER()) {
        members.push_back({member->Name(), member->type, member->Owner()});
    }
    return members;
}

bool MemberFilesOpen(const std::string& sitePath) {
    CWGMEMBERFILES* files = OPENMEMBERFILES(sitePath.c_str(), TRUE);
    bool open = files != nullptr;
    CLOSEMEMBERFILES(files);
    return open;
}
