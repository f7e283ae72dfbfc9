// The host's day numbers, date records and date texts (KVAPI 132, 133, 311; KVPROC 19, 23).
#include <gtest/gtest.h>

#include <string>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host/kvproc.h"
#include "win/layer.h"

namespace {

struct DateCase {
    LONG day;
    int year;
    int month;
    int dayOfMonth;
    const char* text;
};

// Around month, year and leap-year edges; the numbers are the proleptic Gregorian ordinal + 366.
constexpr DateCase kDates[] = {
    {367, 1, 1, 1, "01/01/0001"},        {731, 1, 12, 31, "12/31/0001"},      {732, 2, 1, 1, "01/01/0002"},
    {1521, 4, 2, 29, "02/29/0004"},      {1522, 4, 3, 1, "03/01/0004"},       {694020, 1900, 2, 28, "02/28/1900"},
    {694021, 1900, 3, 1, "03/01/1900"},  {730485, 1999, 12, 31, "12/31/1999"}, {730486, 2000, 1, 1, "01/01/2000"},
    {730516, 2000, 1, 31, "01/31/2000"}, {730517, 2000, 2, 1, "02/01/2000"},  {730545, 2000, 2, 29, "02/29/2000"},
    {730546, 2000, 3, 1, "03/01/2000"},  {730851, 2000, 12, 31, "12/31/2000"}, {730852, 2001, 1, 1, "01/01/2001"},
    {730910, 2001, 2, 28, "02/28/2001"}, {730911, 2001, 3, 1, "03/01/2001"},  {739311, 2024, 2, 29, "02/29/2024"},
    {739617, 2024, 12, 31, "12/31/2024"}, {739618, 2025, 1, 1, "01/01/2025"}, {767069, 2100, 2, 28, "02/28/2100"},
    {767070, 2100, 3, 1, "03/01/2100"},  {3652425, 9999, 12, 31, "12/31/9999"},
};

TEST(HostDates, SplitJoinAndWriteEveryDate) {
    for (const DateCase& c : kDates) {
        TAGDATESTRUCT date{};
        kvapi_day_to_date(c.day, &date);
        EXPECT_EQ(+date.dayNumber, c.day);
        EXPECT_EQ(+date.year, c.year) << c.text;
        EXPECT_EQ(+date.month, c.month) << c.text;
        EXPECT_EQ(+date.day, c.dayOfMonth) << c.text;
        EXPECT_EQ(kvapi_date_to_day(&date), c.day) << c.text;

        char text[64];
        EXPECT_EQ(kvapi_format_date(text, sizeof text, c.day), 10);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(kvproc_date_text_to_day(c.text), c.day) << c.text;
    }
}

TEST(HostDates, DayToDateAndBackAgreeOverFourHundredYears) {
    LONG day = 730486;  // 1 January 2000
    TAGDATESTRUCT previous{};
    kvapi_day_to_date(day - 1, &previous);
    for (; day < 730486 + 146097; ++day) {
        TAGDATESTRUCT date{};
        kvapi_day_to_date(day, &date);
        ASSERT_EQ(kvapi_date_to_day(&date), day);
        const bool nextDay = date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
        const bool nextMonth = date.year == previous.year && date.month == previous.month + 1 && date.day == 1;
        const bool nextYear = date.year == previous.year + 1 && date.month == 1 && date.day == 1;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << day;
        previous = date;
    }
}

TEST(HostDates, TextsThatAreNotDatesGiveTheFailureValue) {
    const char* notDates[] = {"",           "03/01/200",  "03/01/20000", "3-1-2000",  "13/01/2000", "00/10/2000",
                              "02/30/2000", "02/29/1900", "04/31/2001",  "03/00/2000", "03/01/2000 ", "a3/01/2000",
                              "03//2000",   "03/01/0000"};
    for (const char* text : notDates) EXPECT_EQ(kvproc_date_text_to_day(text), KVPROC_NOT_A_DATE) << '"' << text << '"';
    EXPECT_EQ(kvproc_date_text_to_day(nullptr), KVPROC_NOT_A_DATE);
    EXPECT_EQ(kvproc_date_text_to_day("3/1/2000"), 730546);
}

TEST(HostDates, DateTextIsCutToTheBuffer) {
    char text[6] = "xxxxx";
    EXPECT_EQ(kvapi_format_date(text, sizeof text, 730546), 5);
    EXPECT_STREQ(text, "03/01");
}

TEST(HostToday, FollowsTheClockUntilSetAndAfterReset) {
    kvhost_set_today(730546);
    EXPECT_EQ(kvhost_today(), 730546);
    EXPECT_STREQ(kvproc_today_text(), "03/01/2000");
    kvhost_set_today(0);
    // The virtual clock starts at 2025-01-01 10:00 UTC: the same date in any time zone within
    // ten hours of it.
    EXPECT_EQ(kvhost_today(), 739618);
    layer::AdvanceClock(24u * 60 * 60 * 1000);
    EXPECT_EQ(kvhost_today(), 739619);
    EXPECT_STREQ(kvproc_today_text(), "01/02/2025");
    kvhost_set_today(730546);
    layer::Reset();
    layer::UseVirtualClock();
    EXPECT_EQ(kvhost_today(), 739618);
}

}  // namespace
