// Day numbers of calendar dates around month, year and leap-year edges.
#include <gtest/gtest.h>

#include "groupsched/core/day_numbers.h"

namespace {

struct DayCase {
    int year;
    int month;
    int day;
    LONG dayNumber;
    SHORT leap;
};

// Known points (1 January of year 1 is 367; 1 March 2000 is 730546) and the days on both sides of
// every kind of edge; a neighbour is always one day apart.
constexpr DayCase kDays[] = {
    {1, 1, 1, 367, 0},          {1, 12, 31, 731, 0},        {2, 1, 1, 732, 0},
    {4, 2, 29, 1521, 1},        {4, 3, 1, 1522, 1},         {1900, 2, 28, 694020, 0},
    {1900, 3, 1, 694021, 0},    {1999, 12, 31, 730485, 0},  {2000, 1, 1, 730486, 1},
    {2000, 1, 31, 730516, 1},   {2000, 2, 1, 730517, 1},    {2000, 2, 28, 730544, 1},
    {2000, 2, 29, 730545, 1},   {2000, 3, 1, 730546, 1},    {2000, 12, 31, 730851, 1},
    {2001, 1, 1, 730852, 0},    {2001, 2, 28, 730910, 0},   {2001, 3, 1, 730911, 0},
    {2024, 2, 29, 739311, 1},   {2024, 12, 31, 739617, 1},  {2025, 1, 1, 739618, 0},
    {2100, 2, 28, 767069, 0},   {2100, 3, 1, 767070, 0},
};

TEST(DayNumber, GivesTheDayNumberAndLeapFlagOfEachDate) {
    for (const DayCase& c : kDays) {
        SHORT leap = -1;
        EXPECT_EQ(DayNumber(c.year, c.month, c.day, &leap), c.dayNumber) << c.year << '-' << c.month << '-' << c.day;
        EXPECT_EQ(leap, c.leap) << c.year;
    }
}

TEST(DayNumber, CountsEveryDayOfFourHundredYearsOnce) {
    // Walking 1 January 1900 to 31 December 2299 day by day: each date is its predecessor + 1.
    constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    LONG expected = DayNumber(1900, 1, 1, nullptr);
    for (int year = 1900; year < 2300; ++year) {
        SHORT leap = 0;
        DayNumber(year, 1, 1, &leap);
        for (int month = 1; month <= 12; ++month) {
            const int days = kDaysInMonth[month - 1] + (month == 2 && leap != 0 ? 1 : 0);
            for (int day = 1; day <= days; ++day, ++expected) {
                ASSERT_EQ(DayNumber(year, month, day, nullptr), expected) << year << '-' << month << '-' << day;
            }
        }
    }
    EXPECT_EQ(expected - DayNumber(1900, 1, 1, nullptr), 146097);
}

}  // namespace
