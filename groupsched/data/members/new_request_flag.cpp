/*
 * Sets the flag by reading the whole record, changing one field and rewriting it in place, so the
 * other fields keep their stored values and the keys, which do not depend on it, stay untouched.
 */
#include "groupsched/data/members/new_request_flag.h"

#include <memory>

#include "host/access.h"

bool RaiseNewRequestFlag(CWGMEMBERFILES& files, const std::string& member) {
    LONG recordNumber = files.FindMember(member);
    WGMEMBER stored;
    if (recordNumber == 0 || !files.ReadMember(recordNumber, &stored)) return false;
    stored.newRequests = 1;
    return access_rewrite_record(files.Members()->DataHandle(), recordNumber, &stored) == ACCESS_OK;
}

bool RaiseNewRequestFlag(int workgroupIndex, const std::string& member) {
    std::unique_ptr<CWGMEMBERFILES> files(OpenMemberFilesForWorkgroup(workgroupIndex, TRUE));
    return files && RaiseNewRequestFlag(*files, member);
}
