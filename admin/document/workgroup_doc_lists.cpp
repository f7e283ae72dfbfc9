// The document's member lists and counts, each read in one walk of the member files.
#include <algorithm>
#include <string>
#include <vector>

#include "admin/document/site_members.h"
#include "admin/document/workgroup_doc.h"
#include "groupsched/data/workgroups/member_list.h"

void CWorkgroupDoc::AppendMembers(CPtrArray* items, const char* workgroup, Selection selection) {
    if (!items || !workgroup || !SiteReachable()) return;
    std::vector<SiteMember> members = ReadSiteMembers(m_siteDirectory);
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    for (const SiteMember& member : members) {
        // A membership file that did not open answers 0: every member counts as unassigned.
        bool assigned = selection != Selection::Every && list.ISMEMBERASSIGNED(member.name.c_str(), workgroup);
        if (assigned == (selection == Selection::Assigned)) AppendMemberItem(*items, member.name, member.type);
    }
}

void CWorkgroupDoc::GetAssignedMembers(CPtrArray* items, const char* workgroup) {
    AppendMembers(items, workgroup, Selection::Assigned);
}

void CWorkgroupDoc::GetUnassignedMembers(CPtrArray* items, const char* workgroup, int all) {
    AppendMembers(items, workgroup, all ? Selection::Every : Selection::Unassigned);
}

void CWorkgroupDoc::GetUsers(CPtrArray* items) {
    if (!items || !SiteReachable()) return;
    for (const SiteMember& member : ReadSiteMembers(m_siteDirectory)) {
        if (member.type == kMemberUser) AppendMemberItem(*items, member.name, member.type);
    }
}

int CWorkgroupDoc::CountUsers() {
    if (!SiteReachable()) return 0;
    std::vector<SiteMember> members = ReadSiteMembers(m_siteDirectory);
    return static_cast<int>(
        std::count_if(members.begin(), members.end(), [](const SiteMember& m) { return m.type == kMemberUser; }));
}

BOOL CWorkgroupDoc::GetOwnedResources(const WGMEMBER* user, CPtrArray* items) {
    if (!user || !items || user->IsResource() || !SiteReachable()) return FALSE;
    std::string owner = user->Name();
    for (const SiteMember& member : ReadSiteMembers(m_siteDirectory)) {
        if (member.type == kMemberResource && member.owner == owner) AppendMemberItem(*items, member.name, member.type);
    }
    return TRUE;
}

BOOL CWorkgroupDoc::IsMemberTableFull() {
    return SiteReachable() && static_cast<int>(ReadSiteMembers(m_siteDirectory).size()) >= kMaxMembers;
}

BOOL CWorkgroupDoc::IsMemberNameFree(const char* name) {
    if (!name || !SiteReachable()) return FALSE;
    std::vector<SiteMember> members = ReadSiteMembers(m_siteDirectory);
    return std::none_of(members.begin(), members.end(), [&](const SiteMember& m) { return m.name == name; });
}
