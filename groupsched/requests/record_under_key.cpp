#include "groupsched/requests/record_under_key.h"

#include "groupsched/requests/request_key_walk.h"

LONG FindRecordUnderKey(WORD keyHandle, int keyLength, const std::string& key,
                        const std::function<bool(LONG recordNumber)>& matches) {
    RequestKeyWalk walk(keyHandle, key.substr(0, static_cast<std::size_t>(keyLength)), keyLength);
    for (bool found = walk.First(); found; found = walk.Next()) {
        if (matches(walk.RecordNumber())) return walk.RecordNumber();
    }
    return 0;
}
