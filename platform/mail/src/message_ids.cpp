#include "message_ids.h"

#include <algorithm>

#include "file_io.h"

namespace mail {

std::string FormatId(unsigned long long number) {
    std::string digits = std::to_string(number);
    return std::string(kMessageIdLength - std::min(digits.size(), kMessageIdLength), '0') + digits;
}

Status TakeId(LockedCounter& counter, std::string& id) {
    if (!counter.held()) return Status::failed;
    auto last = counter.Read();
    if (!last) return Status::damaged;
    if (!counter.Write(*last + 1)) return Status::failed;
    id = FormatId(*last + 1);
    return Status::ok;
}

}  // namespace mail
