/*
 * Reads, saves, deletes and enumerates member records, keeping the name key and a resource's owner
 * key in step with the data record. Each operation finds the record number by name, reads the
 * stored record, and then makes one keyed engine call that covers the record and its keys
 * together. The files are held by a scoped pointer, so each return path closes them. Passwords are
 * protected before a record is written, whichever way it is saved.
 */
#include "groupsched/data/members/workgroup_members.h"

#include <memory>
#include <string>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/capture_files.h"
#include "groupsched/data/members/member_files.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_status.h"
#include "groupsched/data/state/module_state.h"
#include "host/access.h"

namespace {

struct CloseMemberFiles {
    void operator()(CWGMEMBERFILES* files) const { CLOSEMEMBERFILES(files); }
};
using MemberFiles = std::unique_ptr<CWGMEMBERFILES, CloseMemberFiles>;

MemberFiles OpenLocked(const char* sitePath) { return MemberFiles(OPENMEMBERFILES(sitePath, TRUE)); }

HWND BoxOwner() { return teamcal::HasModuleWindow() ? teamcal::ModuleWindow() : nullptr; }

// The owner may be null when the module has no window; MB_TASKMODAL then still blocks the thread's
// other top-level windows while the question is up.
bool AskYesNo(HWND owner, const std::string& text, const char* title) {
    MessageBeep(MB_ICONQUESTION);
    return MessageBox(owner, text.c_str(), title, MB_YESNO | MB_TASKMODAL | MB_ICONQUESTION) == IDYES;
}

// Without a module window the refusal is only a beep, unlike AskYesNo, which shows its box in
// either case.
void RefuseOtherType() {
    MessageBeep(MB_ICONEXCLAMATION);
    if (!teamcal::HasModuleWindow()) return;
    MessageBox(teamcal::ModuleWindow(),
               "A member with the same name but different membership type was found!  "
               "That member cannot be replaced!",
               "Duplicate Member Error", MB_OK | MB_TASKMODAL | MB_ICONEXCLAMATION);
}

// A member record's keys for the engine's keyed record calls: its name, and a resource's owner.
class MemberKeys {
public:
    // The key array is built from the text of name_ and owner_, so those two must stay declared
    // before it: members are initialised in order of declaration. A user passes a count of 1,
    // which leaves the owner key out.
    MemberKeys(const CWGMEMBERFILES& files, const std::string& name, const std::string& owner, bool resource)
        : name_(name), owner_(owner),
          keys_{{files.Members()->KeyHandle(), name_.text}, {files.ResourceOwners()->KeyHandle(), owner_.text}},
          count_(resource ? 2 : 1) {}
    MemberKeys(const MemberKeys&) = delete;
    MemberKeys& operator=(const MemberKeys&) = delete;

    const ACCESSKEY* keys() const { return keys_; }
    int count() const { return count_; }

private:
    MemberKey name_, owner_;
    ACCESSKEY keys_[2];
    int count_;
};

// Adds the record with its keys in one engine operation.
BOOL AddMember(const CWGMEMBERFILES& files, WGMEMBER record) {
    record.state = 0;
    if (!ProtectMemberPasswords(&record)) return FALSE;
    MemberKeys keys(files, record.Name(), record.Owner(), record.IsResource());
    LONG recordNumber = 0;
    access_add_keyed_record(files.Members()->DataHandle(), &recordNumber, &record, keys.keys(), keys.count());
    return FALSE;
}

// Rewrites the stored record with the member and moves its keys from the old name and owner, in
// one engine operation.
void ReplaceMember(const CWGMEMBERFILES& files, LONG recordNumber, WGMEMBER record, const WGMEMBER& stored,
                   const std::string& oldName, const std::string& oldOwner) {
    record.state = 0;
    if (!ProtectMemberPasswords(&record)) return;
    // Both key sets take the stored record's type, so they have the same number of keys. The
    // caller has already refused a member of another type.
    MemberKeys oldKeys(files, oldName, oldOwner, stored.IsResource());
    MemberKeys newKeys(files, record.Name(), record.Owner(), stored.IsResource());
    access_rewrite_keyed_record(files.Members()->DataHandle(), recordNumber, &record, oldKeys.keys(), oldKeys.count(),
                                newKeys.keys(), newKeys.count());
}

}  // namespace

BOOL GETWORKGROUPMEMBER(const char* sitePath, const char* name, WGMEMBER* out) {
    if (!name) return FALSE;
    MemberFiles files = OpenLocked(sitePath);
    if (!files) return FALSE;
    LONG recordNumber = files->FindMember(name);
    if (recordNumber == 0) return FALSE;
    // Read into a local first, so out is untouched when the read fails. A null out makes the call
    // a plain test that the member exists and can be read.
    WGMEMBER record;
    if (!files->ReadMember(recordNumber, &record)) return FALSE;
    if (out) *out = record;
    return TRUE;
}

BOOL GetMemberForWorkgroup(int /*workgroupIndex*/, const char* name, WGMEMBER* out) {
    std::string sitePath = SitePathText();
    if (sitePath.empty()) return FALSE;
    char loginName[32];
    // The buffer is declared outside this block because name points into it until the call below
    // returns.
    if (!name) {
        GetLoginName(0, loginName, sizeof loginName);
        name = loginName;
    }
    return GETWORKGROUPMEMBER(sitePath.c_str(), name, out);
}

BOOL SAVEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER* member, const WGMEMBER* oldMember, BOOL confirm) {
    if (!member) return FALSE;
    MemberFiles files = OpenLocked(sitePath);
    if (!files) return FALSE;
    std::string lookedUp = oldMember ? oldMember->Name() : member->Name();
    LONG recordNumber = files->FindMember(lookedUp);
    // Renaming record 5 is refused when record 9 holds the new name. It goes on when the name is
    // free (0) or unchanged (5 again). When the old name is not found either, a held new name is
    // still refused, since 9 differs from 0.
    LONG holderOfNewName = oldMember ? files->FindMember(member->Name()) : recordNumber;
    if (holderOfNewName != 0 && holderOfNewName != recordNumber) {
        MessageBeep(MB_ICONEXCLAMATION);
        return TRUE;
    }
    WGMEMBER stored;
    if (recordNumber == 0 || !files->ReadMember(recordNumber, &stored)) return AddMember(*files, *member);
    // A user and a resource differ in their keys and in the layout of the record's tail, so one
    // cannot be written over the other.
    if (stored.type != member->type) {
        RefuseOtherType();
        return TRUE;
    }
    // These name the keys to be removed, so an oldMember passed in must carry the name and owner
    // under which the record is filed.
    std::string oldName = oldMember ? oldMember->Name() : stored.Name();
    std::string oldOwner = oldMember ? oldMember->Owner() : stored.Owner();
    // The member files stay open and locked while the question waits for its answer.
    if (confirm && !AskYesNo(BoxOwner(), "Replace '" + member->Name() + "'?", "Duplicate Member Found")) return TRUE;
    ReplaceMember(*files, recordNumber, *member, stored, oldName, oldOwner);
    return TRUE;
}

BOOL SaveMemberForWorkgroup(int /*workgroupIndex*/, const WGMEMBER* member, const WGMEMBER* oldMember, BOOL confirm) {
    std::string sitePath = SitePathText();
    if (sitePath.empty()) return FALSE;
    return SAVEWORKGROUPMEMBER(sitePath.c_str(), member, oldMember, confirm);
}

BOOL DELETEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER* member, BOOL confirm, HWND owner) {
    if (!member) return FALSE;
    MemberFiles files = OpenLocked(sitePath);
    if (!files) return FALSE;
    std::string name = member->Name();
    LONG recordNumber = files->FindMember(name);
    WGMEMBER stored;
    // The stored record, not the caller's, supplies the owner and type below, because the keys to
    // remove are those on file.
    if (recordNumber == 0 || !files->ReadMember(recordNumber, &stored)) return FALSE;
    if (confirm && !AskYesNo(owner, "Are you sure you want to delete '" + name + "'?", "Confirm Delete")) {
        return FALSE;
    }
    // Comes after the confirmation, so declining leaves the appointments alone too.
    DeleteMemberAppointments(sitePath, name.c_str(), 0, kLastSiteDay, TRUE);
    MemberKeys keys(*files, name, stored.Owner(), stored.IsResource());
    return access_delete_keyed_record(files->Members()->DataHandle(), recordNumber, keys.keys(), keys.count()) == ACCESS_OK;
}

BOOL ENUMWORKGROUPMEMBERS(int workgroupIndex, WGMEMBER* member, BOOL useSite) {
    if (!member) return FALSE;
    if (!useSite) return NextCapturedMember(workgroupIndex, member);
    std::string sitePath = SitePathText();
    if (!GETWORKGROUPINFO(sitePath.c_str(), nullptr, nullptr)) return FALSE;
    MemberFiles files = OpenLocked(sitePath.c_str());
    if (!files) return FALSE;
    WORD keyFile = files->Members()->KeyHandle();
    // The name in *member is the only position kept between calls, and the files are reopened each
    // time. With Ann, Bob and Cy on file, an empty name gives Ann, Ann gives Bob, and Cy gives 0.
    MemberKey key(member->Name());
    LONG recordNumber = 0;
    int found = ACCESS_NOT_FOUND;
    if (key.text[0] == '\0') {
        found = access_find_key_at_or_after(keyFile, &recordNumber, key.text);
    } else if (access_find_key(keyFile, &recordNumber, key.text) == ACCESS_OK) {
        found = access_next_key(keyFile, &recordNumber, key.text);
    }
    if (found != ACCESS_OK) return FALSE;
    WGMEMBER record;
    if (!files->ReadMember(recordNumber, &record)) return FALSE;
    *member = record;
    // A record with an empty name also ends the walk, though *member has been overwritten by then.
    return member->userName[0] != '\0';
}

BOOL CREWDESKGETWORKGROUPMEMBER(const char* sitePath, const char* name, WGMEMBER* out) {
    return GETWORKGROUPMEMBER(sitePath, name, out);
}

BOOL CREWDESKSAVEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER* member, const WGMEMBER* oldMember,
                                 BOOL confirm) {
    return SAVEWORKGROUPMEMBER(sitePath, member, oldMember, confirm);
}

BOOL CREWDESKDELETEWORKGROUPMEMBER(const char* sitePath, const WGMEMBER& member, BOOL confirm, HWND owner) {
    return DELETEWORKGROUPMEMBER(sitePath, &member, confirm, owner);
}
