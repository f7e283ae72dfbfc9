#include "groupsched/requests/request_key_walk.h"

#include <utility>
#include <vector>

#include "groupsched/data/records/site_keys.h"
#include "host/access.h"

RequestKeyWalk::RequestKeyWalk(WORD handle, std::string prefix, int keyLength)
    : m_handle(handle), m_prefix(std::move(prefix)), m_keyLength(keyLength) {}

bool RequestKeyWalk::Found(int result) {
    return result == ACCESS_OK && m_key.compare(0, m_prefix.size(), m_prefix) == 0;
}

bool RequestKeyWalk::First() { return After(m_prefix, -1); }

bool RequestKeyWalk::Next() {
    std::vector<char> buffer(static_cast<std::size_t>(m_keyLength) + 1, '\0');
    int result = access_next_key(m_handle, &m_recordNumber, buffer.data());
    m_key = buffer.data();
    return Found(result);
}

bool RequestKeyWalk::After(std::string key, LONG recordNumber) {
    std::vector<char> buffer(static_cast<std::size_t>(m_keyLength) + 1, '\0');
    CopyKey(key, buffer.data(), buffer.size());
    int result = access_find_key_at_or_after(m_handle, &m_recordNumber, buffer.data());
    m_key = buffer.data();
    // Entries of equal keys lie in record-number order.
    while (Found(result) && m_key == key && m_recordNumber <= recordNumber) {
        result = access_next_key(m_handle, &m_recordNumber, buffer.data());
        m_key = buffer.data();
    }
    return Found(result);
}
