#include "groupsched/core/date_controls.h"

#include <cstdio>

#include "groupsched/core/day_numbers.h"
#include "host/kvapi.h"
#include "win/window.h"

namespace {

constexpr int kDateTextLimit = 255;

// The decimal number in at most maxDigits characters at the start of text, up to its first
// non-digit; 0 when there is none.
int LeadingNumber(const char* text, int maxDigits) {
    int value = 0;
    for (int i = 0; i < maxDigits && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

constexpr int kWholeText = kDateTextLimit;

}  // namespace

LONG ReadDateControl(HWND control) {
    char text[kDateTextLimit] = {};
    const int length = GetWindowText(control, text, sizeof text);
    // Month in characters 0-1, day in 3-4, year from 6 on; a shorter text reads as zeros there.
    const int month = length > 0 ? LeadingNumber(text, 2) : 0;
    const int day = length > 3 ? LeadingNumber(text + 3, 2) : 0;
    const int year = length > 6 ? LeadingNumber(text + 6, kWholeText) : 0;
    return DayNumber(year, month, day, nullptr);
}

void SetDateControl(LONG day, HWND control) {
    TAGDATESTRUCT date{};
    kvapi_day_to_date(day, &date);
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%4d", date.month, date.day, date.year);
    SetWindowText(control, text);
}
