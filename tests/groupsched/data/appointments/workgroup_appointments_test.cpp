/*
 * Checks the appointments that members publish to a shared site, from saving and loading to
 * deletion by entry, by date range and by member. Two stores take part: a host database, opened
 * for each test, and the site's files, with notes copied between them by functions that return the
 * new note's id. Entries are found by a key of member, day and slot, which several may share, so
 * the host id and request number tell them apart. Notes are followed through the deletions, since
 * some go with their entry and others must stay.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/workgroup.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "key_listing.h"
#include "member_samples.h"
#include "site_directory.h"
#include "win/layer.h"

namespace {

using testsupport::AllKeys;
using testsupport::SiteDirectory;

constexpr LONG kDay = 738000;

// An entry of 4 slots. Both texts are copied unchecked, so they have to fit the record's fields.
WGAPPOINTMENT Entry(const char* member, LONG date, SHORT slot, LONG hostId, LONG requestNumber = kNoRequestNumber,
                    SHORT kind = 1, const char* description = "entry") {
    WGAPPOINTMENT appointment;
    std::strcpy(appointment.member, member);
    std::strcpy(appointment.description, description);
    appointment.date = date;
    appointment.startSlot = slot;
    appointment.length = 4;
    appointment.kind = kind;
    appointment.hostId = hostId;
    appointment.requestNumber = requestNumber;
    return appointment;
}

class WorkgroupAppointments : public testing::Test {
protected:
    void SetUp() override {
        site_.MakeSite();
        std::filesystem::create_directory(site_.Root() / "host");
        db_ = kvhost_open_database((site_.Root() / "host").string().c_str());
        ASSERT_NE(db_, 0);
        // The functions that copy notes take only note ids, so the database they use on the host
        // side has to be set here, after it is opened.
        SetHostNotesDatabase(db_);
    }
    void TearDown() override { kvhost_close_database(db_); }

    // The entries loaded for the member and day, as (description, host id) texts.
    std::vector<std::string> Loaded(const char* member, LONG date) {
        std::vector<WGAPPOINTMENT*> loaded;
        int count = LoadMemberAppointments(0, member, date, loaded);
        std::vector<std::string> texts;
        for (WGAPPOINTMENT* appointment : loaded) {
            texts.push_back(std::string(appointment->description) + "#" + std::to_string(appointment->hostId));
            // Loading hands over entries the caller must delete, so they are turned into texts
            // first.
            delete appointment;
        }
        EXPECT_EQ(count, static_cast<int>(texts.size()));
        return texts;
    }
    LONG HostNote(const std::string& text) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        LONG id = 0;
        EXPECT_TRUE(kvapi_store_note(db_, block, 0, 0, static_cast<LONG>(text.size() + 1), &id,
                                     kvhost_notes_file(db_), 0, 0));
        GlobalFree(block);
        return id;
    }
    std::string HostNoteText(LONG id) {
        LONG length = 0;
        HGLOBAL block = kvapi_load_note(db_, kvhost_notes_file(db_), id, &length);
        // A null block means the database has no note under this id.
        if (!block) return "<none>";
        std::string text(static_cast<const char*>(GlobalLock(block)));
        GlobalUnlock(block);
        GlobalFree(block);
        return text;
    }
    // The site note's text, copied back into the host.
    std::string SiteNoteText(LONG siteNoteId) {
        // Reading goes through a fresh copy in the host; a site note that is gone gives host id 0.
        LONG hostId = CopyNoteFromWorkgroup(0, siteNoteId);
        return hostId == 0 ? "<none>" : HostNoteText(hostId);
    }
    std::vector<std::string> Keys() const { return AllKeys(site_.SiteFile("wgappt.k1"), kAppointmentKeyLength, 1); }

    SiteDirectory site_;
    WORD db_ = 0;
};

TEST_F(WorkgroupAppointments, SavedEntriesAreFoundByMemberAndDayWithSeveralInOneSlot) {
    for (WGAPPOINTMENT entry :
         {Entry("Alice", kDay, 36, 1, -1, 1, "first"), Entry("Alice", kDay, 36, 2, -1, 1, "second"),
          Entry("Alice", kDay, 8, 3, -1, 1, "early"), Entry("Alice", kDay + 1, 8, 4), Entry("Alicia", kDay, 8, 5),
          Entry("Bob", kDay, 8, 6)}) {
        ASSERT_TRUE(SaveWorkgroupAppointment(0, &entry));
    }
    // Entries come back in slot order, and the two in slot 36 in the order they were saved.
    EXPECT_EQ(Loaded("Alice", kDay), (std::vector<std::string>{"early#3", "first#1", "second#2"}));
    EXPECT_EQ(Loaded("Bob", kDay), std::vector<std::string>{"entry#6"});
    EXPECT_TRUE(Loaded("Carol", kDay).empty());
    std::vector<std::string> keys = Keys();
    ASSERT_EQ(keys.size(), 6u);
    // The member takes 32 columns, the day follows, and the slot is set right in two, so slot 8
    // with its leading blank sorts before 36.
    EXPECT_EQ(keys[0], "Alice" + std::string(27, ' ') + "738000 8");
    EXPECT_EQ(keys[1], "Alice" + std::string(27, ' ') + "73800036");
    // Equal keys are allowed, so a key alone doesn't identify an entry.
    EXPECT_EQ(keys[2], keys[1]);
}

TEST_F(WorkgroupAppointments, DaysTheKeysCannotHoldAreRefused) {
    // The days just outside each end. Day 0 and kLastSiteDay themselves can be stored, as the
    // member deletion test shows.
    for (LONG day : {LONG{-1}, LONG{kLastSiteDay + 1}}) {
        WGAPPOINTMENT entry = Entry("Alice", day, 0, 1);
        EXPECT_FALSE(SaveWorkgroupAppointment(0, &entry));
    }
    EXPECT_TRUE(Keys().empty());
}

TEST_F(WorkgroupAppointments, DeleteTakesOnlyTheEntryWithTheSameHostIdAndRequestNumber) {
    // All three share one key, and two of them share host id 7, so neither the key nor the host id
    // is enough to pick one.
    for (WGAPPOINTMENT entry : {Entry("Alice", kDay, 36, 7, -1, 1, "host"),
                                Entry("Alice", kDay, 36, 0, 41, 2, "request"), Entry("Alice", kDay, 36, 7, 42, 2, "both")}) {
        SaveWorkgroupAppointment(0, &entry);
    }
    WGAPPOINTMENT byRequest = Entry("Alice", kDay, 36, 0, 41);
    EXPECT_TRUE(DeleteWorkgroupAppointment(0, &byRequest));
    EXPECT_FALSE(DeleteWorkgroupAppointment(0, &byRequest));
    // This has host id 7 and no request number, so it takes "host" and leaves "both", whose
    // request number is 42.
    WGAPPOINTMENT byHostId = Entry("Alice", kDay, 36, 7);
    EXPECT_TRUE(DeleteWorkgroupAppointment(0, &byHostId));
    EXPECT_EQ(Loaded("Alice", kDay), std::vector<std::string>{"both#7"});

    WGAPPOINTMENT otherIds = Entry("Alice", kDay, 36, 99, 99);
    EXPECT_FALSE(DeleteWorkgroupAppointment(0, &otherIds));
    // Both ids match the remaining entry here, but slot 37 makes another key, so nothing is found.
    WGAPPOINTMENT otherSlot = Entry("Alice", kDay, 37, 7, 42);
    EXPECT_FALSE(DeleteWorkgroupAppointment(0, &otherSlot));
    EXPECT_EQ(Keys().size(), 1u);
}

TEST_F(WorkgroupAppointments, PublishedHostAppointmentsCarryTheirNotesToTheSite) {
    TAGAPPOINTSTRUCT records[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The three records get slots 40, 44 and 48 and ids 100 to 102.
        kvapi_new_appointment(db_, kDay, static_cast<WORD>(40 + i * 4), &records[i]);
        records[i].id = 100 + i;
        std::strcpy(records[i].description, "host");
    }
    records[0].noteId = HostNote("agenda: budget");
    // A record with this state is passed over when publishing, which is why only two of the three
    // load below.
    records[2].state = 1;
    ASSERT_TRUE(AddHostAppointments(0, "Alice", records, 3));

    std::vector<WGAPPOINTMENT*> loaded;
    // Fatal on a wrong count, because the lines below index the list.
    ASSERT_EQ(LoadMemberAppointments(0, "Alice", kDay, loaded), 2);
    EXPECT_EQ(+loaded[0]->hostId, 100);
    EXPECT_NE(+loaded[0]->noteId, kNoSiteNote);
    EXPECT_EQ(SiteNoteText(loaded[0]->noteId), "agenda: budget");
    EXPECT_EQ(+loaded[1]->hostId, 101);
    EXPECT_EQ(+loaded[1]->noteId, kNoSiteNote);
    EXPECT_EQ(+loaded[1]->requestNumber, kNoRequestNumber);
    for (WGAPPOINTMENT* appointment : loaded) delete appointment;
    // Host note id 0 stands for no note, and copying it gives the site's own value for none.
    EXPECT_EQ(CopyNoteToWorkgroup(0, 0), kNoSiteNote);
}

// A confirmed request replaces the invitee's requested entry; the organiser's note that the
// entry shares with the request must outlive it, to be copied into the invitee's schedule.
TEST_F(WorkgroupAppointments, DeletingARequestedGroupEntryKeepsItsNote) {
    LONG requestNote = CopyNoteToWorkgroup(HostNote("bring the figures"), 0);
    ASSERT_NE(requestNote, kNoSiteNote);
    // A requested group entry has no host appointment yet, so its host id is 0 and request number
    // 17 identifies it.
    WGAPPOINTMENT requested = Entry("Bob", kDay, 40, 0, 17, kGroupAppointmentKind, "Budget review");
    requested.noteId = requestNote;
    requested.requested = 1;
    ASSERT_TRUE(SaveWorkgroupAppointment(0, &requested));

    ASSERT_TRUE(DeleteWorkgroupAppointment(0, &requested));
    EXPECT_TRUE(Loaded("Bob", kDay).empty());
    LONG hostNote = CopyNoteFromWorkgroup(0, requestNote);
    EXPECT_EQ(HostNoteText(hostNote), "bring the figures");

    // The contrast: an ordinary entry owns its note, and deleting the entry deletes the note too.
    LONG ownNote = CopyNoteToWorkgroup(HostNote("private"), 0);
    WGAPPOINTMENT own = Entry("Bob", kDay, 44, 55);
    own.noteId = ownNote;
    SaveWorkgroupAppointment(0, &own);
    // The note goes with the stored entry, whatever id the caller's copy carries.
    WGAPPOINTMENT asTheCallerHasIt = Entry("Bob", kDay, 44, 55);
    ASSERT_TRUE(DeleteWorkgroupAppointment(0, &asTheCallerHasIt));
    EXPECT_EQ(SiteNoteText(ownNote), "<none>");
}

TEST_F(WorkgroupAppointments, MemberDeletionsInARangeKeepGroupEntriesUnlessAsked) {
    LONG note = CopyNoteToWorkgroup(HostNote("old note"), 0);
    WGAPPOINTMENT withNote = Entry("Alice", kDay, 10, 1);
    withNote.noteId = note;
    // Around the range kDay to kDay + 1 lie one entry before it, one after it and one of a member
    // with a similar name. The group entry lies inside it.
    for (WGAPPOINTMENT entry : {withNote, Entry("Alice", kDay, 20, 2, 5, kGroupAppointmentKind),
                                Entry("Alice", kDay + 1, 10, 3), Entry("Alice", kDay + 5, 10, 4),
                                Entry("Alice", kDay - 1, 10, 5), Entry("Alicia", kDay, 10, 6)}) {
        SaveWorkgroupAppointment(0, &entry);
    }
    // Both end days belong to the range. FALSE spares the group entry, so entry 2 is all that is
    // left on kDay.
    DeleteMemberAppointments(site_.Site().c_str(), "Alice", kDay, kDay + 1, FALSE);
    EXPECT_EQ(Loaded("Alice", kDay), std::vector<std::string>{"entry#2"});
    EXPECT_TRUE(Loaded("Alice", kDay + 1).empty());
    EXPECT_EQ(Loaded("Alice", kDay + 5).size(), 1u);
    EXPECT_EQ(Loaded("Alice", kDay - 1).size(), 1u);
    EXPECT_EQ(Loaded("Alicia", kDay).size(), 1u);
    EXPECT_EQ(SiteNoteText(note), "<none>");

    // An end before the start covers the start day alone, so the entry on kDay - 1 stays. TRUE now
    // takes the group entry, leaving three keys.
    DeleteMemberAppointments(site_.Site().c_str(), "Alice", kDay, kDay - 3, TRUE);
    EXPECT_TRUE(Loaded("Alice", kDay).empty());
    EXPECT_EQ(Keys().size(), 3u);
}

TEST_F(WorkgroupAppointments, DeletingAMemberRemovesAllHisEntries) {
    WGMEMBER alice = testsupport::User("Alice");
    testsupport::SaveMember(site_.Site().c_str(), alice);
    // The entries sit on the first and last days a key can hold, with a group entry between, so a
    // range that stops short or spares groups would leave a key behind.
    for (WGAPPOINTMENT entry : {Entry("Alice", 0, 0, 1), Entry("Alice", kDay, 20, 2, 5, kGroupAppointmentKind),
                                Entry("Alice", kLastSiteDay, 95, 3), Entry("Alicia", kDay, 10, 4)}) {
        SaveWorkgroupAppointment(0, &entry);
    }
    ASSERT_TRUE(DELETEWORKGROUPMEMBER(site_.Site().c_str(), &alice, FALSE, nullptr));
    EXPECT_EQ(Keys(), std::vector<std::string>{"Alicia" + std::string(26, ' ') + "73800010"});
}

TEST_F(WorkgroupAppointments, BusyAppointmentFilesRefuseTheOperations) {
    WGAPPOINTMENT entry = Entry("Alice", kDay, 10, 1);
    SaveWorkgroupAppointment(0, &entry);
    // Stored first and locked afterwards, so there is an entry that the refused calls could have
    // changed.
    testsupport::ByteHolder holder(site_.Site(), kAppointmentFilesLockByte);
    ASSERT_TRUE(holder.Held());
    EXPECT_FALSE(SaveWorkgroupAppointment(0, &entry));
    EXPECT_FALSE(DeleteWorkgroupAppointment(0, &entry));
    std::vector<WGAPPOINTMENT*> loaded;
    EXPECT_EQ(LoadMemberAppointments(0, "Alice", kDay, loaded), 0);
    holder.Release();
    // Saving the same entry twice would normally add a second key, so a single key shows that the
    // save was refused.
    EXPECT_EQ(Keys().size(), 1u);
}

TEST_F(WorkgroupAppointments, NoSiteNoFiles) {
    // The calls given 0 in place of a path depend on the site path set here.
    SetSitePath("");
    WGAPPOINTMENT entry = Entry("Alice", kDay, 10, 1);
    EXPECT_FALSE(SaveWorkgroupAppointment(0, &entry));
    EXPECT_EQ(OpenMemoFileForWorkgroup(0), nullptr);
    EXPECT_EQ(OPENAPPOINTMENTFILES((site_.Root() / "local/").string().c_str()), nullptr);
    // The host database is still open, so the note itself is stored and it is the copy to the site
    // that fails.
    EXPECT_EQ(CopyNoteToWorkgroup(HostNote("x"), 0), kNoSiteNote);
}

}  // namespace
