// CWorkgroupDoc: the administration program's document, one open site. It keeps no site data
// between calls: every operation opens the data library's objects it needs and closes them
// before it returns, so each one sees the files as other users left them. A site opened with
// the lock keeps the site lock (byte 6 of lock.fil) until it is closed or the document goes.
//
// Name-changing operations give an AdminNameResult (kSiteFilesFailed when the site's files did
// not open or take the change: nothing is changed then); the others 1 for done, 0 for failed or
// refused. Every operation fails (0, or nothing added) while no site is open, or once its
// directory no longer holds WGSTATUS.FIL, so that nothing makes files elsewhere. Names are at
// most 31 characters and compared case-sensitively; the counts and name tests read the site
// files, which are what the view shows. The list operations append new entries to the caller's
// array; the caller frees them (FreeMemberItems, FreeWorkgroupNames).
#pragma once

#include <string>

#include "admin/document/admin_result_codes.h"
#include "admin/document/member_item.h"
#include "afx/docview.h"
#include "groupsched/data/records/wg_member.h"

class CWorkgroupDoc : public CDocument {
    DECLARE_DYNCREATE(CWorkgroupDoc)
public:
    CWorkgroupDoc();
    // Releases the site lock when it is still held.
    ~CWorkgroupDoc() override;

    // The site: with lock nonzero, first takes the site lock (waiting, with the busy box, as the
    // "login" operation). A site that is open is closed first, so its lock never nests under
    // the new one. An AdminOpenResult.
    int OpenWorkgroup(const char* siteDirectory, int lock);
    void CloseWorkgroup();
    BOOL IsOpen() const { return m_open; }
    BOOL IsSiteLocked() const { return m_siteLocked; }
    // The open site's directory as it was given, "" while none is open.
    const char* GetSiteDirectory() const { return m_siteDirectory; }

    // Workgroups. Deleting one removes every assignment to it.
    int AddWorkgroup(const char* name);
    int RenameWorkgroup(const char* oldName, const char* newName);
    BOOL DeleteWorkgroup(const char* name);
    void GetWorkgroupNames(CPtrArray* names);
    BOOL IsWorkgroupTableFull();
    BOOL IsWorkgroupNameFree(const char* name);

    // Members (users and resources). A resource's owner name must be a user of the site.
    int AddUser(const WGMEMBER* record);
    int AddResource(const WGMEMBER* record);
    // Replaces the stored member of oldName, of the same type, in place: his appointments stay
    // and the stored new-request flag is kept. On a change of name his assignments move to the
    // new name and the entries published under the old one go.
    int UpdateMember(const char* oldName, const WGMEMBER* record);
    // Removes the member's assignments and the member with his appointments; 0 and nothing
    // changed for an unknown member, a user who still owns resources, or failed files.
    BOOL DeleteMember(const char* name);
    BOOL GetMember(const char* name, WGMEMBER* record);
    void GetAssignedMembers(CPtrArray* items, const char* workgroup);
    // With all nonzero every member of the site.
    void GetUnassignedMembers(CPtrArray* items, const char* workgroup, int all);
    void GetUsers(CPtrArray* items);
    int CountUsers();
    // 1 and the resources whose owner name equals the user's name; 0 for a missing argument or a
    // resource record.
    BOOL GetOwnedResources(const WGMEMBER* user, CPtrArray* items);
    static BOOL IsUser(const WGMEMBER* record);
    // A typed password for the record at the level (MemberPasswordLevel; "" for none), kept as a
    // salted verifier. The password fields of a record read from the site hold verifiers, never
    // plain text: a changed password goes in through here before UpdateMember.
    static BOOL SetMemberPassword(WGMEMBER* record, int level, const char* password);
    BOOL IsMemberTableFull();
    BOOL IsMemberNameFree(const char* name);
    // Only a member of the site to a workgroup of the site.
    BOOL AssignMember(const char* member, const char* workgroup);
    BOOL UnassignMember(const char* member, const char* workgroup);

    // The administrator password, kept by the site status file as a salted verifier: it is only
    // ever checked, never handed back.
    BOOL HasAdminPassword();
    // 1 when the text is the password (case ignored), or when none is stored.
    BOOL CheckAdminPassword(const char* typed);
    // Stores newPassword ("" for none) when oldPassword passes CheckAdminPassword; 1 when written.
    BOOL SetAdminPassword(const char* oldPassword, const char* newPassword);

private:
    enum class Selection { Assigned, Unassigned, Every };
    // Open, and the directory still holds the site.
    bool SiteReachable() const;
    // The name-changing operations' result for a site that is not reachable.
    int UnreachableResult() const { return m_open ? kSiteFilesFailed : kNameRefused; }
    int AddMemberOfType(const WGMEMBER* record, SHORT type);
    void AppendMembers(CPtrArray* items, const char* workgroup, Selection selection);
    bool OwnsResources(const std::string& user);

    char m_siteDirectory[260];
    SHORT m_open;
    SHORT m_siteLocked;
};
