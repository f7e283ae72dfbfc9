/*
 * Walks the owner key file from the logged-in user's first key and hands out the resource records
 * behind it, one for each call. The first call opens the member files, which stay open until the
 * iterator is destroyed. Once the walk ends or a read fails, it stays ended.
 */
#include "groupsched/data/members/owned_resource_iterator.h"

#include <cstring>

#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "host/access.h"

namespace {

constexpr SHORT kLastWalkedWorkgroup = 0;

}  // namespace

COwnedResourceIterator::COwnedResourceIterator(BOOL lock) : m_lock(lock ? 1 : 0) {}

COwnedResourceIterator::~COwnedResourceIterator() { delete m_files; }

// The index starts at -1, so the first call opens workgroup 0; later calls only step the key file.
bool COwnedResourceIterator::NextOwnerKey() {
    WORD owners = 0;
    int result = ACCESS_OK;
    if (m_openNext) {
        m_openNext = 0;
        ++m_workgroupIndex;
        delete m_files;
        m_files = nullptr;
        if (m_workgroupIndex > kLastWalkedWorkgroup) return false;
        m_files = OpenMemberFilesForWorkgroup(m_workgroupIndex, m_lock);
        if (!m_files) return false;
        MemberKey user(LoginNameText());
        std::memcpy(m_startKey, user.text, sizeof m_startKey);
        std::memcpy(m_key, user.text, sizeof m_key);
        owners = m_files->ResourceOwners()->KeyHandle();
        result = access_find_key_at_or_after(owners, &m_recordNumber, m_key);
    } else {
        owners = m_files->ResourceOwners()->KeyHandle();
        result = access_next_key(owners, &m_recordNumber, m_key);
    }
    // The search may land on the next owner's key when the user has none, so the key must still
    // equal the starting one.
    return result == ACCESS_OK && std::strncmp(m_key, m_startKey, sizeof m_key) == 0;
}

WGMEMBER* COwnedResourceIterator::Next() {
    while (!m_done) {
        if (!NextOwnerKey() || !m_files->ReadMember(m_recordNumber, &m_member)) {
            m_done = 1;
            break;
        }
        if (m_member.IsResource()) return &m_member;
    }
    return nullptr;
}

bool OwnsResource(const std::string& name) {
    COwnedResourceIterator owned(FALSE);
    for (WGMEMBER* resource = owned.Next(); resource; resource = owned.Next()) {
        // Both names are padded the same way, so a difference in trailing padding does not hide a
        // match.
        if (PaddedName(resource->Name()) == PaddedName(name)) return true;
    }
    return false;
}
