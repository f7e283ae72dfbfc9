/*
 * Stores each membership as one record in a data file and reaches it through two key files that
 * hold the same pair of names in opposite orders. Lookups build a key with PairKey, find it, then
 * read the record and check that it is live. The walks keep no position in the object: the name in
 * the caller's buffer is the position, and a next call finds that pair again before stepping on.
 * Adds and deletes pass both keys along with the record, because either index alone would leave
 * one direction of lookup wrong.
 */
#include "groupsched/data/workgroups/member_list.h"

#include <cstring>

#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/member_list_record.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/site_path_text.h"
#include "host/access.h"

namespace {

constexpr WORD kRecordLength = sizeof(SWGMEMBERLISTRECORD);
constexpr WORD kKeyLength = 64;
constexpr WORD kUniqueKeys = 0;
// One byte beyond the longest key, for the terminating zero.
constexpr std::size_t kKeyBufferSize = kKeyLength + 1;

// A null member becomes the blank one that a workgroup's own record carries, so a walk by member
// over it lists the workgroups themselves.
const char* NameOrOwn(const char* member) { return member ? member : kWorkgroupOwnMember; }

// A name as its record field keeps it: at most 31 characters.
std::string FieldName(const char* name) {
    // Stored names and searched names pass through the same cut, so two names that differ only
    // after character 31 count as one.
    char field[32];
    SetField(field, name);
    return field;
}

bool OutOk(const char* buffer) { return buffer != nullptr; }

}  // namespace

CWGMEMBERLIST::CWGMEMBERLIST(const char* sitePath, BOOL lock) {
    m_ok = TRUE;
    if (lock) {
        m_lock = new CFileLock(sitePath, kMembershipFilesLockByte, TRUE);
        // Without the lock the file pointers stay null, which is why the public methods test m_ok
        // before they touch them.
        if (m_lock->LockFileHandle() == kNoLockFile || !m_lock->IsLocked()) m_ok = FALSE;
    }
    if (!m_ok) return;
    m_data = new CDataFile(InSite(sitePath, "WGMEMLST.FIL").c_str(), kRecordLength, 0);
    m_byWorkgroup = new CKeyFile(InSite(sitePath, "WGMEMLST.K1").c_str(), kKeyLength, kUniqueKeys, 0);
    m_byMember = new CKeyFile(InSite(sitePath, "WGMEMLST.K2").c_str(), kKeyLength, kUniqueKeys, 0);
    m_ok = m_data->DataHandle() != 0 && m_byWorkgroup->KeyHandle() != 0 && m_byMember->KeyHandle() != 0;
}

CWGMEMBERLIST::~CWGMEMBERLIST() {
    // Pointers not yet set are null, and deleting null does nothing, so an object that stopped at
    // the lock needs no special case.
    delete m_lock;
    delete m_data;
    delete m_byWorkgroup;
    delete m_byMember;
}

bool CWGMEMBERLIST::ReadLive(LONG recordNumber, SWGMEMBERLISTRECORD* out) {
    // State 0 marks a live record; it is tested after the read has succeeded, since out is not
    // filled before.
    return access_read_record(m_data->DataHandle(), recordNumber, out) == ACCESS_OK && out->state == 0;
}

// Besides reading the record, the find places the key file's cursor, which NextInWalk relies on.
bool CWGMEMBERLIST::FindRecord(WORD keyFile, const std::string& key, SWGMEMBERLISTRECORD* out) {
    char buffer[kKeyBufferSize];
    CopyKey(key, buffer, sizeof buffer);
    LONG recordNumber = 0;
    return access_find_key(keyFile, &recordNumber, buffer) == ACCESS_OK && ReadLive(recordNumber, out);
}

bool CWGMEMBERLIST::NextInWalk(WORD keyFile, const std::string& walkPart, SWGMEMBERLISTRECORD* out) {
    char buffer[kKeyBufferSize] = {};
    LONG recordNumber = 0;
    if (access_next_key(keyFile, &recordNumber, buffer) != ACCESS_OK) return false;
    // The buffer now holds the key that was reached. A different leading name means the walk has
    // run past its last entry, and a record that is not live ends it too.
    return std::strncmp(buffer, walkPart.c_str(), walkPart.size()) == 0 && ReadLive(recordNumber, out);
}

BOOL CWGMEMBERLIST::ADDRECORD(const char* workgroup, const char* member) {
    if (!m_ok) return FALSE;
    SWGMEMBERLISTRECORD record(workgroup, member);
    char byWorkgroup[kKeyBufferSize], byMember[kKeyBufferSize];
    // The keys are built from the record's own fields, not from the arguments, so they match what
    // is stored.
    CopyKey(PairKey(FieldName(record.workgroup), FieldName(record.member)), byWorkgroup, sizeof byWorkgroup);
    CopyKey(PairKey(FieldName(record.member), FieldName(record.workgroup)), byMember, sizeof byMember);
    const ACCESSKEY keys[2] = {{m_byWorkgroup->KeyHandle(), byWorkgroup}, {m_byMember->KeyHandle(), byMember}};
    LONG recordNumber = 0;
    return access_add_keyed_record(m_data->DataHandle(), &recordNumber, &record, keys, 2) == ACCESS_OK;
}

// Enters both keys for a record number the caller supplies and writes no data record.
BOOL CWGMEMBERLIST::ADDINDEX(const char* workgroup, const char* member, LONG recordNumber) {
    if (!m_ok) return FALSE;
    char key[kKeyBufferSize];
    CopyKey(PairKey(FieldName(workgroup), FieldName(member)), key, sizeof key);
    if (access_add_key(m_byWorkgroup->KeyHandle(), &recordNumber, key) != ACCESS_OK) return FALSE;
    CopyKey(PairKey(FieldName(member), FieldName(workgroup)), key, sizeof key);
    return access_add_key(m_byMember->KeyHandle(), &recordNumber, key) == ACCESS_OK;
}

// The caller has checked m_ok. The record number comes from the workgroup index, and the member
// key is then built so that both entries go with the record.
BOOL CWGMEMBERLIST::DELETERECORD(const char* workgroup, const char* member) {
    char key[kKeyBufferSize];
    CopyKey(PairKey(FieldName(workgroup), FieldName(member)), key, sizeof key);
    LONG recordNumber = 0;
    if (access_find_key(m_byWorkgroup->KeyHandle(), &recordNumber, key) != ACCESS_OK) return FALSE;
    // A second buffer is needed because the first key is still in use in the array below.
    char byMember[kKeyBufferSize];
    CopyKey(PairKey(FieldName(member), FieldName(workgroup)), byMember, sizeof byMember);
    const ACCESSKEY keys[2] = {{m_byWorkgroup->KeyHandle(), key}, {m_byMember->KeyHandle(), byMember}};
    return access_delete_keyed_record(m_data->DataHandle(), recordNumber, keys, 2) == ACCESS_OK;
}

BOOL CWGMEMBERLIST::DOESWORKGROUPEXIST(const char* workgroup) {
    if (!m_ok || !workgroup) return FALSE;
    SWGMEMBERLISTRECORD record;
    // A workgroup exists through its own record, so one without members is found as well.
    return FindRecord(m_byWorkgroup->KeyHandle(), PairKey(FieldName(workgroup), kWorkgroupOwnMember), &record);
}

BOOL CWGMEMBERLIST::ADDWORKGROUPNAME(const char* workgroup) {
    if (!m_ok || !workgroup || DOESWORKGROUPEXIST(workgroup)) return FALSE;
    return ADDRECORD(workgroup, kWorkgroupOwnMember);
}

BOOL CWGMEMBERLIST::ISMEMBERASSIGNED(const char* member, const char* workgroup) {
    if (!m_ok || !member || !workgroup) return FALSE;
    SWGMEMBERLISTRECORD record;
    return FindRecord(m_byMember->KeyHandle(), PairKey(FieldName(member), FieldName(workgroup)), &record);
}

BOOL CWGMEMBERLIST::ASSIGNMEMBERTOWORKGROUP(const char* member, const char* workgroup) {
    if (!m_ok || !member || !workgroup) return FALSE;
    if (!DOESWORKGROUPEXIST(workgroup) || ISMEMBERASSIGNED(member, workgroup)) return FALSE;
    return ADDRECORD(workgroup, member);
}

BOOL CWGMEMBERLIST::UNASSIGNMEMBERFROMWORKGROUP(const char* member, const char* workgroup) {
    if (!m_ok || !member || !workgroup) return FALSE;
    // The arguments change places here: DELETERECORD takes the workgroup first.
    return DELETERECORD(workgroup, member);
}

BOOL CWGMEMBERLIST::GETFIRSTWORKGROUPNAME(char* workgroup, const char* member) {
    if (!m_ok || !OutOk(workgroup)) return FALSE;
    std::string walkPart = WalkPart(FieldName(NameOrOwn(member)));
    char key[kKeyBufferSize];
    // An empty workgroup part sorts ahead of real names, so for a member in Sales and Support the
    // search at or after this key lands on Sales.
    CopyKey(PairKey(walkPart, ""), key, sizeof key);
    LONG recordNumber = 0;
    if (access_find_key_at_or_after(m_byMember->KeyHandle(), &recordNumber, key) != ACCESS_OK) return FALSE;
    SWGMEMBERLISTRECORD record;
    // The search wrote the key it found into the buffer. If the member has no workgroups, that key
    // belongs to a later member and the prefix test rejects it.
    if (std::strncmp(key, walkPart.c_str(), walkPart.size()) != 0 || !ReadLive(recordNumber, &record)) return FALSE;
    std::strcpy(workgroup, FieldText(record.workgroup).c_str());
    return TRUE;
}

BOOL CWGMEMBERLIST::GETNEXTWORKGROUPNAME(char* workgroup, const char* member) {
    if (!m_ok || !OutOk(workgroup)) return FALSE;
    std::string memberPart = FieldName(NameOrOwn(member));
    std::string walkPart = WalkPart(memberPart);
    SWGMEMBERLISTRECORD record;
    // The buffer must still hold the name from the previous call. If that pair has been deleted in
    // between, the find fails and the walk ends.
    if (!FindRecord(m_byMember->KeyHandle(), PairKey(memberPart, FieldName(workgroup)), &record)) return FALSE;
    if (WalkPart(FieldText(record.member)) != walkPart) return FALSE;
    if (!NextInWalk(m_byMember->KeyHandle(), walkPart, &record)) return FALSE;
    std::strcpy(workgroup, FieldText(record.workgroup).c_str());
    return TRUE;
}

BOOL CWGMEMBERLIST::GETFIRSTWORKGROUPMEMBERNAME(const char* workgroup, char* member) {
    if (!m_ok || !workgroup || !OutOk(member)) return FALSE;
    std::string workgroupPart = FieldName(workgroup);
    SWGMEMBERLISTRECORD record;
    // The own record sorts first, so finding it and stepping once gives the first real member; a
    // workgroup with none gives FALSE.
    if (!FindRecord(m_byWorkgroup->KeyHandle(), PairKey(workgroupPart, kWorkgroupOwnMember), &record)) return FALSE;
    if (!NextInWalk(m_byWorkgroup->KeyHandle(), WalkPart(workgroupPart), &record)) return FALSE;
    std::strcpy(member, FieldText(record.member).c_str());
    return TRUE;
}

BOOL CWGMEMBERLIST::GETNEXTWORKGROUPMEMBERNAME(const char* workgroup, char* member) {
    if (!m_ok || !workgroup || !OutOk(member)) return FALSE;
    std::string workgroupPart = FieldName(workgroup);
    SWGMEMBERLISTRECORD record;
    if (!FindRecord(m_byWorkgroup->KeyHandle(), PairKey(workgroupPart, FieldName(member)), &record)) return FALSE;
    if (!NextInWalk(m_byWorkgroup->KeyHandle(), WalkPart(workgroupPart), &record)) return FALSE;
    std::strcpy(member, FieldText(record.member).c_str());
    return TRUE;
}

// Takes a full copy of the names, so that the caller can delete assignments while looping over
// them.
std::vector<std::string> CWGMEMBERLIST::WorkgroupsOf(const char* member) {
    std::vector<std::string> workgroups;
    char name[32];
    for (BOOL found = GETFIRSTWORKGROUPNAME(name, member); found; found = GETNEXTWORKGROUPNAME(name, member)) {
        workgroups.emplace_back(name);
    }
    return workgroups;
}

BOOL CWGMEMBERLIST::CHANGEWORKGROUPNAME(const char* oldName, const char* newName) {
    if (!m_ok || !oldName || !newName || FieldName(oldName) == FieldName(newName)) return FALSE;
    // The new name is added before anything is copied; if it is taken, the add fails and the old
    // workgroup is untouched.
    if (!DOESWORKGROUPEXIST(oldName) || !ADDWORKGROUPNAME(newName)) return FALSE;
    char member[32];
    // The old pairs stay in place during the copying, so each next call can find the one it starts
    // from.
    for (BOOL found = GETFIRSTWORKGROUPMEMBERNAME(oldName, member); found;
         found = GETNEXTWORKGROUPMEMBERNAME(oldName, member)) {
        ASSIGNMEMBERTOWORKGROUP(member, newName);
    }
    return DELETEWORKGROUPNAME(oldName);
}

BOOL CWGMEMBERLIST::DELETEWORKGROUPNAME(const char* workgroup) {
    if (!m_ok || !workgroup || !DOESWORKGROUPEXIST(workgroup)) return FALSE;
    char member[32];
    // Starts again from the first member each time, because the pair a next call would search for
    // has just been deleted. With members A and B, it removes A, then finds B as the first.
    while (GETFIRSTWORKGROUPMEMBERNAME(workgroup, member)) {
        if (!DELETERECORD(workgroup, member)) return FALSE;
    }
    // The own record goes last: the search for the first member starts from it, and after a failed
    // delete the workgroup still exists for another try.
    return DELETERECORD(workgroup, kWorkgroupOwnMember);
}

BOOL CWGMEMBERLIST::CHANGEMEMBERNAMEASSIGNMENTS(const char* oldName, const char* newName) {
    if (!m_ok || !oldName || !newName) return FALSE;
    // Moving the assignments onto the same name would only delete them.
    if (FieldName(oldName) == FieldName(newName)) return TRUE;
    for (const std::string& workgroup : WorkgroupsOf(oldName)) {
        // If the new name is in the workgroup already, this adds nothing and the delete below
        // merges the two assignments into one.
        ASSIGNMEMBERTOWORKGROUP(newName, workgroup.c_str());
        DELETERECORD(workgroup.c_str(), oldName);
    }
    return TRUE;
}
