// Acting on the host database as the user, and what the modules are told about it.
#include <cstring>

#include "host_database_fixture.h"

namespace {

using UserChanges = host_test::HostDatabaseTest;

constexpr LONG kDay = 730546;

TAGAPPOINTSTRUCT Zero() {
    TAGAPPOINTSTRUCT zero;
    std::memset(&zero, 0, sizeof zero);
    return zero;
}

bool Same(const TAGAPPOINTSTRUCT& a, const TAGAPPOINTSTRUCT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(UserChanges, AddChangeAndDeleteTellTheModules) {
    TAGAPPOINTSTRUCT record = Appointment(kDay, 36, 4, "Dentist");
    APPTCHANGENOTIFY told;
    std::memset(&told, 0x5A, sizeof told);
    ASSERT_TRUE(kvhost_user_add_appointment(db, &record, &told));
    EXPECT_NE(+record.id, 0);
    EXPECT_EQ(+told.changeKind, APPOINTMENT_ADDED);
    EXPECT_TRUE(Same(told.current, record));
    EXPECT_TRUE(Same(told.previous, Zero()));

    const TAGAPPOINTSTRUCT before = record;
    record.startSlot = 44;
    std::strcpy(record.description, "Dentist, later");
    ASSERT_TRUE(kvhost_user_change_appointment(db, &record, &told));
    EXPECT_EQ(+told.changeKind, APPOINTMENT_CHANGED);
    EXPECT_TRUE(Same(told.current, record));
    EXPECT_TRUE(Same(told.previous, before));
    TAGAPPOINTSTRUCT read{};
    ASSERT_TRUE(kvapi_read_appointment(db, record.id, &read));
    EXPECT_TRUE(Same(read, record));

    ASSERT_TRUE(kvhost_user_delete_appointment(db, record.id, &told));
    EXPECT_EQ(+told.changeKind, APPOINTMENT_DELETED);
    EXPECT_TRUE(Same(told.current, Zero()));
    EXPECT_TRUE(Same(told.previous, record));
    EXPECT_FALSE(kvapi_read_appointment(db, record.id, &read));
}

TEST_F(UserChanges, RefusedChangesTellNothing) {
    TAGAPPOINTSTRUCT first = Appointment(kDay, 36, 4);
    TAGAPPOINTSTRUCT second = Appointment(kDay, 44, 4);
    ASSERT_TRUE(kvhost_user_add_appointment(db, &first, nullptr));
    ASSERT_TRUE(kvhost_user_add_appointment(db, &second, nullptr));
    APPTCHANGENOTIFY told;
    std::memset(&told, 0x5A, sizeof told);
    const APPTCHANGENOTIFY untouched = told;
    TAGAPPOINTSTRUCT clash = Appointment(kDay, 38, 2);
    EXPECT_FALSE(kvhost_user_add_appointment(db, &clash, &told));
    second.startSlot = 37;
    EXPECT_FALSE(kvhost_user_change_appointment(db, &second, &told));
    TAGAPPOINTSTRUCT unknown = Appointment(kDay + 1, 0, 1);
    unknown.id = 4242;
    EXPECT_FALSE(kvhost_user_change_appointment(db, &unknown, &told)) << "a change never adds";
    EXPECT_FALSE(kvhost_user_delete_appointment(db, 4242, &told));
    EXPECT_EQ(std::memcmp(&told, &untouched, sizeof told), 0);
}

}  // namespace
