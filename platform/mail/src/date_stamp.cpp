#include "mail/date_stamp.h"

#include <cstdio>
#include <ctime>

namespace mail {

std::string DateStamp(std::int64_t epochMs) {
    std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[64];  // room for any field values, though real dates need 17
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min);
    return text;
}

}  // namespace mail
