// A host database whose files are damaged is refused at open and keeps its bytes.
#include <fstream>
#include <string>

#include "host_database_fixture.h"

namespace {

using engine_test::ScratchDirectory;

TEST(DamagedDatabase, AnUnreadableFileRefusesTheOpenAndIsLeftAlone) {
    for (const char* file : {"appoint.fil", "appoint.k1", "rappoint.fil", "serials.fil", "memo.fil"}) {
        ScratchDirectory directory;
        {
            const WORD db = kvhost_open_database(directory.path().c_str());
            ASSERT_NE(db, 0);
            kvhost_close_database(db);
        }
        std::ofstream(directory.File(file), std::ios::trunc) << "this is no file of the host's";
        const auto before = engine_test::ReadBytes(directory.File(file));
        EXPECT_EQ(kvhost_open_database(directory.path().c_str()), 0) << file;
        EXPECT_EQ(engine_test::ReadBytes(directory.File(file)), before) << file;
    }
}

TEST(DamagedDatabase, AppointmentsSurviveCloseAndReopen) {
    ScratchDirectory directory;
    WORD db = kvhost_open_database(directory.path().c_str());
    ASSERT_NE(db, 0);
    TAGAPPOINTSTRUCT record;
    kvapi_new_appointment(db, 730546, 40, &record);
    std::strcpy(record.description, "Kept");
    ASSERT_TRUE(kvapi_add_appointment(db, &record, 0, 0, HGLOBAL{}, 0, 0, 0));
    kvhost_close_database(db);
    TAGAPPOINTSTRUCT read{};
    EXPECT_FALSE(kvapi_read_appointment(db, record.id, &read)) << "a closed database reads nothing";
    db = kvhost_open_database(directory.path().c_str());
    ASSERT_TRUE(kvapi_read_appointment(db, record.id, &read));
    EXPECT_EQ(std::memcmp(&read, &record, sizeof read), 0);
    kvhost_close_database(db);
}

}  // namespace
