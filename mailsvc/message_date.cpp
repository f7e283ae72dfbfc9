#include "mailsvc/message_date.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kDateLength = 16;  // "YYYY/MM/DD HH:MM"
constexpr int kDigitPositions[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15};

bool IsInForm(const char* date) {
    if (strnlen(date, kDateLength) < kDateLength) return false;
    for (int at : kDigitPositions)
        if (!std::isdigit(static_cast<unsigned char>(date[at]))) return false;
    return (date[11] - '0') * 10 + (date[12] - '0') <= 23;
}

}  // namespace

LPSTR FormatMessageDate(LPCSTR date, LPSTR buffer) {
    if (date == nullptr) {
        buffer[0] = '\0';
        return buffer;
    }
    if (!IsInForm(date)) {
        const std::size_t length = strnlen(date, kMessageDateSize - 1);
        std::memcpy(buffer, date, length);
        buffer[length] = '\0';
        return buffer;
    }
    const std::string text(date, kDateLength);
    std::string out = text.substr(5, 3) + text.substr(8, 2) + "/" + text.substr(0, 4) + " ";
    int hour = std::stoi(text.substr(11, 2));
    if (hour < 12) {
        out += text.substr(11, 5) + " AM";
    } else {
        if (hour > 12) hour -= 12;
        out += std::to_string(hour) + text.substr(13, 3) + " PM";
    }
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return buffer;
}
