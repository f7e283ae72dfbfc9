// Where a recurring appointment's pattern falls (KVAPI 480), and storing one.
#include <cstring>

#include "host/access.h"
#include "host_database_fixture.h"

namespace {

// 1 March 2000 was a Wednesday.
constexpr LONG kWed1Mar2000 = 730546;

TAGRECURAPPOINTSTRUCT Pattern(BYTE kind, LONG firstDay, LONG lastDay, BYTE interval, BYTE weekdays = 0,
                              BYTE dayOfMonth = 0) {
    TAGRECURAPPOINTSTRUCT record{};
    record.repeatKind = kind;
    record.firstDay = firstDay;
    record.lastDay = lastDay;
    record.interval = interval;
    record.weekdays = weekdays;
    record.dayOfMonth = dayOfMonth;
    return record;
}

constexpr BYTE kMonday = 1 << 1;
constexpr BYTE kWednesday = 1 << 3;
constexpr BYTE kFriday = 1 << 5;

struct OccursCase {
    const char* what;
    TAGRECURAPPOINTSTRUCT pattern;
    LONG day;
    bool occurs;
};

const OccursCase kOccurs[] = {
    {"daily, on its first day", Pattern(RECUR_DAILY, kWed1Mar2000, 0, 1), kWed1Mar2000, true},
    {"daily, the day before it starts", Pattern(RECUR_DAILY, kWed1Mar2000, 0, 1), kWed1Mar2000 - 1, false},
    {"daily, open-ended, years on", Pattern(RECUR_DAILY, kWed1Mar2000, 0, 1), kWed1Mar2000 + 5000, true},
    {"daily, on its last day", Pattern(RECUR_DAILY, kWed1Mar2000, kWed1Mar2000 + 9, 1), kWed1Mar2000 + 9, true},
    {"daily, after its last day", Pattern(RECUR_DAILY, kWed1Mar2000, kWed1Mar2000 + 9, 1), kWed1Mar2000 + 10, false},
    {"every third day, on", Pattern(RECUR_DAILY, kWed1Mar2000, 0, 3), kWed1Mar2000 + 6, true},
    {"every third day, off", Pattern(RECUR_DAILY, kWed1Mar2000, 0, 3), kWed1Mar2000 + 7, false},
    {"interval 0 counts as 1", Pattern(RECUR_DAILY, kWed1Mar2000, 0, 0), kWed1Mar2000 + 7, true},
    {"weekly Mon+Fri, a Friday", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 1, kMonday | kFriday), kWed1Mar2000 + 2, true},
    {"weekly Mon+Fri, a Monday", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 1, kMonday | kFriday), kWed1Mar2000 + 5, true},
    {"weekly Mon+Fri, a Wednesday", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 1, kMonday | kFriday), kWed1Mar2000, false},
    {"fortnightly Wed, first week", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 2, kWednesday), kWed1Mar2000, true},
    {"fortnightly Wed, second week", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 2, kWednesday), kWed1Mar2000 + 7, false},
    {"fortnightly Wed, third week", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 2, kWednesday), kWed1Mar2000 + 14, true},
    // The first week is the one holding the first day: its Monday (28 Feb) precedes the start.
    {"fortnightly Mon, second week", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 2, kMonday), kWed1Mar2000 + 5, false},
    {"fortnightly Mon, third week", Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 2, kMonday), kWed1Mar2000 + 12, true},
    {"monthly on the 1st, 1 April", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 1, 0, 1), kWed1Mar2000 + 31, true},
    {"monthly on the 1st, 2 April", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 1, 0, 1), kWed1Mar2000 + 32, false},
    {"quarterly on the 1st, 1 April", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 3, 0, 1), kWed1Mar2000 + 31, false},
    {"quarterly on the 1st, 1 June", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 3, 0, 1), kWed1Mar2000 + 92, true},
    {"monthly on the 1st, 1 Jan 2001", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 1, 0, 1), 730852, true},
    {"monthly on the 31st, 31 March", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 1, 0, 31), kWed1Mar2000 + 30, true},
    {"monthly on the 31st, 30 April", Pattern(RECUR_MONTHLY_BY_DAY, kWed1Mar2000, 0, 1, 0, 31), kWed1Mar2000 + 60, false},
    {"unknown kind", Pattern(9, kWed1Mar2000, 0, 1), kWed1Mar2000, false},
};

TEST(OccursOnDay, FollowsThePattern) {
    for (const OccursCase& c : kOccurs) {
        EXPECT_EQ(kvapi_occurs_on_day(c.day, &c.pattern) != 0, c.occurs) << c.what;
    }
}

TEST(OccursOnDay, DeletedRecordsAndNullNeverOccur) {
    TAGRECURAPPOINTSTRUCT record = Pattern(RECUR_DAILY, kWed1Mar2000, 0, 1);
    record.state = static_cast<LONG>(ACCESS_TOMBSTONE);
    EXPECT_FALSE(kvapi_occurs_on_day(kWed1Mar2000, &record));
    EXPECT_FALSE(kvapi_occurs_on_day(kWed1Mar2000, nullptr));
}

using RecurringAppointments = host_test::HostDatabaseTest;

TEST_F(RecurringAppointments, AreStoredRawWithNewIds) {
    TAGRECURAPPOINTSTRUCT first = Pattern(RECUR_WEEKLY, kWed1Mar2000, 0, 1, kWednesday);
    std::strcpy(first.description, "Staff meeting");
    first.startSlot = 40;
    first.length = 4;
    first.noteId = -1;
    TAGRECURAPPOINTSTRUCT second = first;
    ASSERT_TRUE(kvhost_add_recurring_appointment(db, &first));
    ASSERT_TRUE(kvhost_add_recurring_appointment(db, &second));
    EXPECT_NE(+first.id, 0);
    EXPECT_GT(+second.id, +first.id);
    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(directory.File("rappoint.fil"));
    ASSERT_EQ(bytes.size(), 72u * 3);
    EXPECT_EQ(std::memcmp(&bytes[72], &first, 72), 0);
    EXPECT_EQ(std::memcmp(&bytes[144], &second, 72), 0);
    EXPECT_FALSE(kvhost_add_recurring_appointment(0, &first));
}

}  // namespace
