// Serial numbers of the host database: per named type, increasing, kept on disk, never 0.
#include <set>

#include "host_database_fixture.h"

namespace {

using host_test::HostDatabaseTest;

using Serials = HostDatabaseTest;

TEST_F(Serials, IncreaseFromOnePerTypeAndAcrossReopens) {
    const LONG resource = kvapi_serial_type(db, "ResourceSerialType");
    const LONG other = kvapi_serial_type(db, "Other");
    ASSERT_NE(resource, 0);
    ASSERT_NE(other, 0);
    EXPECT_NE(resource, other);
    EXPECT_EQ(kvapi_serial_type(db, "ResourceSerialType"), resource);
    EXPECT_NE(kvapi_serial_type(db, "resourceserialtype"), resource) << "names match exactly";

    LONG last = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i) {
            const LONG serial = kvapi_next_serial(db, resource);
            ASSERT_NE(serial, 0);
            ASSERT_GT(serial, last);
            last = serial;
        }
        Reopen();
        ASSERT_EQ(kvapi_serial_type(db, "ResourceSerialType"), resource);
    }
    EXPECT_EQ(last, 15);
    EXPECT_EQ(kvapi_next_serial(db, other), 1) << "each type counts on its own";
}

TEST_F(Serials, BadTypesAndDatabasesGiveZero) {
    kvapi_serial_type(db, "Known");
    for (LONG type : {LONG{0}, LONG{-1}, LONG{9999}}) EXPECT_EQ(kvapi_next_serial(db, type), 0) << type;
    EXPECT_EQ(kvapi_serial_type(db, nullptr), 0);
    EXPECT_EQ(kvapi_serial_type(db, "a name far too long to be the name of a serial type"), 0);
    EXPECT_EQ(kvapi_serial_type(0, "Known"), 0);
    EXPECT_EQ(kvapi_next_serial(0, 1), 0);
}

}  // namespace
