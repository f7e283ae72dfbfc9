// Every key of a key file in order, read through the engine, so tests can check what the
// operations left in the site's indexes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/access.h"

namespace testsupport {

using KeyEntry = std::pair<std::string, LONG>;

inline std::vector<KeyEntry> AllKeyEntries(const std::string& path, WORD keyLength, WORD keyFlag) {
    std::vector<KeyEntry> entries;
    WORD handle = access_open_key_file(0, path.c_str(), keyLength, keyFlag);
    if (handle == 0) return entries;
    std::string buffer(keyLength + 1u, '\0');
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(handle, &recordNumber, buffer.data()); result == ACCESS_OK;
         result = access_next_key(handle, &recordNumber, buffer.data())) {
        entries.emplace_back(buffer.c_str(), recordNumber);
    }
    access_close_key_file(handle);
    return entries;
}

inline std::vector<std::string> AllKeys(const std::string& path, WORD keyLength, WORD keyFlag) {
    std::vector<std::string> keys;
    for (const KeyEntry& entry : AllKeyEntries(path, keyLength, keyFlag)) keys.push_back(entry.first);
    return keys;
}

}  // namespace testsupport
