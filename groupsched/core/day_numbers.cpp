#include "groupsched/core/day_numbers.h"

namespace {

// Days before each month in a common year.
constexpr LONG kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// A month outside 1-12 counts as January.
LONG DaysBeforeMonth(int month) { return kDaysBeforeMonth[month >= 1 && month <= 12 ? month - 1 : 0]; }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 400 == 0 || year % 100 != 0); }

}  // namespace

LONG DayNumber(int year, int month, int day, SHORT* leap) {
    const LONG y = year;
    LONG n = 365 * y + y / 4 - y / 100 + y / 400 + DaysBeforeMonth(month) + day + 1;
    const bool isLeap = IsLeapYear(year);
    // The leap day of this year is already counted by year / 4; January and February precede it.
    if (isLeap && month <= 2) --n;
    if (leap != nullptr) *leap = isLeap ? 1 : 0;
    return n;
}
