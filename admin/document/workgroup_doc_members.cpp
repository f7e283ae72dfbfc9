// The document's member operations: adding, changing and deleting users and resources.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "admin/document/admin_names.h"
#include "admin/document/site_members.h"
#include "groupsched/data/workgroups/workgroup_name_walk.h"
#include "admin/document/workgroup_doc.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/workgroups/member_list.h"

namespace {

bool Listed(const std::vector<SiteMember>& members, const std::string& name) {
    return std::any_of(members.begin(), members.end(), [&](const SiteMember& m) { return m.name == name; });
}

// The fields the administrator edits: everything but the state, the flag and the passwords.
bool SameDetails(const WGMEMBER& a, const WGMEMBER& b) {
    const auto* left = reinterpret_cast<const BYTE*>(&a);
    const auto* right = reinterpret_cast<const BYTE*>(&b);
    std::size_t detailsEnd = a.IsResource() ? offsetof(WGMEMBER, resource.reserved) : offsetof(WGMEMBER, user.reserved);
    return a.type == b.type &&
           std::memcmp(left + offsetof(WGMEMBER, userName), right + offsetof(WGMEMBER, userName),
                       offsetof(WGMEMBER, reserved294) - offsetof(WGMEMBER, userName)) == 0 &&
           std::memcmp(left + offsetof(WGMEMBER, user.title), right + offsetof(WGMEMBER, user.title),
                       detailsEnd - offsetof(WGMEMBER, user.title)) == 0;
}

// A resource needs an owner who is a user of the site: his module books it.
bool HasOwningUser(const WGMEMBER& record, const std::vector<SiteMember>& members) {
    if (!record.IsResource()) return true;
    std::string owner = record.Owner();
    return std::any_of(members.begin(), members.end(),
                       [&](const SiteMember& m) { return m.type == kMemberUser && m.name == owner; });
}

bool ValidType(SHORT type) { return type == kMemberUser || type == kMemberResource; }

// Gives back the assignments taken from the member, for an operation that could not finish.
void Reassign(CWGMEMBERLIST& list, const char* member, const std::vector<std::string>& workgroups) {
    for (const std::string& workgroup : workgroups) list.ASSIGNMEMBERTOWORKGROUP(member, workgroup.c_str());
}

}  // namespace

int CWorkgroupDoc::AddUser(const WGMEMBER* record) { return AddMemberOfType(record, kMemberUser); }

int CWorkgroupDoc::AddResource(const WGMEMBER* record) { return AddMemberOfType(record, kMemberResource); }

int CWorkgroupDoc::AddMemberOfType(const WGMEMBER* record, SHORT type) {
    if (!record || record->type != type) return kNameRefused;
    if (!SiteReachable()) return UnreachableResult();
    if (!MemberFilesOpen(m_siteDirectory)) return kSiteFilesFailed;
    std::vector<SiteMember> members = ReadSiteMembers(m_siteDirectory);
    if (static_cast<int>(members.size()) >= kMaxMembers) return kTableFull;
    std::string name = record->Name();
    if (IsBlankName(name)) return kNameBlank;
    if (!IsStorableName(name)) return kNameRefused;
    if (Listed(members, name)) return kNameInUse;
    if (!HasOwningUser(*record, members)) return kNameRefused;
    // The save answers 0 for an added member as for a failed one: the stored member tells.
    CREWDESKSAVEWORKGROUPMEMBER(m_siteDirectory, record, nullptr, FALSE);
    WGMEMBER stored;
    bool added = CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, name.c_str(), &stored) && stored.type == type;
    return added ? kNameDone : kSiteFilesFailed;
}

int CWorkgroupDoc::UpdateMember(const char* oldName, const WGMEMBER* record) {
    if (!oldName || !record || !ValidType(record->type)) return kNameRefused;
    if (!SiteReachable()) return UnreachableResult();
    std::string newName = record->Name();
    if (IsBlankName(newName)) return kNameBlank;
    if (!IsStorableName(newName)) return kNameRefused;
    if (!MemberFilesOpen(m_siteDirectory)) return kSiteFilesFailed;
    std::vector<SiteMember> members = ReadSiteMembers(m_siteDirectory);
    bool rename = newName != oldName;
    if (rename && Listed(members, newName)) return kNameInUse;
    WGMEMBER stored;
    if (!CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, oldName, &stored) || stored.type != record->type ||
        !HasOwningUser(*record, members)) {
        return kNameRefused;
    }
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    if (!list.IsOk()) return kSiteFilesFailed;
    WGMEMBER updated(record);
    // The flag is the member's modules' business: a request raised since the record was read stays.
    updated.newRequests = stored.newRequests;
    CREWDESKSAVEWORKGROUPMEMBER(m_siteDirectory, &updated, &stored, FALSE);
    WGMEMBER check;
    bool replaced = CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, newName.c_str(), &check) &&
                    SameDetails(check, updated) &&
                    (!rename || !CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, oldName, nullptr));
    if (!replaced) return kSiteFilesFailed;
    if (rename) {
        list.CHANGEMEMBERNAMEASSIGNMENTS(oldName, newName.c_str());
        // The entries published under the old name belong to nobody now.
        DeleteMemberAppointments(m_siteDirectory, oldName, 0, kLastSiteDay, TRUE);
    }
    return kNameDone;
}

bool CWorkgroupDoc::OwnsResources(const std::string& user) {
    std::vector<SiteMember> members = ReadSiteMembers(m_siteDirectory);
    return std::any_of(members.begin(), members.end(),
                       [&](const SiteMember& m) { return m.type == kMemberResource && m.owner == user; });
}

BOOL CWorkgroupDoc::DeleteMember(const char* name) {
    if (!name || !SiteReachable()) return FALSE;
    WGMEMBER stored;
    if (!CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, name, &stored)) return FALSE;
    // Its resources would be left with an owner nobody is.
    if (!stored.IsResource() && OwnsResources(name)) return FALSE;
    CWGMEMBERLIST list(m_siteDirectory, TRUE);
    if (!list.IsOk()) return FALSE;
    std::vector<std::string> removed;
    for (const std::string& workgroup : WorkgroupNames(list, name)) {
        if (!list.UNASSIGNMEMBERFROMWORKGROUP(name, workgroup.c_str())) {
            Reassign(list, name, removed);
            return FALSE;
        }
        removed.push_back(workgroup);
    }
    if (!CREWDESKDELETEWORKGROUPMEMBER(m_siteDirectory, stored, FALSE, nullptr)) {
        Reassign(list, name, removed);
        return FALSE;
    }
    return TRUE;
}

BOOL CWorkgroupDoc::GetMember(const char* name, WGMEMBER* record) {
    return name && record && SiteReachable() && CREWDESKGETWORKGROUPMEMBER(m_siteDirectory, name, record);
}

BOOL CWorkgroupDoc::SetMemberPassword(WGMEMBER* record, int level, const char* password) {
    return ::SetMemberPassword(record, level, password);
}

BOOL CWorkgroupDoc::IsUser(const WGMEMBER* record) { return record && record->type == kMemberUser; }
