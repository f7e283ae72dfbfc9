/*
 * Publishes a user's host appointments to the site's files and checks what is left there, what
 * progress is shown and what other processes see meanwhile. The fixture opens a host database
 * beside a fresh site, and the tests compare sorted raw records and keys, so two states are equal
 * whatever the order in the files. Tests with a second process use signals to fix the order of
 * events and the child's return code for its verdict. The offline tests write changes to a log in
 * the host directory and replay it into the site, one workgroup at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "groupsched/data/workgroup.h"
#include "host/access.h"
#include "host/kvhost.h"
#include "key_listing.h"
#include "site_directory.h"
#include "win/layer.h"

namespace {

using testsupport::AllKeys;
using testsupport::SiteDirectory;

// A day number given to the host as today. It stands in the expected texts as well: "host
// 738001/8" is tomorrow's entry at slot 8, so changing it means changing those strings.
constexpr LONG kToday = 738000;
constexpr const char* kUser = "Ann Lee";
const std::string kRemoving = "text Removing old appointments from 'Sales'.  This may take a few minutes, please wait.";
const std::string kCopying = "text Copying local appointment schedule to 'Sales'...";

// Makes an entry that exists only on the site, without a host appointment behind it. The host id
// tells the entries apart in the expected texts.
WGAPPOINTMENT SiteEntry(const char* member, LONG date, SHORT slot, LONG hostId, SHORT kind = 1) {
    WGAPPOINTMENT appointment;
    std::strcpy(appointment.member, member);
    std::strcpy(appointment.description, "site entry");
    appointment.date = date;
    appointment.startSlot = slot;
    appointment.length = 2;
    appointment.kind = kind;
    appointment.hostId = hostId;
    return appointment;
}

// Every live record of a site or log data file, as bytes, sorted.
std::vector<std::string> LiveRecords(const std::string& path, WORD recordLength) {
    std::vector<std::string> records;
    WORD handle = access_open_data_file(0, path.c_str(), recordLength);
    // A file that can't be opened looks like one without records, so a test that expects an empty
    // list doesn't prove that the file exists.
    if (handle == 0) return records;
    std::string buffer(recordLength, '\0');
    // Starts at 1 because record 0 is the header, which the count includes.
    for (LONG number = 1; number < access_record_count(handle); ++number) {
        if (access_read_record(handle, number, buffer.data()) != ACCESS_OK) continue;
        // The state is the first four bytes of a record. Deleted records keep their slot with the
        // tombstone there, so they have to be skipped.
        DWORD state = 0;
        std::memcpy(&state, buffer.data(), sizeof state);
        if (state != ACCESS_TOMBSTONE) records.push_back(buffer);
    }
    access_close_data_file(handle);
    // Slots of deleted records make the physical order a matter of chance for the tests; sorting
    // leaves only the contents to compare.
    std::sort(records.begin(), records.end());
    return records;
}

class Publishing : public testing::Test {
protected:
    // The host directory has to exist before its database is opened, and the database before it is
    // named as the host data set. The name saved for workgroup 0 decides whose appointments the
    // tests publish.
    void SetUp() override {
        site_.MakeSite();
        std::filesystem::create_directory(site_.Root() / "host");
        db_ = kvhost_open_database(HostDirectory().c_str());
        ASSERT_NE(db_, 0);
        SetHostNotesDatabase(db_);
        kvhost_set_overlap_policy(db_, 0);
        kvhost_set_today(kToday);
        SaveLoginName(0, kUser);
        AppendWorkgroupName("Sales");
    }
    void TearDown() override { kvhost_close_database(db_); }

    std::string HostDirectory() const { return (site_.Root() / "host").string(); }

    // Adds a host appointment as the user does; its host id.
    LONG AddHost(LONG date, BYTE slot, BYTE kind = HOST_APPOINTMENT_KIND_NORMAL, BYTE carried51 = 0) {
        TAGAPPOINTSTRUCT record{};
        std::snprintf(record.description, sizeof record.description, "host %ld/%u", static_cast<long>(date), slot);
        record.date = date;
        record.startSlot = slot;
        record.length = 2;
        record.kind = kind;
        record.carried51 = carried51;
        APPTCHANGENOTIFY told{};
        EXPECT_TRUE(kvhost_user_add_appointment(db_, &record, &told));
        return told.current.id;
    }

    // The member's entries of the day as "description#host id#kind".
    std::vector<std::string> Loaded(const char* member, LONG date) {
        // The loader fills the vector with objects the caller owns, so each is deleted once its
        // text is taken.
        std::vector<WGAPPOINTMENT*> loaded;
        LoadMemberAppointments(0, member, date, loaded);
        std::vector<std::string> texts;
        for (WGAPPOINTMENT* appointment : loaded) {
            texts.push_back(std::string(appointment->description) + "#" + std::to_string(appointment->hostId) + "#" +
                            std::to_string(appointment->kind));
            delete appointment;
        }
        return texts;
    }

    struct SiteContents {
        std::vector<std::string> records;
        std::vector<std::string> keys;
        bool operator==(const SiteContents&) const = default;
    };
    // Records and keys are taken together, so an entry without its key, or a key left behind by a
    // deleted entry, makes two states differ.
    SiteContents Contents() const {
        return {LiveRecords(site_.SiteFile("wgappt.fil"), sizeof(WGAPPOINTMENT)),
                AllKeys(site_.SiteFile("wgappt.k1"), kAppointmentKeyLength, 1)};
    }

    SiteDirectory site_;
    WORD db_ = 0;
};

TEST_F(Publishing, AFewHundredAppointmentsPublishedTwiceLeaveTheSameSite) {
    // 320 host appointments over 80 days from five days back; some of kind 2, some marked in
    // byte 51, which stay private.
    int expected = 0;
    std::vector<std::string> tomorrow;
    // Four appointments a day at slots 0, 8, 16 and 24: i / 4 runs from 0 to 79, so the dates go
    // from kToday - 5 to kToday + 74.
    for (int i = 0; i < 320; ++i) {
        LONG date = kToday - 5 + i / 4;
        BYTE kind = i % 17 == 0 ? HOST_APPOINTMENT_KIND_PRIVATE : HOST_APPOINTMENT_KIND_NORMAL;
        BYTE carried51 = i % 23 == 0 ? 1 : 0;
        LONG id = AddHost(date, static_cast<BYTE>(i % 4 * 8), kind, carried51);
        // The three reasons not to be published: a past date, the private kind and the mark in
        // byte 51. What gets past this line is counted as expected on the site.
        if (date < kToday || kind == HOST_APPOINTMENT_KIND_PRIVATE || carried51 == 1) continue;
        ++expected;
        // Tomorrow is i / 4 == 6, so i = 24 to 27. None of these is a multiple of 17 or 23, so all
        // four are published, and with the group entry added below the day has five.
        if (date == kToday + 1) {
            tomorrow.push_back("host 738001/" + std::to_string(i % 4 * 8) + "#" + std::to_string(id) + "#1");
        }
    }
    tomorrow.push_back("site entry#0#2");
    WGAPPOINTMENT oldEntry = SiteEntry(kUser, kToday + 1, 40, 9999);
    WGAPPOINTMENT groupEntry = SiteEntry(kUser, kToday + 1, 44, 0, kGroupAppointmentKind);
    WGAPPOINTMENT othersEntry = SiteEntry("Bob Hale", kToday + 1, 40, 7);
    // These stand for what an earlier publish and other people have left. The old entry has a host
    // id, 9999, that no appointment of the host list carries and must go; the user's group entry
    // and Bob's must stay.
    for (WGAPPOINTMENT* entry : {&oldEntry, &groupEntry, &othersEntry}) ASSERT_TRUE(SaveWorkgroupAppointment(0, entry));
    WGRECURRINGAPPT recurring;
    std::strcpy(recurring.member, kUser);
    ASSERT_TRUE(SaveRecurringAppt(site_.Site().c_str(), &recurring));

    RecordedPublishProgress first;
    ASSERT_TRUE(PublishSchedule(0, first));
    const SiteContents published = Contents();
    // The user's published entries plus his group entry and Bob's.
    EXPECT_EQ(published.records.size(), static_cast<std::size_t>(expected + 2));
    EXPECT_EQ(published.keys.size(), published.records.size());
    ASSERT_EQ(tomorrow.size(), 5u);
    EXPECT_EQ(Loaded(kUser, kToday + 1), tomorrow);
    EXPECT_EQ(Loaded("Bob Hale", kToday + 1), (std::vector<std::string>{"site entry#7#1"}));
    EXPECT_EQ(Loaded(kUser, kToday - 1), std::vector<std::string>{});
    // Today's four are i = 20 to 23. The last has the byte 51 mark, because 23 % 23 is 0, so three
    // are left.
    EXPECT_EQ(Loaded(kUser, kToday).size(), 3u);  // today's: one of the four is kind 2
    // Publishing also clears the user's recurring entries, so the one saved above has left no key.
    EXPECT_EQ(AllKeys(site_.SiteFile("wgrecur.k1"), 42, 1), std::vector<std::string>{});

    RecordedPublishProgress second;
    ASSERT_TRUE(PublishSchedule(0, second));
    // The second run removes and copies everything again, yet must end with the same records and
    // keys: nothing doubled, nothing lost.
    EXPECT_EQ(Contents(), published);
    EXPECT_EQ(second.Steps(), first.Steps());
}

// The steps shown for host files of several sizes: a block of 30 records at a time.
TEST_F(Publishing, ReportsEachBlockOfThirtyRecords) {
    // The steps that come first whatever the number of host records; each case adds only the part
    // that depends on it.
    const std::vector<std::string> opening{"range 4", "position 1", "position 2", kRemoving, "position 3",
                                           kCopying, "position 4", kCopying};
    struct Case {
        int records;
        std::vector<std::string> blocks;
    };
    // After a block the position is one more than the records done: with 31 records, 31 after the
    // first thirty and 32 after the last one. With none there is no block and no text.
    const std::vector<Case> cases{
        {0, {"range 0", "position 1"}},
        {1, {"range 1", "position 1", "position 2", "text Appointments..."}},
        {31,
         {"range 31", "position 1", "position 31", "text Appointments...", "position 32", "text Appointments..."}},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        // The counter lives outside the loop over the cases, so the host grows from 0 to 1 to 31
        // records. The cases must therefore stay in rising order. Dates start today, so no record
        // is dropped as past.
        for (; added < c.records; ++added) AddHost(kToday + added, 0);
        RecordedPublishProgress progress;
        ASSERT_TRUE(PublishSchedule(0, progress));
        std::vector<std::string> expected = opening;
        expected.insert(expected.end(), c.blocks.begin(), c.blocks.end());
        EXPECT_EQ(progress.Steps(), expected);
        EXPECT_EQ(LiveRecords(site_.SiteFile("wgappt.fil"), sizeof(WGAPPOINTMENT)).size(),
                  static_cast<std::size_t>(c.records));
    }
}

TEST_F(Publishing, BusySiteGivesZeroAndLeavesTheSite) {
    AddHost(kToday, 0);
    WGAPPOINTMENT oldEntry = SiteEntry(kUser, kToday, 40, 9999);
    ASSERT_TRUE(SaveWorkgroupAppointment(0, &oldEntry));
    const SiteContents before = Contents();
    testsupport::Signal locked;
    testsupport::Signal done;
    pid_t child = testsupport::RunChild([&] {
        // If the child can't get the lock it returns without raising the signal, and the check on
        // Await below stops the test instead of publishing to a site that isn't busy.
        if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 1;
        locked.Raise();
        done.Await();
        ENDSITELOCK();
        return 0;
    });
    ASSERT_EQ(locked.Await(), 1);
    RecordedPublishProgress progress;
    EXPECT_FALSE(PublishSchedule(0, progress));
    done.Raise();
    EXPECT_EQ(testsupport::WaitForChild(child), 0);
    // No step at all: the lock is tried before the first progress is shown, so a refused publish
    // leaves neither a trace on the screen nor a change in the files.
    EXPECT_EQ(progress.Steps(), std::vector<std::string>{});
    EXPECT_EQ(Contents(), before);
}

// A reader in another process loads the user's day while he publishes over and over: every entry
// it meets is whole and stands once, and after the last publish it finds exactly the new schedule.
// Both run on the real clock, so that a file lock held by the other really is waited for.
TEST_F(Publishing, ReaderInAnotherProcessNeverMeetsATornSchedule) {
    constexpr LONG kDay = kToday + 2;
    layer::UseRealClock();
    std::vector<LONG> oldIds;
    // The old schedule has 40 entries at slots 0 to 39, the new one 30 at slots 50 to 79. The
    // slots don't overlap, so an old entry that survives would be seen at the end.
    for (BYTE slot = 0; slot < 40; ++slot) oldIds.push_back(AddHost(kDay, slot));
    RecordedPublishProgress progress;
    ASSERT_TRUE(PublishSchedule(0, progress));
    std::vector<std::string> newSet;
    // Deleted on the host only. The site still shows the old schedule until the next publish, and
    // that is what the reader may meet first.
    for (LONG id : oldIds) {
        APPTCHANGENOTIFY told{};
        ASSERT_TRUE(kvhost_user_delete_appointment(db_, id, &told));
    }
    for (BYTE slot = 50; slot < 80; ++slot) {
        newSet.push_back("host 738002/" + std::to_string(slot) + "#" + std::to_string(AddHost(kDay, slot)) + "#1");
    }

    testsupport::Signal start;
    testsupport::Signal published;
    // Started after the new list is complete, because the child compares its last reading with its
    // own copy of it.
    pid_t reader = testsupport::RunChild([&] {
        layer::UseRealClock();
        start.Raise();
        for (int round = 0; round < 60; ++round) {
            std::vector<WGAPPOINTMENT*> loaded;
            LoadMemberAppointments(0, kUser, kDay, loaded);
            std::vector<std::string> seen;
            bool whole = true;
            for (WGAPPOINTMENT* entry : loaded) {
                // A record read halfway through a write would show in one of these fields: another
                // member, another day, a state other than live or a description that isn't the
                // host's.
                whole = whole && entry->Member() == kUser && entry->date == kDay && entry->state == 0 &&
                        std::string(entry->description).rfind("host 738002/", 0) == 0;
                seen.push_back(std::to_string(entry->hostId));
                delete entry;
            }
            std::sort(seen.begin(), seen.end());
            if (!whole) return 1;
            // The ids are sorted, so an entry met twice stands next to its double.
            if (std::adjacent_find(seen.begin(), seen.end()) != seen.end()) return 2;
        }
        // Only after the last publish is the exact schedule demanded; during the rounds above an
        // incomplete list is accepted. The codes 1 to 4 tell which check failed.
        if (published.Await() != 1) return 3;
        return Loaded(kUser, kDay) == newSet ? 0 : 4;
    });
    ASSERT_EQ(start.Await(), 1);
    // The first run replaces the old schedule by the new, the other two remove and write the same
    // one again, which gives the reader more chances to come in between.
    for (int run = 0; run < 3; ++run) ASSERT_TRUE(PublishSchedule(0, progress));
    published.Raise();
    EXPECT_EQ(testsupport::WaitForChild(reader), 0);
    EXPECT_EQ(Loaded(kUser, kDay), newSet);
    const SiteContents contents = Contents();
    EXPECT_EQ(contents.records.size(), newSet.size());
    EXPECT_EQ(contents.keys.size(), newSet.size());
}

class OfflineLog : public Publishing {
protected:
    std::string LogFile(const char* name) const { return HostDirectory() + "/" + name; }
    std::vector<std::string> LogKeys() const { return AllKeys(LogFile("wglog.k1"), kLogKeyLength, 1); }
    // Taken once when the fixture is built. The keys expected below contain this second, which
    // works because the virtual clock doesn't run on by itself.
    const LONG now_ = static_cast<LONG>(layer::NowMs() / 1000);
};

TEST_F(OfflineLog, RecordHoldsTheAppointmentActionWorkgroupAndTime) {
    WGAPPOINTMENT entry = SiteEntry(kUser, kToday, 12, 5);
    WGLOGRECORD record(&entry, 0, kLogActionDelete, 1234567);
    const char* bytes = reinterpret_cast<const char*>(&record);
    EXPECT_EQ(std::memcmp(bytes, &entry, sizeof entry), 0);
    // Fixes the layout behind the appointment's 119 bytes: two bytes of action, 32 of workgroup
    // name from 121, four of time from 153. Numbers are stored low byte first, so 1234567, which
    // is hex 12D687, reads 87 D6 12 00.
    EXPECT_EQ(std::string(bytes + 119, 2), std::string("\x03\x00", 2));
    EXPECT_EQ(std::string(bytes + 121, 32), std::string("Sales") + std::string(27, '\0'));
    EXPECT_EQ(std::string(bytes + 153, 4), std::string("\x87\xD6\x12\x00", 4));
    char key[kLogKeyLength + 1];
    record.GETKEY(key);
    // The key is the name right-aligned to 32 characters and the time right-aligned to 10: 27
    // blanks and "Sales", then three blanks and seven digits. Being padded, the keys sort by
    // workgroup first and by time within it.
    EXPECT_EQ(std::string(key), std::string(27, ' ') + "Sales" + "   1234567");

    // Without an appointment the record's first part is all zeros, not leftover memory.
    WGLOGRECORD none(nullptr, 0, kLogActionAdd, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&none), sizeof(WGAPPOINTMENT)),
              std::string(sizeof(WGAPPOINTMENT), '\0'));
    // A longer workgroup name is cut to the field's 31 characters.
    AppendWorkgroupName(std::string(40, 'W').c_str());
    WGLOGRECORD longName(nullptr, 1, kLogActionAdd, 0);
    longName.GETKEY(key);
    EXPECT_EQ(std::string(key), " " + std::string(31, 'W') + std::string(9, ' ') + "0");
}

TEST_F(OfflineLog, LoggedChangesLeaveTheSiteUntilReplayed) {
    WGAPPOINTMENT kept = SiteEntry(kUser, kToday, 4, 1);
    WGAPPOINTMENT removed = SiteEntry(kUser, kToday, 8, 2);
    for (WGAPPOINTMENT* entry : {&kept, &removed}) ASSERT_TRUE(SaveWorkgroupAppointment(0, entry));
    const SiteContents before = Contents();
    AppendWorkgroupName("Design");

    WGAPPOINTMENT added = SiteEntry(kUser, kToday, 20, 3);
    // The results count 1, 2, 3 through both workgroups, since they share one log file; the
    // workgroup is told apart by the name in record and key.
    EXPECT_EQ(LogAppointmentOffline(&added, 0, kLogActionAdd), 1);
    EXPECT_EQ(LogAppointmentOffline(&removed, 0, kLogActionDelete), 2);
    WGAPPOINTMENT elsewhere = SiteEntry(kUser, kToday, 28, 4);
    EXPECT_EQ(LogAppointmentOffline(&elsewhere, 1, kLogActionAdd), 3);
    EXPECT_EQ(Contents(), before);
    // No blanks between name and time: the seconds of the clock have ten digits and fill their
    // field.
    const std::string salesKey = std::string(27, ' ') + "Sales" + std::to_string(now_);
    const std::string designKey = std::string(26, ' ') + "Design" + std::to_string(now_);
    // Both entries for Sales have the same second and so the same key, which the log has to allow.
    // They come before Design because the blank in the 27th place sorts before a letter.
    EXPECT_EQ(LogKeys(), (std::vector<std::string>{salesKey, salesKey, designKey}));
    const std::vector<std::string> logged = LiveRecords(LogFile("wglog.fil"), kLogRecordLength);
    ASSERT_EQ(logged.size(), 3u);
    WGLOGRECORD first;
    std::memcpy(&first, logged[0].data(), sizeof first);
    EXPECT_EQ(LONG{first.time}, now_);

    // Two entries are replayed, the add and the delete, so entry 3 appears and entry 2 goes. The
    // one for Design is not touched and keeps its key.
    EXPECT_EQ(ReplayAppointmentLog(0), 2);
    EXPECT_EQ(Loaded(kUser, kToday), (std::vector<std::string>{"site entry#1#1", "site entry#3#1"}));
    EXPECT_EQ(LogKeys(), std::vector<std::string>{designKey});
    // Replayed entries leave the log, so a second replay finds nothing and can't apply a change
    // twice.
    EXPECT_EQ(ReplayAppointmentLog(0), 0);
    EXPECT_EQ(ReplayAppointmentLog(1), 1);
    // Entry 4 was logged for the second workgroup but is found through the first, as both names
    // lead to the fixture's one site.
    EXPECT_EQ(Loaded(kUser, kToday),
              (std::vector<std::string>{"site entry#1#1", "site entry#3#1", "site entry#4#1"}));
    EXPECT_EQ(LogKeys(), std::vector<std::string>{});
}

TEST_F(OfflineLog, LogsOpenInTheHostDataSet) {
    std::unique_ptr<CIndexedDataFile> appointments(OpenAppointmentLog());
    std::unique_ptr<CIndexedDataFile> requests(OpenRequestLog());
    ASSERT_TRUE(appointments && requests);
    EXPECT_TRUE(std::filesystem::exists(LogFile("wglog.fil")) && std::filesystem::exists(LogFile("wglog.k1")));
    EXPECT_TRUE(std::filesystem::exists(LogFile("wgreqlog.fil")) && std::filesystem::exists(LogFile("wgreqlog.k1")));
    // Only the header: opening makes the files but logs nothing.
    EXPECT_EQ(access_record_count(requests->DataHandle()), 1);
}

TEST_F(OfflineLog, NoHostDataSetMeansNoLog) {
    SetHostNotesDatabase(0);
    WGAPPOINTMENT entry = SiteEntry(kUser, kToday, 4, 1);
    EXPECT_EQ(OpenAppointmentLog(), nullptr);
    EXPECT_EQ(OpenRequestLog(), nullptr);
    // The results differ in meaning: 0 says that nothing was logged, while a replay gives -1 when
    // there is no log at all, because 0 there means a log with nothing to replay.
    EXPECT_EQ(LogAppointmentOffline(&entry, 0, kLogActionAdd), 0);
    EXPECT_EQ(ReplayAppointmentLog(0), -1);
}

}  // namespace
