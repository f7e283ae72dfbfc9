// KVPROC: today's date and date texts, in the host's form "MM/DD/YYYY".
#include <cctype>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host/kvproc.h"

namespace {

char g_todayText[KVAPI_DATE_TEXT_SIZE];

// Reads at least minDigits and at most maxDigits decimal digits at *text and moves past them.
bool ReadNumber(const char*& text, int minDigits, int maxDigits, int* value) {
    int digits = 0;
    *value = 0;
    for (; digits < maxDigits && std::isdigit(static_cast<unsigned char>(*text)); ++digits, ++text) {
        *value = *value * 10 + (*text - '0');
    }
    return digits >= minDigits;
}

bool ReadSeparator(const char*& text) { return *text++ == '/'; }

}  // namespace

extern "C" {

const char* kvproc_today_text() {
    kvapi_format_date(g_todayText, sizeof g_todayText, kvhost_today());
    return g_todayText;
}

LONG kvproc_date_text_to_day(const char* text) {
    int month = 0;
    int day = 0;
    int year = 0;
    if (text == nullptr || !ReadNumber(text, 1, 2, &month) || !ReadSeparator(text) || !ReadNumber(text, 1, 2, &day) ||
        !ReadSeparator(text) || !ReadNumber(text, 4, 4, &year) || *text != '\0') {
        return KVPROC_NOT_A_DATE;
    }
    TAGDATESTRUCT date{};
    date.month = static_cast<BYTE>(month);
    date.day = static_cast<BYTE>(day);
    date.year = static_cast<SHORT>(year);
    const LONG dayNumber = kvapi_date_to_day(&date);
    TAGDATESTRUCT check{};
    kvapi_day_to_date(dayNumber, &check);
    // A day the month lacks (02/30) comes back as another date.
    if (dayNumber == 0 || year == 0 || check.month != month || check.day != day || check.year != year) {
        return KVPROC_NOT_A_DATE;
    }
    return dayNumber;
}

}  // extern "C"
