/*
 * Opens the site's member files under one lock and looks members up by name. After OPENMEMBERFILES
 * a caller turns a name into a record number with FindMember, reads that record with ReadMember,
 * and ends with CLOSEMEMBERFILES, which also releases the lock.
 */
#include "groupsched/data/members/member_files.h"

#include <cstring>

#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_path_text.h"
#include "host/access.h"

namespace {

constexpr WORD kNameKeyLength = 32;
constexpr WORD kEqualKeysAllowed = 1;

}  // namespace

// Names that agree in their first 32 characters give the same key.
MemberKey::MemberKey(const std::string& name) { CopyFieldText(text, sizeof text, name.c_str(), kNameKeyLength); }

CWGMEMBERFILES::CWGMEMBERFILES(const char* sitePath, BOOL lock) : m_lock(lock ? 1 : 0) {
    m_members = new CLOCKINGINDEXEDDATAFILE(sitePath, kMemberFilesLockByte, InSite(sitePath, "wgmember.k1").c_str(),
                                            kNameKeyLength, kEqualKeysAllowed,
                                            InSite(sitePath, "wgmember.fil").c_str(), sizeof(WGMEMBER), lock, 0);
    // HandlesOpen does not cover this file, so an object can be handed out while the handle in
    // ResourceOwners is 0.
    m_resourceOwners = new CKeyFile(InSite(sitePath, "wgrsrc.k1").c_str(), kNameKeyLength, kEqualKeysAllowed, 0);
}

CWGMEMBERFILES::~CWGMEMBERFILES() {
    // The members are deleted last, because that releases lock byte 0.
    delete m_resourceOwners;
    delete m_members;
}

LONG CWGMEMBERFILES::FindMember(const std::string& name) const {
    MemberKey key(name);
    LONG recordNumber = 0;
    // Returning 0 for any result but ACCESS_OK means that a failed search looks the same as a name
    // that is not there.
    if (access_find_key(m_members->KeyHandle(), &recordNumber, key.text) != ACCESS_OK) return 0;
    return recordNumber;
}

bool CWGMEMBERFILES::ReadMember(LONG recordNumber, WGMEMBER* member) const {
    // A deleted record can still be read successfully, so its state is compared with the tombstone
    // mark as well.
    return access_read_record(m_members->DataHandle(), recordNumber, member) == ACCESS_OK &&
           static_cast<DWORD>(member->state) != ACCESS_TOMBSTONE;
}

CWGMEMBERFILES* OPENMEMBERFILES(const char* sitePath, BOOL lock) {
    return OpenSiteFileGroup<CWGMEMBERFILES>(sitePath, kMemberFiles, lock,
                                             [&] { return new CWGMEMBERFILES(sitePath, lock); });
}

void CLOSEMEMBERFILES(CWGMEMBERFILES* files) { delete files; }

// The index plays no part in the choice: the files are those of the site that SitePathText gives,
// and an empty path gives null.
CWGMEMBERFILES* OpenMemberFilesForWorkgroup(int /*workgroupIndex*/, BOOL lock) {
    std::string sitePath = SitePathText();
    return sitePath.empty() ? nullptr : OPENMEMBERFILES(sitePath.c_str(), lock);
}
