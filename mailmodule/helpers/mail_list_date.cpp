#include "mailmodule/helpers/mail_list_date.h"

#include <cstring>

namespace crvmail {

std::string FormatMailListDate(const char* date) {
    constexpr std::size_t kDateLength = 16;  // YYYY/MM/DD HH:MM
    if (date == nullptr || std::strlen(date) < kDateLength) return "";
    const std::string d(date, kDateLength);
    std::string text = d.substr(5, 3) + d.substr(8, 2) + "/" + d.substr(0, 4) + " ";
    const int hour = (d[11] - '0') * 10 + (d[12] - '0');
    if (hour < 12) return text + d.substr(11, 5) + " AM";
    return text + std::to_string(hour > 12 ? hour - 12 : hour) + d.substr(13, 3) + " PM";
}

}  // namespace crvmail
