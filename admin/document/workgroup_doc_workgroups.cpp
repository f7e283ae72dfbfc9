// The document's workgroup operations, each under the membership lock (byte 5).
#include <algorithm>
#include <string>
#include <vector>

#include "admin/document/admin_names.h"
#include "groupsched/data/workgroups/workgroup_name_walk.h"
#include "admin/document/workgroup_doc.h"
#include "groupsched/data/members/workgroup_members.h"

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

int CWorkgroupDoc::AddWorkgroup(const char* name) {
    if (!name) return kNameRefused;
    if (!SiteReachable()) return UnreachableResult();
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    if (!list.IsOk()) return kSiteFilesFailed;
    std::vector<std::string> workgroups = WorkgroupNames(list);
    if (static_cast<int>(workgroups.size()) >= kMaxWorkgroups) return kTableFull;
    if (IsBlankName(name)) return kNameBlank;
    if (!IsStorableName(name)) return kNameRefused;
    if (Listed(workgroups, name)) return kNameInUse;
    if (list.ADDWORKGROUPNAME(name)) return kNameDone;
    return list.DOESWORKGROUPEXIST(name) ? kNameInUse : kSiteFilesFailed;
}

int CWorkgroupDoc::RenameWorkgroup(const char* oldName, const char* newName) {
    if (!oldName || !newName) return kNameRefused;
    if (!SiteReachable()) return UnreachableResult();
    if (IsBlankName(newName)) return kNameBlank;
    if (!IsStorableName(newName)) return kNameRefused;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    if (!list.IsOk()) return kSiteFilesFailed;
    // The same name is nothing to change (the membership file would refuse it).
    if (std::string(oldName) == newName) return list.DOESWORKGROUPEXIST(oldName) ? kNameDone : kNameRefused;
    if (Listed(WorkgroupNames(list), newName)) return kNameInUse;
    return list.CHANGEWORKGROUPNAME(oldName, newName) ? kNameDone : kNameRefused;
}

BOOL CWorkgroupDoc::DeleteWorkgroup(const char* name) {
    if (!name || !SiteReachable()) return FALSE;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    return list.DELETEWORKGROUPNAME(name) ? TRUE : FALSE;
}

void CWorkgroupDoc::GetWorkgroupNames(CPtrArray* names) {
    if (!names || !SiteReachable()) return;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    for (const std::string& name : WorkgroupNames(list)) AppendWorkgroupName(*names, name);
}

BOOL CWorkgroupDoc::IsWorkgroupTableFull() {
    if (!SiteReachable()) return FALSE;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    return static_cast<int>(WorkgroupNames(list).size()) >= kMaxWorkgroups;
}

BOOL CWorkgroupDoc::IsWorkgroupNameFree(const char* name) {
    if (!name || !SiteReachable()) return FALSE;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    return !Listed(WorkgroupNames(list), name);
}

BOOL CWorkgroupDoc::AssignMember(const char* member, const char* workgroup) {
    if (!member || !workgroup || !SiteReachable()) return FALSE;
    // An assignment of a name that is no member would wait for whoever takes the name later.
    if (!CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, member, nullptr)) return FALSE;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    return list.ASSIGNMEMBERTOWORKGROUP(member, workgroup) ? TRUE : FALSE;
}

BOOL CWorkgroupDoc::UnassignMember(const char* member, const char* workgroup) {
    if (!member || !workgroup || !SiteReachable()) return FALSE;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    return list.UNASSIGNMEMBERFROMWORKGROUP(member, workgroup) ? TRUE : FALSE;
}
