// The host's appointments: add, read, save and delete, the overlap policy, and the files as the
// modules read them raw.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "host/access.h"
#include "host_database_fixture.h"

namespace {

using host_test::HostDatabaseTest;

constexpr LONG kDay = 730546;

std::string KeyOf(const TAGAPPOINTSTRUCT& record) {
    char key[32];
    std::snprintf(key, sizeof key, "%6lu%2u%10lu", static_cast<unsigned long>(record.date),
                  static_cast<unsigned>(record.startSlot), static_cast<unsigned long>(record.id));
    return key;
}

class Appointments : public HostDatabaseTest {
protected:
    LONG Add(LONG day, WORD slot, BYTE length) {
        TAGAPPOINTSTRUCT record = Appointment(day, slot, length);
        return kvapi_add_appointment(db, &record, 0, 0, HGLOBAL{}, 0, 0, 0) ? record.id : 0;
    }

    std::vector<engine_test::KeyEntry> Keys() {
        WORD keys = access_open_key_file(db, "appoint k1", 20, 1);
        std::vector<engine_test::KeyEntry> entries = engine_test::WalkKeys(keys, 20);
        access_close_key_file(keys);
        return entries;
    }
};

TEST_F(Appointments, NewRecordIsAnHourAtTheSlotWithNoId) {
    TAGAPPOINTSTRUCT record;
    std::memset(&record, 0xAB, sizeof record);
    kvapi_new_appointment(db, kDay, 54, &record);
    EXPECT_EQ(+record.state, 0);
    EXPECT_EQ(+record.date, kDay);
    EXPECT_EQ(+record.startSlot, 54);
    EXPECT_FLOAT_EQ(+record.startTime, 13.30f);
    EXPECT_EQ(+record.length, 4);
    EXPECT_EQ(+record.kind, HOST_APPOINTMENT_KIND_NORMAL);
    EXPECT_EQ(+record.id, 0);
    EXPECT_EQ(+record.noteId, 0);
    EXPECT_EQ(record.description[0], '\0');
}

TEST_F(Appointments, AddStoresRecordsRawUnderNewIdsWithTheirKeys) {
    std::vector<TAGAPPOINTSTRUCT> added;
    for (WORD slot : {40, 8, 60}) {
        TAGAPPOINTSTRUCT record = Appointment(kDay + slot % 3, slot, 2, "Team meeting");
        record.state = 77;  // the host stores live appointments with state 0 whatever it was given
        record.carried40 = 9;
        record.noteId = 1234;  // no notes block: no note
        ASSERT_TRUE(kvapi_add_appointment(db, &record, 0, 0, HGLOBAL{}, 0, 0, 0));
        EXPECT_EQ(+record.state, 0);
        EXPECT_EQ(+record.noteId, 0);
        EXPECT_EQ(+record.carried40, 9);
        EXPECT_NE(+record.id, 0);
        added.push_back(record);
    }
    std::set<LONG> ids;
    for (const TAGAPPOINTSTRUCT& record : added) ids.insert(record.id);
    EXPECT_EQ(ids.size(), added.size());

    // Record i at byte i x 68, exactly as stored.
    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(directory.File("appoint.fil"));
    ASSERT_EQ(bytes.size(), 68u * (added.size() + 1));
    for (std::size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(std::memcmp(&bytes[68 * (i + 1)], &added[i], 68), 0) << i;
        TAGAPPOINTSTRUCT read{};
        ASSERT_TRUE(kvapi_read_appointment(db, added[i].id, &read));
        EXPECT_EQ(std::memcmp(&read, &added[i], 68), 0);
    }

    // One key per appointment, "%6lu%2u%10lu" of date, slot and id, in key order.
    std::vector<engine_test::KeyEntry> keys = Keys();
    std::set<engine_test::KeyEntry> expected;
    for (std::size_t i = 0; i < added.size(); ++i) expected.insert({KeyOf(added[i]), static_cast<LONG>(i + 1)});
    EXPECT_EQ(std::set<engine_test::KeyEntry>(keys.begin(), keys.end()), expected);
    EXPECT_EQ(keys.size(), expected.size());
    EXPECT_EQ(keys.front().first.size(), 18u);
}

TEST_F(Appointments, ReadOfAnUnknownIdFindsNothing) {
    const LONG id = Add(kDay, 36, 4);
    TAGAPPOINTSTRUCT read{};
    for (LONG unknown : {0, -1, id + 1, 123456}) EXPECT_FALSE(kvapi_read_appointment(db, unknown, &read)) << unknown;
    EXPECT_FALSE(kvapi_read_appointment(0, id, &read));
    EXPECT_FALSE(kvapi_read_appointment(db, id, nullptr));
}

// An appointment from slot 36 (9:00) for 4 slots stands on kDay; each case adds another.
struct OverlapCase {
    const char* what;
    LONG day;
    WORD slot;
    BYTE length;
    bool overlaps;
};
constexpr OverlapCase kOverlaps[] = {
    {"same time", kDay, 36, 4, true},
    {"ends where it starts", kDay, 32, 4, false},
    {"ends one slot into it", kDay, 33, 4, true},
    {"starts in its last slot", kDay, 39, 1, true},
    {"starts where it ends", kDay, 40, 4, false},
    {"lies inside it", kDay, 37, 1, true},
    {"covers it", kDay, 30, 20, true},
    {"length 0 counts as one slot", kDay, 38, 0, true},
    {"length 0 just before it", kDay, 35, 0, false},
    {"another day", kDay + 1, 36, 4, false},
};

TEST_F(Appointments, AddRefusesAnOverlapWhileThePolicyIsOn) {
    for (const OverlapCase& c : kOverlaps) {
        for (int policy : {1, 0}) {
            engine_test::ScratchDirectory fresh;
            WORD other = kvhost_open_database(fresh.path().c_str());
            ASSERT_NE(other, 0);
            kvhost_set_overlap_policy(other, policy);
            TAGAPPOINTSTRUCT standing = Appointment(kDay, 36, 4);
            ASSERT_TRUE(kvapi_add_appointment(other, &standing, 0, 0, HGLOBAL{}, 0, 0, 0));
            TAGAPPOINTSTRUCT record = Appointment(c.day, c.slot, c.length);
            const bool added = kvapi_add_appointment(other, &record, 0, 0, HGLOBAL{}, 0, 0, 0) != 0;
            EXPECT_EQ(added, !(policy && c.overlaps)) << c.what << ", policy " << policy;
            EXPECT_EQ(+record.id != 0, added) << c.what;
            kvhost_close_database(other);
        }
    }
}

TEST_F(Appointments, DeletedAppointmentsNoLongerBlock) {
    const LONG id = Add(kDay, 36, 4);
    EXPECT_EQ(Add(kDay, 36, 4), 0);
    ASSERT_TRUE(kvapi_delete_appointment_by_id(db, id, HWND{}));
    EXPECT_NE(Add(kDay, 36, 4), 0);
}

TEST_F(Appointments, SaveRewritesAndMovesItsKey) {
    const LONG id = Add(kDay, 36, 4);
    TAGAPPOINTSTRUCT record{};
    ASSERT_TRUE(kvapi_read_appointment(db, id, &record));
    // Itself is no overlap: lengthening in place is allowed.
    record.length = 6;
    std::strcpy(record.description, "Longer review");
    ASSERT_TRUE(kvapi_save_appointment(db, &record, 0, HWND{}));
    EXPECT_EQ(+record.id, id);
    record.date = kDay + 7;
    record.startSlot = 20;
    ASSERT_TRUE(kvapi_save_appointment(db, &record, 0, HWND{}));

    TAGAPPOINTSTRUCT read{};
    ASSERT_TRUE(kvapi_read_appointment(db, id, &read));
    EXPECT_EQ(std::memcmp(&read, &record, sizeof read), 0);
    EXPECT_STREQ(read.description, "Longer review");
    std::vector<engine_test::KeyEntry> keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], engine_test::KeyEntry(KeyOf(record), 1));
}

TEST_F(Appointments, SaveOntoAnotherAppointmentFollowsThePolicy) {
    const LONG first = Add(kDay, 36, 4);
    const LONG second = Add(kDay, 44, 4);
    TAGAPPOINTSTRUCT record{};
    ASSERT_TRUE(kvapi_read_appointment(db, second, &record));
    record.startSlot = 38;
    EXPECT_FALSE(kvapi_save_appointment(db, &record, 0, HWND{}));
    TAGAPPOINTSTRUCT read{};
    ASSERT_TRUE(kvapi_read_appointment(db, second, &read));
    EXPECT_EQ(+read.startSlot, 44);

    kvhost_set_overlap_policy(db, 0);
    EXPECT_TRUE(kvapi_save_appointment(db, &record, 0, HWND{}));
    ASSERT_TRUE(kvapi_read_appointment(db, second, &read));
    EXPECT_EQ(+read.startSlot, 38);
    EXPECT_TRUE(kvapi_read_appointment(db, first, &read));
}

TEST_F(Appointments, SaveOfAnUnknownIdAddsWithANewId) {
    const LONG id = Add(kDay, 36, 4);
    ASSERT_TRUE(kvapi_delete_appointment_by_id(db, id, HWND{}));
    for (LONG unknown : {LONG{0}, id, LONG{999999}}) {
        TAGAPPOINTSTRUCT record = Appointment(kDay, 36, 4);
        record.id = unknown;
        ASSERT_TRUE(kvapi_save_appointment(db, &record, 0, HWND{})) << unknown;
        EXPECT_GT(+record.id, id) << "a new id, never one given before";
        EXPECT_NE(+record.id, unknown);
        TAGAPPOINTSTRUCT read{};
        EXPECT_TRUE(kvapi_read_appointment(db, record.id, &read));
        ASSERT_TRUE(kvapi_delete_appointment(db, &record, 0));
    }
}

TEST_F(Appointments, DeleteByRecordAndByIdTombstoneTheRecordAndDropTheKey) {
    const LONG first = Add(kDay, 36, 4);
    const LONG second = Add(kDay, 44, 4);
    TAGAPPOINTSTRUCT record{};
    ASSERT_TRUE(kvapi_read_appointment(db, first, &record));
    EXPECT_TRUE(kvapi_delete_appointment(db, &record, 0));
    EXPECT_TRUE(kvapi_delete_appointment_by_id(db, second, HWND{}));
    EXPECT_FALSE(kvapi_delete_appointment_by_id(db, second, HWND{})) << "a second delete finds nothing";
    EXPECT_FALSE(kvapi_delete_appointment(db, &record, 0));
    EXPECT_FALSE(kvapi_read_appointment(db, first, &record));
    EXPECT_TRUE(Keys().empty());
    std::vector<std::uint8_t> bytes = engine_test::ReadBytes(directory.File("appoint.fil"));
    ASSERT_EQ(bytes.size(), 68u * 3);
    for (int n : {1, 2}) {
        LONG state = 0;
        std::memcpy(&state, &bytes[68 * n], sizeof state);
        EXPECT_NE(state, 0) << "record " << n;
    }
}

TEST_F(Appointments, IdsAreNeverReusedAcrossDeletesAndReopens) {
    std::set<LONG> seen;
    LONG last = 0;
    for (int round = 0; round < 3; ++round) {
        for (WORD slot = 0; slot < 8; slot += 2) {
            const LONG id = Add(kDay + round, slot, 2);
            ASSERT_GT(id, last);
            EXPECT_TRUE(seen.insert(id).second);
            last = id;
            if (slot % 4 == 0) {
                ASSERT_TRUE(kvapi_delete_appointment_by_id(db, id, HWND{}));
            }
        }
        Reopen();
    }
}

TEST_F(Appointments, AddWithNotesStoresTheNoteAndDeleteRemovesIt) {
    const char text[] = "Bring the figures";
    HGLOBAL notes = host_test::BlockWith(text, sizeof text);
    TAGAPPOINTSTRUCT record = Appointment(kDay, 36, 4);
    ASSERT_TRUE(kvapi_add_appointment(db, &record, 0, 0, notes, sizeof text, 0, 0));
    GlobalFree(notes);
    ASSERT_GE(+record.noteId, 1);

    const WORD notesFile = access_host_file_by_name(db, "memo fil", 0);
    ASSERT_EQ(notesFile, kvhost_notes_file(db));
    LONG length = 0;
    HGLOBAL note = kvapi_load_note(db, notesFile, record.noteId, &length);
    ASSERT_TRUE(note);
    ASSERT_EQ(length, static_cast<LONG>(sizeof text));
    EXPECT_EQ(host_test::TextOf(note, length), std::string(text, sizeof text));
    GlobalFree(note);

    ASSERT_TRUE(kvapi_delete_appointment_by_id(db, record.id, HWND{}));
    EXPECT_FALSE(kvapi_load_note(db, notesFile, record.noteId, &length));
    EXPECT_EQ(length, 0);
}

TEST_F(Appointments, RefusedAddStoresNoNote) {
    Add(kDay, 36, 4);
    const char text[] = "never stored";
    HGLOBAL notes = host_test::BlockWith(text, sizeof text);
    TAGAPPOINTSTRUCT record = Appointment(kDay, 36, 4);
    const auto notesBefore = engine_test::ReadBytes(directory.File("memo.fil"));
    EXPECT_FALSE(kvapi_add_appointment(db, &record, 0, 0, notes, sizeof text, 0, 0));
    GlobalFree(notes);
    EXPECT_EQ(+record.noteId, 0);
    EXPECT_EQ(engine_test::ReadBytes(directory.File("memo.fil")), notesBefore);
}

TEST_F(Appointments, CallsOnABadDatabaseFail) {
    TAGAPPOINTSTRUCT record = Appointment(kDay, 36, 4);
    const WORD stale = db;
    kvhost_close_database(db);
    db = 0;
    EXPECT_FALSE(kvapi_add_appointment(stale, &record, 0, 0, HGLOBAL{}, 0, 0, 0));
    EXPECT_FALSE(kvapi_save_appointment(stale, &record, 0, HWND{}));
    EXPECT_FALSE(kvapi_delete_appointment_by_id(stale, 1, HWND{}));
    EXPECT_FALSE(kvapi_add_appointment(stale, nullptr, 0, 0, HGLOBAL{}, 0, 0, 0));
    EXPECT_EQ(kvhost_open_database((directory.path() + "/missing").c_str()), 0);
    EXPECT_EQ(kvhost_open_database(nullptr), 0);
}

}  // namespace

namespace {

TEST_F(Appointments, FindOnADayTakesTheFirstLiveOneWithTheDescription) {
    TAGAPPOINTSTRUCT review = Appointment(kDay, 40, 4, "Review");
    TAGAPPOINTSTRUCT other = Appointment(kDay + 1, 40, 4, "Review");
    TAGAPPOINTSTRUCT lunch = Appointment(kDay, 48, 2, "Lunch");
    for (TAGAPPOINTSTRUCT* record : {&other, &review, &lunch})
        ASSERT_TRUE(kvapi_add_appointment(db, record, 0, 0, HGLOBAL{}, 0, 0, 0));
    TAGAPPOINTSTRUCT found{};
    ASSERT_TRUE(kvhost_find_appointment(db, kDay, "Review", &found));
    EXPECT_EQ(found.id, review.id);
    EXPECT_FALSE(kvhost_find_appointment(db, kDay, "review", &found));  // the text as it stands
    EXPECT_FALSE(kvhost_find_appointment(db, kDay + 2, "Review", &found));
    ASSERT_TRUE(kvapi_delete_appointment_by_id(db, review.id, HWND()));
    EXPECT_FALSE(kvhost_find_appointment(db, kDay, "Review", &found));
    EXPECT_FALSE(kvhost_find_appointment(db, kDay, nullptr, &found));
}

// The day's appointments come in the order of the day whatever order they were stored in, the
// other days' and deleted ones left out, no more than asked for.
TEST_F(Appointments, TheDaysAppointmentsComeByStartTimeWithinTheRoomGiven) {
    TAGAPPOINTSTRUCT lunch = Appointment(kDay, 48, 2, "Lunch");
    TAGAPPOINTSTRUCT other = Appointment(kDay + 1, 30, 4, "Tomorrow");
    TAGAPPOINTSTRUCT review = Appointment(kDay, 40, 4, "Review");
    TAGAPPOINTSTRUCT early = Appointment(kDay, 32, 2, "Early");
    TAGAPPOINTSTRUCT gone = Appointment(kDay, 60, 2, "Gone");
    for (TAGAPPOINTSTRUCT* record : {&lunch, &other, &review, &early, &gone})
        ASSERT_TRUE(kvapi_add_appointment(db, record, 0, 0, HGLOBAL{}, 0, 0, 0));
    ASSERT_TRUE(kvapi_delete_appointment_by_id(db, gone.id, HWND()));
    TAGAPPOINTSTRUCT records[4]{};
    ASSERT_EQ(kvhost_day_appointments(db, kDay, records, 4), 3);
    EXPECT_EQ(records[0].id, early.id);
    EXPECT_EQ(records[1].id, review.id);
    EXPECT_EQ(records[2].id, lunch.id);
    EXPECT_EQ(std::string(records[2].description), "Lunch");
    ASSERT_EQ(kvhost_day_appointments(db, kDay, records, 2), 2);
    EXPECT_EQ(records[1].id, review.id);
    EXPECT_EQ(kvhost_day_appointments(db, kDay, records, 0), 0);
    EXPECT_EQ(kvhost_day_appointments(db, kDay, nullptr, 4), 0);
    EXPECT_EQ(kvhost_day_appointments(db, kDay + 2, records, 4), 0);
}

}  // namespace
