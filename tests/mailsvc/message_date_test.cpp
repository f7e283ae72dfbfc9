// The date text of a message, and what a date not in the form gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mailsvc/message_date.h"

namespace {

struct DateCase {
    const char* date;
    const char* text;
};

class MessageDate : public testing::TestWithParam<DateCase> {};

TEST_P(MessageDate, GivesItsText) {
    char buffer[kMessageDateSize + 8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(FormatMessageDate(GetParam().date, buffer), buffer);
    EXPECT_STREQ(buffer, GetParam().text);
    EXPECT_LT(std::strlen(buffer), static_cast<std::size_t>(kMessageDateSize));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, MessageDate,
    testing::Values(DateCase{"1995/03/07 09:05", "03/07/1995 09:05 AM"},
                    DateCase{"1995/03/07 00:10", "03/07/1995 00:10 AM"},
                    DateCase{"1995/03/07 12:30", "03/07/1995 12:30 PM"},
                    DateCase{"1995/03/07 13:45", "03/07/1995 1:45 PM"},
                    DateCase{"2025/12/31 23:59", "12/31/2025 11:59 PM"},
                    // Not in the form: the text itself, at most 19 characters.
                    DateCase{"", ""}, DateCase{"1995/03/07", "1995/03/07"},
                    DateCase{"1995/03/07 9:05", "1995/03/07 9:05"}, DateCase{"1995/O3/07 09:05", "1995/O3/07 09:05"},
                    DateCase{"1995/03/07 24:00", "1995/03/07 24:00"},
                    DateCase{"yesterday, some time after lunch", "yesterday, some tim"}));

TEST(MessageDateNull, IsEmpty) {
    char buffer[kMessageDateSize] = "junk";
    EXPECT_STREQ(FormatMessageDate(nullptr, buffer), "");
}

}  // namespace
