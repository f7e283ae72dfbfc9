// The date a message is stamped with when it arrives.
#pragma once

#include <cstdint>
#include <string>

namespace mail {

// "YYYY/MM/DD HH:MM" in local time for a moment in milliseconds since the epoch.
std::string DateStamp(std::int64_t epochMs);

}  // namespace mail
