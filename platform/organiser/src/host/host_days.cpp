// The host's days as text.
#include "host_days.h"

#include <cstdio>

#include "host/kvapi.h"

namespace corvan {

LONG ParseDayText(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // The %c catches leftovers: in 2025-03-1x it reads the x, the count becomes 4 instead of 3,
    // and the text is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3)
        return 0;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
    TAGDATESTRUCT date{0, static_cast<BYTE>(month), static_cast<BYTE>(day), static_cast<SHORT>(year)};
    const LONG number = kvapi_date_to_day(&date);
    // 2025-02-30 passes the field ranges above, so the text is accepted only if its day number
    // converts back to the same year, month and day.
    TAGDATESTRUCT back{};
    if (number > 0) kvapi_day_to_date(number, &back);
    return number > 0 && back.day == day && back.month == month && back.year == year ? number : 0;
}

std::string DayText(LONG day) {
    TAGDATESTRUCT date{};
    kvapi_day_to_date(day, &date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string DayCaption(LONG day) {
    static const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    TAGDATESTRUCT date{};
    kvapi_day_to_date(day, &date);
    // The checks guard both table lookups: a month of 0, as in a date left unfilled, would index
    // kMonths at -1, and day -6 would index kWeekdays at (-6 + 5) % 7 = -1.
    if (date.month < 1 || date.month > 12 || day <= 0) return "";
    // Day numbers that are multiples of seven fall on a Friday.
    const char* weekday = kWeekdays[(day % 7 + 5) % 7];
    char text[32];
    std::snprintf(text, sizeof text, "%s %d %s %d", weekday, date.day, kMonths[date.month - 1], date.year);
    return text;
}

}  // namespace corvan
