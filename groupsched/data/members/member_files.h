// The site's member files: wgmember.fil (WGMEMBER records) with wgmember.k1 (each member's name)
// under lock byte 0, and wgrsrc.k1 (each resource's owner, one key per resource).
#pragma once

#include <string>

#include "groupsched/data/filelayer/key_file.h"
#include "groupsched/data/filelayer/locking_indexed_data_file.h"
#include "groupsched/data/records/wg_member.h"
#include "win/windows.h"

class CWGMEMBERFILES {
public:
    CWGMEMBERFILES(const char* sitePath, BOOL lock);
    ~CWGMEMBERFILES();
    CWGMEMBERFILES(const CWGMEMBERFILES&) = delete;
    CWGMEMBERFILES& operator=(const CWGMEMBERFILES&) = delete;

    CLOCKINGINDEXEDDATAFILE* Members() const { return m_members; }
    CKeyFile* ResourceOwners() const { return m_resourceOwners; }
    BOOL IsLocked() const { return m_members->IsLocked(); }
    bool HandlesOpen() const { return m_members->HandlesOpen(); }

    // The record number of the member of that name (an exact find in wgmember.k1), 0 when none.
    LONG FindMember(const std::string& name) const;
    // Reads the record; false for a failed read and for a deleted record.
    bool ReadMember(LONG recordNumber, WGMEMBER* member) const;

private:
    CLOCKINGINDEXEDDATAFILE* m_members = nullptr;
    CKeyFile* m_resourceOwners = nullptr;
    SHORT m_lock = 0;
};

// A key of wgmember.k1 or wgrsrc.k1: the name cut to 32 characters in a 33-byte buffer.
struct MemberKey {
    explicit MemberKey(const std::string& name);
    char text[33];
};

extern "C" {

// By the openers' pattern: no site, no files; lock byte 0 taken (waiting) when lock is nonzero.
CWGMEMBERFILES* OPENMEMBERFILES(const char* sitePath, BOOL lock);
void CLOSEMEMBERFILES(CWGMEMBERFILES* files);
CWGMEMBERFILES* OpenMemberFilesForWorkgroup(int workgroupIndex, BOOL lock);

}  // extern "C"
