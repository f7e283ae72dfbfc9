// The helpers the mail module's parts share: the date column's text, the prompt and help tables
// of the module's commands, and how list items are told apart and sorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "mailmodule/crvmail_ids.h"
#include "mailmodule/helpers/mail_list_date.h"
#include "mailmodule/host_interface/menu_tables.h"
#include "mailmodule/message_list/mail_item.h"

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

namespace {

EmlEnumRef RefOf(SHORT service, const std::string& position) {
    EmlEnumRef ref{};
    ref.serviceId = service;
    std::memcpy(ref.position, position.data(), std::min(position.size(), sizeof ref.position));
    return ref;
}

TEST(MailCompareRefs, AMessageIsNamedByItsServiceAndItsWholeId) {
    const std::string shared(16, '7');
    const struct {
        EmlEnumRef a;
        EmlEnumRef b;
        bool same;
    } cases[] = {
        {RefOf(kMapiServiceId, "000000000042"), RefOf(kMapiServiceId, "000000000042"), true},
        {RefOf(kMapiServiceId, "000000000042"), RefOf(kMapiServiceId, "000000000043"), false},
        {RefOf(kMapiServiceId, shared + "A"), RefOf(kMapiServiceId, shared + "B"), false},
        {RefOf(kMapiServiceId, shared), RefOf(kMapiServiceId, shared + "B"), false},
        {RefOf(kMapiServiceId, "000000000042"), RefOf(kVimServiceId, "000000000042"), false},
        // VIM: the 8-byte message reference from byte 8 of the position; the bytes before it are
        // the walk's own.
        {RefOf(kVimServiceId, "aaaaaaaaREFERENC"), RefOf(kVimServiceId, "bbbbbbbbREFERENC"), true},
        {RefOf(kVimServiceId, "aaaaaaaaREFERENC"), RefOf(kVimServiceId, "aaaaaaaaREFERENX"), false},
        {RefOf(5, "x"), RefOf(5, "x"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(crvmail::CompareRefs(c.a, &c.b), c.same);
    EXPECT_FALSE(crvmail::CompareRefs(cases[0].a, nullptr));
}

TEST(MailItemSortKey, TheChosenFieldOrABlank) {
    CMailItem item;
    item.m_strFrom = "Ann Archer";
    item.m_strDate = "2025/01/01 10:00";
    EXPECT_EQ(item.SortKey(0), "Ann Archer");
    EXPECT_EQ(item.SortKey(1), " ");
    EXPECT_EQ(item.SortKey(2), "2025/01/01 10:00");
    EXPECT_EQ(item.SortKey(3), " ");
    EXPECT_EQ(item.SortKey(-1), " ");
}

}  // namespace
