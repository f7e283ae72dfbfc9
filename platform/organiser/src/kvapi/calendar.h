// Calendar arithmetic on day numbers (1 January of year 1 is day 367), proleptic Gregorian.
#pragma once

#include "win/types.h"

namespace kvapi {

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
};

LONG DayOfDate(const CalendarDate& date);
CalendarDate DateOfDay(LONG day);
// 0 Sunday ... 6 Saturday.
int WeekdayOf(LONG day);
int DaysInMonth(int year, int month);

}  // namespace kvapi
