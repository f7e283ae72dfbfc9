// The helpers the mail module's parts share: the date column's text, and the prompt and help
// tables of the module's commands.
#include <gtest/gtest.h>

#include "mailmodule/crvmail_ids.h"
#include "mailmodule/helpers/mail_list_date.h"
#include "mailmodule/host_interface/menu_tables.h"

namespace {

TEST(MailListDate, TurnsTheMailDateIntoMonthDayYearAndTwelveHourTime) {
    const struct {
        const char* date;
        const char* text;
    } cases[] = {
        {"1994/03/07 09:05", "03/07/1994 09:05 AM"}, {"1994/03/07 00:30", "03/07/1994 00:30 AM"},
        {"1994/03/07 12:40", "03/07/1994 12:40 PM"}, {"1994/03/07 13:45", "03/07/1994 1:45 PM"},
        {"1994/12/31 23:59", "12/31/1994 11:59 PM"}, {"1994/03/07 11:59 and more", "03/07/1994 11:59 AM"},
        {"1994/03/07 09:0", ""},                     {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(crvmail::FormatMailListDate(c.date), c.text) << c.date;
    EXPECT_EQ(crvmail::FormatMailListDate(nullptr), "");
}

TEST(MailMenuTables, PromptStringsFollowTheTableAndOtherwiseTheCommandsOwnNumber) {
    const struct {
        UINT command;
        UINT string;
    } cases[] = {{ID_MAIL_MS_ADDRESS_BOOK, 57608}, {ID_MAIL_OPEN, 11}, {ID_MAIL_DELETE_MESSAGE, 14},
                 {ID_MAIL_CHECK_NEW, 5},           {ID_MODULE_ENTRY, 23}, {ID_MAIL_DELETE, 1253},
                 {ID_SORT_FROM_UP, 32783},         {ID_SORT_DATE_DOWN, 32782}};
    for (const auto& c : cases) EXPECT_EQ(crvmail::PromptStringOf(c.command), c.string) << c.command;
}

TEST(MailMenuTables, HelpContextsOfTheCommands) {
    const struct {
        UINT command;
        ULONG_PTR context;
    } cases[] = {{ID_MAIL_PRINT, 20030},       {ID_MAIL_CC_ADDRESS_BOOK, 2050}, {ID_MAIL_READ, 2070},
                 {ID_MAIL_DELETE, 2120},       {ID_MAIL_OPTIONS, 2150},         {ID_MAIL_COMPOSE, 2040},
                 {ID_SORT_FROM_UP, 2030},      {ID_MAIL_LAUNCH_CC, 2090},       {ID_MAIL_CHECK_NEW, 2130},
                 {ID_MAIL_EXIT, 0},            {ID_MODULE_ENTRY, 0}};
    for (const auto& c : cases) EXPECT_EQ(crvmail::HelpContextOf(c.command), c.context) << c.command;
}

}  // namespace
