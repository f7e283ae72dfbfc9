// Date-entry controls read and written through their "MM-DD-YYYY" text.
#include <gtest/gtest.h>

#include <string>

#include "groupsched/core/date_controls.h"
#include "groupsched/core/day_numbers.h"
#include "win/window.h"

namespace {

// A stand-alone edit control without a parent; the caller destroys it.
HWND DateControl(const char* text) {
    return CreateWindow("edit", text, 0, 0, 0, 100, 20, HWND{}, HMENU{}, HINSTANCE{}, nullptr);
}

std::string TextOf(HWND control) {
    char text[256] = {};
    GetWindowText(control, text, sizeof text);
    return text;
}

TEST(DateControls, ReadTheDateOfTheControlText) {
    struct ReadCase {
        const char* text;
        LONG day;
    };
    // The numbers are read from fixed places: month at 0, day at 3, year at 6. In "0301-2000" that
    // gives month 03, day 1, ended by the dash, and "000" as the year, hence year 0.
    const ReadCase kReads[] = {
        {"03-01-2000", 730546},
        {"02-29-2000", 730545},
        {"03-01-1900", 694021},
        {"12-31-1999", 730485},
        {"01-01-2025", 739618},
        // Each number ends at its first non-digit.
        {"03-01-2000 (Wed)", 730546},
        {"03-1x-2000", 730546},
        {"0301-2000", DayNumber(0, 3, 1, nullptr)},
    };
    for (const ReadCase& c : kReads) {
        HWND control = DateControl(c.text);
        ASSERT_TRUE(control);
        EXPECT_EQ(ReadDateControl(control), c.day) << c.text;
        DestroyWindow(control);
    }
}

TEST(DateControls, WriteTheDateAsMonthDayAndYear) {
    struct WriteCase {
        LONG day;
        const char* text;
    };
    // Day 367 is 1 January of year 1: month and day are padded with zeros, the year with spaces to
    // four places.
    const WriteCase kWrites[] = {
        {730546, "03-01-2000"}, {730545, "02-29-2000"}, {694021, "03-01-1900"},
        {739618, "01-01-2025"}, {367, "01-01-   1"},
    };
    // One control takes all the writes, so each must replace the whole text before it.
    HWND control = DateControl("");
    ASSERT_TRUE(control);
    for (const WriteCase& c : kWrites) {
        SetDateControl(c.day, control);
        EXPECT_EQ(TextOf(control), c.text);
    }
    // What is written must read back as the same day.
    SetDateControl(730546, control);
    EXPECT_EQ(ReadDateControl(control), 730546);
}

}  // namespace
