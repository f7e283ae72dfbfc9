/*
 * Walks member records through a key file, either the site's or the local capture files', chosen
 * once at construction. FIRSTMEMBER positions the key cursor and NEXTMEMBER moves it on, so
 * FIRSTMEMBER has to come first. Both pass what they find to TakeFound, which checks the prefix
 * and fills the shared static record; a second iterator therefore overwrites what the first one
 * returned.
 */
#include "groupsched/data/members/workgroup_iterator.h"

#include <cstring>
#include <string>

#include "groupsched/data/members/capture_files.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_status.h"
#include "host/access.h"

WGCAPTURE CWORKGROUPITERATOR::M_WGMEMERCAP;

CWORKGROUPITERATOR::CWORKGROUPITERATOR(const char* sitePath) { OpenSite(sitePath); }

CWORKGROUPITERATOR::CWORKGROUPITERATOR(int workgroupIndex, BOOL useSite) {
    char sitePath[256] = {};
    GetWorkgroupSetting(workgroupIndex, sitePath, sizeof sitePath, m_workgroup, sizeof m_workgroup);
    if (useSite && GETWORKGROUPINFO(sitePath, nullptr, nullptr)) {
        OpenSite(sitePath);
        m_workgroupIndex = static_cast<SHORT>(workgroupIndex);
        return;
    }
    m_walked = OpenCaptureFiles();
}

CWORKGROUPITERATOR::~CWORKGROUPITERATOR() {
    // In site mode m_walked belongs to m_files and must not be deleted itself; in capture mode the
    // iterator owns it.
    if (m_siteMode) {
        CLOSEMEMBERFILES(m_files);
    } else {
        delete m_walked;
    }
}

void CWORKGROUPITERATOR::OpenSite(const char* sitePath) {
    m_siteMode = 1;
    m_files = OPENMEMBERFILES(sitePath, TRUE);
    m_walked = m_files ? m_files->Members() : nullptr;
}

WGMEMBER* CWORKGROUPITERATOR::FIRSTMEMBER() {
    if (!m_walked || !m_walked->HandlesOpen()) return nullptr;
    std::memset(m_key, 0, sizeof m_key);
    std::memset(m_prefix, 0, sizeof m_prefix);
    m_prefixLength = 0;
    m_repairedRecord = 0;
    // Site mode leaves the prefix empty, and comparing zero characters in TakeFound lets every key
    // through. Capture mode starts at the workgroup's padded name and stops at the first key
    // without it.
    if (!m_siteMode) {
        std::string prefix = PaddedName(FieldText(m_workgroup));
        CopyKey(prefix, m_key, sizeof m_key);
        CopyKey(prefix, m_prefix, sizeof m_prefix);
        m_prefixLength = static_cast<SHORT>(prefix.size());
    }
    LONG recordNumber = 0;
    if (access_find_key_at_or_after(m_walked->KeyHandle(), &recordNumber, m_key) != ACCESS_OK) return nullptr;
    return TakeFound(recordNumber, true);
}

WGMEMBER* CWORKGROUPITERATOR::NEXTMEMBER() {
    if (!m_walked || !m_walked->HandlesOpen()) return nullptr;
    LONG recordNumber = 0;
    if (access_next_key(m_walked->KeyHandle(), &recordNumber, m_key) != ACCESS_OK) return nullptr;
    // The key put right by FIRSTMEMBER comes up again when it sorts later; its record was had.
    if (recordNumber == m_repairedRecord) {
        m_repairedRecord = 0;
        if (access_next_key(m_walked->KeyHandle(), &recordNumber, m_key) != ACCESS_OK) return nullptr;
    }
    return TakeFound(recordNumber, false);
}

WGMEMBER* CWORKGROUPITERATOR::TakeFound(LONG recordNumber, bool repairKey) {
    if (std::strncmp(m_key, m_prefix, static_cast<std::size_t>(m_prefixLength)) != 0) return nullptr;
    M_WGMEMERCAP = WGCAPTURE();
    // A site record is a bare WGMEMBER, while a capture record fills the whole WGCAPTURE around
    // it.
    void* into = m_siteMode ? static_cast<void*>(&M_WGMEMERCAP.member) : static_cast<void*>(&M_WGMEMERCAP);
    if (access_read_record(m_walked->DataHandle(), recordNumber, into) != ACCESS_OK) return nullptr;
    WGMEMBER* member = &M_WGMEMERCAP.member;
    if (repairKey && m_siteMode && member->Name() != m_key) {
        // A key that no longer names its record is put right as the walk meets it.
        access_delete_key(m_walked->KeyHandle(), &recordNumber, m_key);
        MemberKey key(member->Name());
        // If the key "ADAMS" led to a record named "SMITH", the new key lies ahead and the walk
        // would return the record twice, so its number is remembered. A new key that sorts earlier
        // is already behind the cursor.
        if (access_add_key(m_walked->KeyHandle(), &recordNumber, key.text) == ACCESS_OK &&
            std::strcmp(key.text, m_key) > 0) {
            m_repairedRecord = recordNumber;
        }
    }
    return member;
}
