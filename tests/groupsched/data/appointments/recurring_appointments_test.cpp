/*
 * Checks how repeating appointments are stored in a site's files and turned into ordinary entries
 * for one day. The record tests work in memory: a host pattern is copied into a WGRECURRINGAPPT,
 * which yields its index key and a WGAPPOINTMENT. The fixture tests go through the files: patterns
 * are saved under member and id, expanded for a day, and deleted together with their notes. The
 * last ones cover a held lock, a shortened data file and a directory without a site, where the
 * calls must fail without harming what is stored.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "golden_bytes.h"
#include "groupsched/data/workgroup.h"
#include "host/kvapi.h"
#include "key_listing.h"
#include "site_directory.h"
#include "win/layer.h"

namespace {

using testsupport::AllKeys;
using testsupport::GoldenBytes;
using testsupport::RecordBytes;
using testsupport::SiteDirectory;

constexpr LONG kWed1Mar2000 = 730546;
constexpr LONG kMon6Mar2000 = kWed1Mar2000 + 5;
// The weekdays byte holds one bit a day, with Monday in bit 1.
constexpr BYTE kMonday = 1 << 1;

// A live daily or weekly pattern lasting one hour (4 slots), without a note, whose first day is
// Wednesday 1 March 2000. The description is copied unchecked, so it has to fit the host field.
TAGRECURAPPOINTSTRUCT Pattern(LONG id, BYTE kind, BYTE interval, BYTE weekdays, SHORT slot,
                              const char* description = "pattern") {
    TAGRECURAPPOINTSTRUCT host{};
    std::strcpy(host.description, description);
    host.firstDay = kWed1Mar2000;
    host.startSlot = slot;
    host.repeatKind = kind;
    host.interval = interval;
    host.weekdays = weekdays;
    host.length = 4;
    host.noteId = kNoSiteNote;
    host.id = id;
    return host;
}

// Changing any value here changes the bytes and the key that the golden files are compared with.
TAGRECURAPPOINTSTRUCT WeeklyStaffMeeting() {
    TAGRECURAPPOINTSTRUCT host = Pattern(77, RECUR_WEEKLY, 1, kMonday, 54, "Staff meeting");
    host.firstDay = 738000;
    host.carried59 = 6;
    return host;
}

TEST(RecurringRecord, CopiedFromTheHostMatchesItsGoldenBytesAndKey) {
    WGRECURRINGAPPT record(WeeklyStaffMeeting(), "Alice");
    EXPECT_EQ(RecordBytes(record), GoldenBytes("wgrecurringappt"));
    char key[kRecurringKeyLength + 1];
    // Filled with x so that the comparison below holds only if GETKEY writes the closing NUL
    // itself.
    std::memset(key, 'x', sizeof key);
    record.GETKEY(key);
    EXPECT_EQ(std::string(key), GoldenBytes("wgrecurringappt_key"));

    WGAPPOINTMENT entry;
    record.TOWGAPPOINTMENT(&entry, 738004);
    EXPECT_EQ(RecordBytes(entry), GoldenBytes("recurring_entry"));
}

TEST(RecurringRecord, NewCopiedAndLongNamedRecords) {
    WGRECURRINGAPPT empty;
    EXPECT_EQ(RecordBytes(empty), std::string(120, '\0'));

    WGRECURRINGAPPT original(WeeklyStaffMeeting(), "Alice");
    WGRECURRINGAPPT copy(original);
    EXPECT_EQ(RecordBytes(copy), RecordBytes(original));

    // The name keeps 31 characters and its NUL; the key holds exactly its 42.
    WGRECURRINGAPPT longNamed(WeeklyStaffMeeting(), std::string(40, 'n').c_str());
    EXPECT_EQ(longNamed.Member(), std::string(31, 'n'));
    EXPECT_EQ(longNamed.member[31], '\0');
    TAGRECURAPPOINTSTRUCT widest = WeeklyStaffMeeting();
    // The key writes the id unsigned, so -1 becomes 4294967295, the widest id there is. 31
    // letters, a blank and 10 digits make 42.
    widest.id = -1;
    WGRECURRINGAPPT widestId(widest, std::string(40, 'n').c_str());
    char key[kRecurringKeyLength + 1];
    widestId.GETKEY(key);
    EXPECT_EQ(std::string(key), std::string(31, 'n') + " 4294967295");
}

// The start time is a float that reads as hours and minutes: the hour stands before the point and
// the minutes are its two decimals.
struct EntryCase {
    const char* what;
    SHORT slot;
    BYTE privateFlag;
    float startTime;
    SHORT kind;
};

// Slot 54 is 54 / 4 = 13 hours with 2 quarters left, so 13.30. Hour 0 becomes 12, while hours from
// 13 on stay on the 24-hour clock.
const EntryCase kEntries[] = {
    {"midnight is written as 12", 0, 0, 12.00f, kRecurringEntryKind},
    {"0:30 gives 12.30", 2, 0, 12.30f, kRecurringEntryKind},
    {"1:00", 4, 0, 1.00f, kRecurringEntryKind},
    {"13:30 gives 13.30, private", 54, 1, 13.30f, kPrivateRecurringEntryKind},
    {"23:45, any nonzero private byte", 95, 0x80, 23.45f, kPrivateRecurringEntryKind},
};

class RecurringEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(RecurringEntry, TakesItsTimeFromTheSlotAndItsKindFromThePrivateByte) {
    TAGRECURAPPOINTSTRUCT host = Pattern(9, RECUR_DAILY, 1, 0, GetParam().slot, std::string(30, 'd').c_str());
    host.privateFlag = GetParam().privateFlag;
    host.noteId = 31;
    WGRECURRINGAPPT record(host, "Bob");
    WGAPPOINTMENT entry;
    // Junk put in beforehand, so the zeros expected at the end prove that the conversion clears
    // these bytes and doesn't just find them clear.
    std::memset(entry.reserved, 0xee, sizeof entry.reserved);
    record.TOWGAPPOINTMENT(&entry, kMon6Mar2000);
    EXPECT_EQ(entry.startTime, GetParam().startTime);
    EXPECT_EQ(entry.kind, GetParam().kind);
    EXPECT_EQ(entry.startSlot, GetParam().slot);
    EXPECT_EQ(entry.Member(), "Bob");
    EXPECT_EQ(std::string(entry.description), std::string(30, 'd'));
    // The unary plus hands EXPECT_EQ a temporary value. The macro takes its arguments by
    // reference, and a reference can't safely refer to a member that isn't aligned.
    EXPECT_EQ(+entry.date, kMon6Mar2000);
    EXPECT_EQ(+entry.noteId, 31);
    EXPECT_EQ(+entry.recurringId, 9);
    // An expanded entry is tied to its pattern by recurringId alone; the request number and host
    // id stay 0.
    EXPECT_EQ(+entry.requestNumber, 0);
    EXPECT_EQ(+entry.hostId, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.reserved), 16), std::string(16, '\0'));
}

INSTANTIATE_TEST_SUITE_P(Slots, RecurringEntry, testing::ValuesIn(kEntries));

class RecurringAppointments : public testing::Test {
protected:
    // The site has to exist before a test saves or expands, because the file functions don't
    // create one.
    void SetUp() override { site_.MakeSite(); }

    void Save(const TAGRECURAPPOINTSTRUCT& host, const char* member) {
        WGRECURRINGAPPT record(host, member);
        // ASSERT_TRUE returns from this helper only. After a failed save the calling test runs on.
        ASSERT_TRUE(SaveRecurringAppt(site_.Site().c_str(), &record));
    }
    // The entries expanded for the member and day after those given, as "id@slot" texts.
    std::vector<std::string> Expanded(const char* member, LONG date, std::vector<WGAPPOINTMENT*> entries = {}) {
        // The vector is a copy but its pointers are the caller's, so the number given marks where
        // the new entries begin.
        const std::size_t given = entries.size();
        int count = ExpandRecurringAppts(0, member, date, entries);
        // The count returned is the size of the whole list, including entries that were in it
        // before the call.
        EXPECT_EQ(count, static_cast<int>(entries.size()));
        std::vector<std::string> texts;
        for (std::size_t i = given; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->Member(), member);
            texts.push_back(std::to_string(entries[i]->recurringId) + "@" + std::to_string(entries[i]->startSlot));
        }
        // Expansion allocates the entries it adds and the receiver deletes them. Starting at the
        // given number spares the caller's own, which may live on the stack.
        for (std::size_t i = given; i < entries.size(); ++i) delete entries[i];
        return texts;
    }
    std::vector<std::string> Keys() const { return AllKeys(site_.SiteFile("wgrecur.k1"), kRecurringKeyLength, 1); }
    LONG SiteNote(const std::string& text) {
        std::unique_ptr<CLockingMemoFile> memo(OpenMemoFile(site_.Site().c_str()));
        EXPECT_TRUE(memo);
        // ASSERT can't be used in a function that returns a value, so the missing file is handled
        // by hand.
        if (!memo) return kNoSiteNote;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        // The length counts the NUL, so the stored note can be read back as a C string. The block
        // still belongs to this helper, which frees it afterwards.
        LONG id = kvapi_write_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), block, static_cast<LONG>(text.size() + 1));
        GlobalFree(block);
        return id;
    }
    bool SiteNoteExists(LONG id) {
        std::unique_ptr<CLockingMemoFile> memo(OpenMemoFile(site_.Site().c_str()));
        // A length of 0 is read as no such note. The memo file is opened for this one question and
        // closed on return, so it isn't held open between the operations under test.
        return memo && kvapi_memo_length(0, memo->MemoHandle1(), id) != 0;
    }

    SiteDirectory site_;
};

// The member is padded to 32 columns and the id set right in 10, making the 42 of a key. Setting
// the id right makes text order follow number order, so 3 comes before 12.
std::string RecurringKey(const char* member, LONG id) {
    char text[64];
    std::snprintf(text, sizeof text, "%-32s%10ld", member, static_cast<long>(id));
    return text;
}

TEST_F(RecurringAppointments, SavedPatternsAreKeyedByMemberAndIdAndExpandOnTheirDaysOnly) {
    Save(Pattern(12, RECUR_WEEKLY, 1, kMonday, 36), "Ann");
    Save(Pattern(3, RECUR_DAILY, 2, 0, 8), "Ann");
    // Anne begins like Ann and sorts after her, because the padding blank comes before a letter.
    // She shows whether the walk stops at the end of Ann's keys.
    Save(Pattern(5, RECUR_DAILY, 1, 0, 40), "Anne");
    // Saving stores the record live, whatever state it came with.
    TAGRECURAPPOINTSTRUCT notYetLive = Pattern(6, RECUR_DAILY, 1, 0, 44);
    notYetLive.state = 5;
    Save(notYetLive, "Ann");
    EXPECT_EQ(Keys(), (std::vector<std::string>{RecurringKey("Ann", 3), RecurringKey("Ann", 6), RecurringKey("Ann", 12),
                                                RecurringKey("Anne", 5)}));
    EXPECT_EQ(site_.Bytes("wgrecur.fil").size() % sizeof(WGRECURRINGAPPT), 0u);

    // 6 March is a Monday, five days after the daily patterns' first day.
    EXPECT_EQ(Expanded("Ann", kMon6Mar2000), (std::vector<std::string>{"6@44", "12@36"}));
    // The 7th is six days after the first day, a multiple of 2, so pattern 3 falls on it; the 6th
    // is five days after and doesn't count. The Monday pattern drops out.
    EXPECT_EQ(Expanded("Ann", kMon6Mar2000 + 1), (std::vector<std::string>{"3@8", "6@44"}));
    EXPECT_EQ(Expanded("Ann", kWed1Mar2000 - 1), std::vector<std::string>{});
    EXPECT_EQ(Expanded("Anne", kMon6Mar2000), std::vector<std::string>{"5@40"});
    // The start of a name finds nothing: the whole padded member column has to match.
    EXPECT_EQ(Expanded("An", kMon6Mar2000), std::vector<std::string>{});
}

TEST_F(RecurringAppointments, AnEntryAlreadyCarryingThePatternsIdWins) {
    Save(Pattern(12, RECUR_WEEKLY, 1, kMonday, 36), "Ann");
    Save(Pattern(3, RECUR_DAILY, 1, 0, 8), "Ann");
    // Stands for an occurrence already in the day's list and moved to slot 60. Pattern 12 would
    // fall on this Monday at slot 36, but its id is present, so only pattern 3 is added.
    WGAPPOINTMENT single;
    single.recurringId = 12;
    single.startSlot = 60;
    std::vector<WGAPPOINTMENT*> entries{&single};
    EXPECT_EQ(Expanded("Ann", kMon6Mar2000, entries), std::vector<std::string>{"3@8"});
    EXPECT_EQ(single.startSlot, 60);
}

TEST_F(RecurringAppointments, DeletingAMembersPatternsTakesTheirNotesAndLeavesOthers) {
    LONG annNote = SiteNote("ann's agenda");
    LONG anneNote = SiteNote("anne's agenda");
    // One of Ann's two patterns has a note and the other has none, so the deletion meets both
    // kinds.
    TAGRECURAPPOINTSTRUCT withNote = Pattern(12, RECUR_DAILY, 1, 0, 36);
    withNote.noteId = annNote;
    Save(withNote, "Ann");
    Save(Pattern(3, RECUR_DAILY, 1, 0, 8), "Ann");
    TAGRECURAPPOINTSTRUCT anneWithNote = Pattern(5, RECUR_DAILY, 1, 0, 40);
    anneWithNote.noteId = anneNote;
    Save(anneWithNote, "Anne");
    Save(Pattern(7, RECUR_DAILY, 1, 0, 40), "Bob");

    EXPECT_TRUE(DeleteMemberRecurringAppts(site_.Site().c_str(), "Ann"));
    EXPECT_EQ(Keys(), (std::vector<std::string>{RecurringKey("Anne", 5), RecurringKey("Bob", 7)}));
    EXPECT_FALSE(SiteNoteExists(annNote));
    EXPECT_TRUE(SiteNoteExists(anneNote));
    EXPECT_EQ(Expanded("Ann", kMon6Mar2000), std::vector<std::string>{});
    EXPECT_EQ(Expanded("Anne", kMon6Mar2000), std::vector<std::string>{"5@40"});

    EXPECT_TRUE(DeleteMemberRecurringAppts(site_.Site().c_str(), "Bob"));
    // The second call finds nothing left to delete, and that still counts as success.
    EXPECT_TRUE(DeleteMemberRecurringAppts(site_.Site().c_str(), "Bob"));
    EXPECT_EQ(Keys(), std::vector<std::string>{RecurringKey("Anne", 5)});
}

TEST_F(RecurringAppointments, AnEmptyFileExpandsToNothingAndDeletesWithSuccess) {
    EXPECT_EQ(Expanded("Ann", kMon6Mar2000), std::vector<std::string>{});
    EXPECT_TRUE(DeleteMemberRecurringAppts(site_.Site().c_str(), "Ann"));
    EXPECT_TRUE(Keys().empty());
}

TEST_F(RecurringAppointments, BusyRecurringFilesRefuseTheOperationsAfterTheStopBeep) {
    Save(Pattern(3, RECUR_DAILY, 1, 0, 8), "Ann");
    // Holding the lock byte makes the recurring files look in use elsewhere. The pattern is saved
    // beforehand, as a save would need the same files.
    testsupport::ByteHolder holder(site_.Site(), kRecurringFilesLockByte);
    ASSERT_TRUE(holder.Held());
    EXPECT_FALSE(DeleteMemberRecurringAppts(site_.Site().c_str(), "Ann"));
    std::vector<WGAPPOINTMENT*> entries;
    EXPECT_EQ(ExpandRecurringAppts(0, "Ann", kMon6Mar2000, entries), 0);
    auto beeps = layer::RecordedOf("beep");
    // The delete and the expansion are each refused once, with one beep apiece.
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps[0].flags, MB_ICONSTOP);
    holder.Release();
    EXPECT_EQ(Keys(), std::vector<std::string>{RecurringKey("Ann", 3)});
}

// A data file cut short in its last record: the records before it still expand, and the delete
// reports the failure and leaves the unreadable record's key in place.
TEST_F(RecurringAppointments, ATruncatedFileEndsTheWalksWithoutLosingWhatIsReadable) {
    Save(Pattern(3, RECUR_DAILY, 1, 0, 8), "Ann");
    Save(Pattern(4, RECUR_DAILY, 1, 0, 12), "Ann");
    // Bob's pattern is saved last, so his record is the one the cut below damages.
    Save(Pattern(5, RECUR_DAILY, 1, 0, 16), "Bob");
    const std::string bytes = site_.Bytes("wgrecur.fil");
    ASSERT_GE(bytes.size(), 2 * sizeof(WGRECURRINGAPPT));
    // Half a record is taken off the end: Ann's two stay whole and Bob's is left incomplete, while
    // its key in the index is untouched.
    std::filesystem::resize_file(site_.SiteFile("wgrecur.fil"), bytes.size() - sizeof(WGRECURRINGAPPT) / 2);

    EXPECT_EQ(Expanded("Ann", kMon6Mar2000), (std::vector<std::string>{"3@8", "4@12"}));
    EXPECT_EQ(Expanded("Bob", kMon6Mar2000), std::vector<std::string>{});
    EXPECT_FALSE(DeleteMemberRecurringAppts(site_.Site().c_str(), "Bob"));
    EXPECT_EQ(Keys().back(), RecurringKey("Bob", 5));
}

// MakeSite is left out on purpose, so the directory has no site in it.
TEST(RecurringFiles, WithoutASiteNothingOpens) {
    SiteDirectory site;
    EXPECT_EQ(OPENRECURAPPTFILES(site.Site().c_str()), nullptr);
    // Closing accepts null, so the result of a failed open can be passed on unchecked.
    CLOSERECURAPPTFILES(nullptr);
    EXPECT_FALSE(DeleteMemberRecurringAppts(site.Site().c_str(), "Ann"));
    WGRECURRINGAPPT record(WeeklyStaffMeeting(), "Ann");
    EXPECT_FALSE(SaveRecurringAppt(site.Site().c_str(), &record));
    std::vector<WGAPPOINTMENT*> entries;
    EXPECT_EQ(ExpandRecurringAppts(0, "Ann", kMon6Mar2000, entries), 0);
    // The refused save must not leave a new data file behind.
    EXPECT_FALSE(std::filesystem::exists(site.SiteFile("wgrecur.fil")));
}

}  // namespace
