// Days are counted from 1 March of year 0 inside (so a leap day ends its year), in 400-year eras.
#include "calendar.h"

namespace kvapi {

namespace {

// The day number of 1 March of year 0.
constexpr LONG kMarchOfYearZero = 61;
constexpr LONG kDaysPerEra = 146097;

LONG FloorDiv(LONG a, LONG b) { return a >= 0 ? a / b : (a - b + 1) / b; }

}  // namespace

LONG DayOfDate(const CalendarDate& date) {
    const LONG year = date.year - (date.month <= 2 ? 1 : 0);
    const LONG era = FloorDiv(year, 400);
    const LONG yearOfEra = year - era * 400;
    const LONG dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const LONG dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra + kMarchOfYearZero;
}

CalendarDate DateOfDay(LONG day) {
    const LONG z = day - kMarchOfYearZero;
    const LONG era = FloorDiv(z, kDaysPerEra);
    const LONG dayOfEra = z - era * kDaysPerEra;
    const LONG yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const LONG dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const LONG monthFromMarch = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

int WeekdayOf(LONG day) {
    // Day 367 (1 January of year 1) was a Monday.
    return static_cast<int>(((day - 366) % 7 + 7) % 7);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = year % 4 == 0 && (year % 400 == 0 || year % 100 != 0);
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace kvapi
