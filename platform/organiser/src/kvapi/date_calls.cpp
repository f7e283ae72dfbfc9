// Day numbers split into dates and written as the host's date text.
#include <cstdio>

#include "calendar.h"
#include "host/kvapi.h"

extern "C" {

void kvapi_day_to_date(LONG day, TAGDATESTRUCT* date) {
    if (date == nullptr) return;
    const kvapi::CalendarDate parts = kvapi::DateOfDay(day);
    date->dayNumber = day;
    date->month = static_cast<BYTE>(parts.month);
    date->day = static_cast<BYTE>(parts.day);
    date->year = static_cast<SHORT>(parts.year);
}

LONG kvapi_date_to_day(const TAGDATESTRUCT* date) {
    if (date == nullptr || date->month < 1 || date->month > 12) return 0;
    return kvapi::DayOfDate({date->year, date->month, date->day});
}

int kvapi_format_date(char* buffer, int size, LONG day) {
    if (buffer == nullptr || size <= 0) return 0;
    const kvapi::CalendarDate parts = kvapi::DateOfDay(day);
    const int length = std::snprintf(buffer, static_cast<std::size_t>(size), "%02d/%02d/%04d", parts.month,
                                     parts.day, parts.year);
    return length < size ? length : size - 1;
}

}  // extern "C"
