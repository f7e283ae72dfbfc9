// A temporary site with CREWDESK's document open on it, and the checks the document tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/document/workgroup_doc.h"
#include "child_process.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/workgroup.h"
#include "member_samples.h"
#include "site_directory.h"

namespace testsupport {

using Names = std::vector<std::string>;

// The names of a workgroup-name array, which is freed.
inline Names TakeWorkgroupNames(CPtrArray& names) {
    Names texts;
    for (int i = 0; i < names.GetSize(); ++i) texts.emplace_back(static_cast<const char*>(names[i]));
    FreeWorkgroupNames(names);
    return texts;
}

// "name/type" of each entry of a member array, which is freed.
inline Names TakeMemberItems(CPtrArray& items) {
    Names texts;
    for (int i = 0; i < items.GetSize(); ++i) {
        const auto* item = static_cast<const SMemberItem*>(items[i]);
        texts.push_back(std::string(item->name) + "/" + std::to_string(item->type));
    }
    FreeMemberItems(items);
    return texts;
}

inline constexpr char kBusyLoginText[] =
    "The login operation could not be completed because the workgroup files are currently in use.";

// Another process: true when it gets the site's lock (one attempt, no box).
inline bool OtherProcessGetsSiteLock(const std::string& site) {
    return WaitForChild(RunChild([&] {
               if (!BEGINSITELOCK(FALSE, FALSE, nullptr, site.c_str())) return 0;
               ENDSITELOCK();
               return 1;
           })) == 1;
}

class AdminSite : public testing::Test {
protected:
    void SetUp() override {
        site_.MakeSite();
        ASSERT_EQ(doc_.OpenWorkgroup(Site(), 0), kOpened);
    }

    const char* Site() const { return site_.Site().c_str(); }

    Names Workgroups() {
        CPtrArray names;
        doc_.GetWorkgroupNames(&names);
        return TakeWorkgroupNames(names);
    }
    Names Assigned(const char* workgroup) {
        CPtrArray items;
        doc_.GetAssignedMembers(&items, workgroup);
        return TakeMemberItems(items);
    }
    Names Unassigned(const char* workgroup, int all = 0) {
        CPtrArray items;
        doc_.GetUnassignedMembers(&items, workgroup, all);
        return TakeMemberItems(items);
    }
    // The workgroups the membership file gives the member, read by the data library itself.
    Names WorkgroupsOf(const char* member) {
        Names names;
        CWGMEMBERLIST list(Site(), TRUE);
        char name[32];
        for (BOOL found = list.GETFIRSTWORKGROUPNAME(name, member); found;
             found = list.GETNEXTWORKGROUPNAME(name, member)) {
            names.emplace_back(name);
        }
        return names;
    }
    void AddUsers(const Names& names) {
        for (const std::string& name : names) {
            WGMEMBER user = User(name.c_str());
            ASSERT_EQ(doc_.AddUser(&user), kNameDone) << name;
        }
    }
    void AddWorkgroups(const Names& names) {
        for (const std::string& name : names) ASSERT_EQ(doc_.AddWorkgroup(name.c_str()), kNameDone) << name;
    }
    void Assign(const char* member, const Names& workgroups) {
        for (const std::string& workgroup : workgroups) {
            ASSERT_TRUE(doc_.AssignMember(member, workgroup.c_str())) << member << " to " << workgroup;
        }
    }

    SiteDirectory site_;
    CWorkgroupDoc doc_;
};

}  // namespace testsupport
