/*
 * Fills a list box with a workgroup's members: the index gives the site path and name, and the
 * name then drives a first/next walk through the site's membership list.
 */
#include "groupsched/module/group_appointment/workgroup_member_names.h"

#include "afx/cmdtarget.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/workgroups/member_list.h"

namespace {

constexpr int kNameBufferSize = 64;

}  // namespace

bool FillWorkgroupMemberNames(CListBox& members, int workgroup) {
    CWaitCursor wait;
    members.ResetContent();
    char sitePath[kSitePathSize] = {};
    char name[kNameBufferSize] = {};
    GetWorkgroupSetting(workgroup, sitePath, sizeof sitePath, name, sizeof name);
    CWGMEMBERLIST list(sitePath, TRUE);
    char member[kNameBufferSize] = {};
    // The same list object must serve both calls, and each hit overwrites member, so the name is
    // added before the next call.
    for (BOOL found = list.GETFIRSTWORKGROUPMEMBERNAME(name, member); found;
         found = list.GETNEXTWORKGROUPMEMBERNAME(name, member)) {
        members.AddString(member);
    }
    return members.GetCount() > 0;
}
