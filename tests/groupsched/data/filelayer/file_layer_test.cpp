/*
 * Exercises the locked file layer from single byte locks up to the openers of whole site file
 * groups, on real files in a directory of the test's own. A lock object takes one byte of
 * lock.fil, and indexed and memo files are opened only after the lock they asked for is held;
 * destroying the object closes them and frees the byte. ByteHolder plays the competing process,
 * and waiting is measured on the layer's clock. The last tests follow a busy group up to the beep,
 * the message box and the pausing of the network timer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "byte_holder.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/workgroup.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "module_window.h"
#include "site_directory.h"
#include "win/scripted_user.h"

namespace {

using testsupport::ByteHolder;
using testsupport::SiteDirectory;

// Must equal the size of Record below: four bytes of lead and twelve of text. The file layer is
// told this length and reads and writes that many bytes through a plain pointer.
constexpr WORD kRecordLength = 16;
constexpr WORD kKeyLength = 8;

// The first four bytes belong to the file engine's bookkeeping: a deleted record has its tombstone
// mark there. Content of the record's own therefore starts at offset 4, in text.
struct Record {
    DWORD lead = 0;
    char text[12] = {};
};
static_assert(sizeof(Record) == kRecordLength);

class FileLayer : public testing::Test {
protected:
    // Hands back an object even when the lock or the files could not be had, so a test has to ask
    // IsLocked or HandlesOpen first. Key flag 1 is the default; the test of refused duplicates
    // passes 0.
    std::unique_ptr<CLOCKINGINDEXEDDATAFILE> OpenGroup(WORD lockByte, BOOL lockNow, WORD keyFlag = 1) {
        return std::make_unique<CLOCKINGINDEXEDDATAFILE>(site_.Site().c_str(), lockByte, Key().c_str(), kKeyLength,
                                                         keyFlag, Data().c_str(), kRecordLength, lockNow, 0);
    }
    std::string Key() const { return site_.SiteFile("test.k1"); }
    std::string Data() const { return site_.SiteFile("test.fil"); }
    // Seeking by zero from the current position moves nothing, so an open handle is left as it
    // was, while a closed one gives the error result.
    static bool HandleIsOpen(HFILE handle) { return _llseek(handle, 0, FILE_CURRENT) != HFILE_ERROR; }

    SiteDirectory site_;
};

TEST_F(FileLayer, FirstLockMakesLockFileOf1024ZeroBytes) {
    // Makes sure that the lock object itself creates the file, not the fixture.
    ASSERT_FALSE(std::filesystem::exists(site_.SiteFile("lock.fil")));
    CFileLock lock(site_.Site().c_str(), kRequestFilesLockByte, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_EQ(lock.LockByte(), kRequestFilesLockByte);
    EXPECT_EQ(site_.Bytes("lock.fil"), std::string(1024, '\0'));
}

TEST_F(FileLayer, ExistingLockFileIsOpenedAsItStands) {
    // Filled with x instead of zeros, so that a rewrite or truncation by the lock object would
    // show in the bytes compared below.
    std::ofstream(site_.SiteFile("lock.fil"), std::ios::binary) << std::string(1024, 'x');
    CFileLock lock(site_.Site().c_str(), kNotesFileLockByte, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_EQ(site_.Bytes("lock.fil"), std::string(1024, 'x'));
}

TEST_F(FileLayer, LockFileThatCannotBeMadeGivesNoHandleAndNoLock) {
    std::string missing = site_.Site() + "no such dir/";
    OFSTRUCT openInfo{};
    EXPECT_EQ(OpenLockFile(missing.c_str(), &openInfo), kNoLockFile);
    CFileLock lock(missing.c_str(), kMemberFilesLockByte, TRUE);
    EXPECT_EQ(lock.LockFileHandle(), kNoLockFile);
    EXPECT_FALSE(lock.IsLocked());
    // The range calls accept the missing handle and answer -1, so a lock object without a file can
    // run through its normal paths and just end up not locked.
    EXPECT_EQ(LockRange(kNoLockFile, FALSE, 0, 1), -1);
    EXPECT_EQ(UnlockRange(kNoLockFile, 0, 1), -1);
}

// Eleven tries have ten pauses between them, hence 10 * 1000 ms and not 11 * 1000. Without waiting
// there is one try and the clock stands still.
TEST_F(FileLayer, WaitingLockTriesElevenTimesOneSecondApart) {
    // Asks for no lock: the object only supplies an open handle, and the test then locks and
    // unlocks the byte through the range calls.
    CFileLock mine(site_.Site().c_str(), kAppointmentFilesLockByte, FALSE);
    ByteHolder other(site_.Site(), kAppointmentFilesLockByte);
    ASSERT_TRUE(other.Held());
    struct Case {
        BOOL wait;
        std::int64_t elapsedMs;
    } cases[] = {{TRUE, 10 * 1000}, {FALSE, 0}};
    for (const Case& c : cases) {
        std::int64_t start = layer::NowMs();
        EXPECT_EQ(LockRange(mine.LockFileHandle(), c.wait, kAppointmentFilesLockByte, 1), -1);
        EXPECT_EQ(layer::NowMs() - start, c.elapsedMs) << "wait " << c.wait;
    }
    ASSERT_TRUE(other.Release());
    // The same call that failed twice above succeeds once the other holder is gone, which shows
    // that the byte was the only obstacle.
    EXPECT_EQ(LockRange(mine.LockFileHandle(), FALSE, kAppointmentFilesLockByte, 1), 0);
    EXPECT_EQ(UnlockRange(mine.LockFileHandle(), kAppointmentFilesLockByte, 1), 0);
    EXPECT_EQ(UnlockRange(mine.LockFileHandle(), kAppointmentFilesLockByte, 1), -1);  // not held now
}

// Locks of the POSIX record kind belong to the process and would let the second object in. The
// file layer must therefore keep its own objects apart as well, and the second one waits the full
// ten seconds like a stranger would.
TEST_F(FileLayer, TwoObjectsOfOneProcessKeepEachOtherOut) {
    CFileLock first(site_.Site().c_str(), kMemberFilesLockByte, TRUE);
    ASSERT_TRUE(first.IsLocked());
    std::int64_t start = layer::NowMs();
    CFileLock second(site_.Site().c_str(), kMemberFilesLockByte, TRUE);
    EXPECT_FALSE(second.IsLocked());
    EXPECT_EQ(layer::NowMs() - start, 10 * 1000);
}

// Under POSIX, closing any descriptor of a file drops all record locks the process has on that
// file. Objects come and go while others still hold bytes of the same lock.fil, so a plain close
// in a destructor would silently free the byte of kept.
TEST_F(FileLayer, ClosingOneFileObjectLosesNoOtherLockOfTheProcess) {
    site_.MakeSite();
    CFileLock kept(site_.Site().c_str(), kAppointmentFilesLockByte, TRUE);
    ASSERT_TRUE(kept.IsLocked());
    {
        auto group = OpenGroup(kRequestFilesLockByte, TRUE);
        ASSERT_TRUE(group->IsLocked());
        CLockingMemoFile memo(site_.Site().c_str(), kNotesFileLockByte, 0, site_.SiteFile("wgmemo.fil").c_str(),
                              site_.SiteFile("wgmemo.k1").c_str());
        ASSERT_TRUE(memo.IsLocked());
        // Holds no byte, yet has lock.fil open too; closing it must be just as harmless to the
        // lock that is kept.
        CFileLock unlockedOne(site_.Site().c_str(), kMemberFilesLockByte, FALSE);
    }
    // Another process finds byte 1 still held and the bytes of the closed objects free.
    ByteHolder stillHeld(site_.Site(), kAppointmentFilesLockByte);
    EXPECT_FALSE(stillHeld.Held());
    // The counterpart: keeping the lock file's other bytes locked must not keep the bytes of the
    // closed objects.
    for (WORD freed : {kRequestFilesLockByte, kNotesFileLockByte, kMemberFilesLockByte}) {
        ByteHolder other(site_.Site(), freed);
        EXPECT_TRUE(other.Held()) << "byte " << freed;
    }
}

TEST_F(FileLayer, DestroyingALockWhoseUnlockFailsStillClosesLockFile) {
    HFILE handle = kNoLockFile;
    {
        CFileLock lock(site_.Site().c_str(), kRecurringFilesLockByte, TRUE);
        ASSERT_TRUE(lock.IsLocked());
        // Copied out because the object is gone when the handle is checked after the block.
        handle = lock.LockFileHandle();
        // Released behind the object's back: its own unlock then fails and the flag stays set.
        ASSERT_EQ(UnlockRange(handle, kRecurringFilesLockByte, 1), 0);
        ASSERT_TRUE(HandleIsOpen(handle));
    }
    // The handle must not depend on the unlock succeeding, or each such failure would leave one
    // file open for the life of the process.
    EXPECT_FALSE(HandleIsOpen(handle));
}

TEST_F(FileLayer, DestroyingALockReleasesItsByte) {
    { CFileLock lock(site_.Site().c_str(), kRecurringFilesLockByte, TRUE); }
    ByteHolder other(site_.Site(), kRecurringFilesLockByte);
    EXPECT_TRUE(other.Held());
}

// Record 0 is the header, so a new data file counts 1, the first record added gets number 1 and
// the count becomes 2. The block closes the first object; the second open then has to find the
// existing files and not make them anew.
TEST_F(FileLayer, MissingFilesAreMadeEmptyAndFoundAgain) {
    LONG number = 0;
    {
        auto group = OpenGroup(kAppointmentFilesLockByte, TRUE);
        ASSERT_TRUE(group->HandlesOpen());
        EXPECT_TRUE(std::filesystem::exists(Data()));
        EXPECT_TRUE(std::filesystem::exists(Key()));
        EXPECT_EQ(access_record_count(group->DataHandle()), 1);  // the header only
        Record record;
        std::snprintf(record.text, sizeof record.text, "first");
        ASSERT_EQ(group->AddRecord(&number, &record, "KEY00001"), 0);
        EXPECT_EQ(number, 1);
    }
    auto again = OpenGroup(kAppointmentFilesLockByte, TRUE);
    ASSERT_TRUE(again->HandlesOpen());
    EXPECT_EQ(access_record_count(again->DataHandle()), 2);
    LONG found = 0;
    ASSERT_EQ(access_find_key(again->KeyHandle(), &found, "KEY00001"), 0);
    EXPECT_EQ(found, 1);
    Record back;
    ASSERT_EQ(access_read_record(again->DataHandle(), 1, &back), 0);
    EXPECT_STREQ(back.text, "first");
}

TEST_F(FileLayer, AddAndDeleteKeepRecordAndKeyTogether) {
    auto group = OpenGroup(kAppointmentFilesLockByte, TRUE, 0);  // flag 0: no equal keys
    ASSERT_TRUE(group->HandlesOpen());
    Record record;
    LONG first = 0;
    ASSERT_EQ(group->AddRecord(&first, &record, "SAME"), 0);
    // A refused key leaves no record either, and gives the engine's result.
    LONG second = 0;
    EXPECT_EQ(group->AddRecord(&second, &record, "SAME"), ACCESS_DUPLICATE);
    // Still 2, the header and the first record: the refused add has left no slot behind.
    EXPECT_EQ(access_record_count(group->DataHandle()), 2);
    ASSERT_EQ(group->DeleteRecord(&first, "SAME"), 0);
    LONG found = 0;
    EXPECT_EQ(access_find_key(group->KeyHandle(), &found, "SAME"), ACCESS_NOT_FOUND);
    Record back;
    // Deleting doesn't remove the slot. The record can still be read, with the tombstone in its
    // lead, so code that walks a data file has to test for it.
    ASSERT_EQ(access_read_record(group->DataHandle(), first, &back), 0);
    EXPECT_EQ(back.lead, ACCESS_TOMBSTONE);
    // A record that is not there: the delete's own result, and no key is touched.
    LONG missing = 99;
    EXPECT_NE(group->DeleteRecord(&missing, "SAME"), 0);
}

// The lock comes before any file: with the byte taken elsewhere both handles stay 0 and the data
// file isn't even created. Otherwise a process without the lock could make or touch files that
// another is working on.
TEST_F(FileLayer, FilesAreNotOpenedWithoutTheirLock) {
    ByteHolder other(site_.Site(), kAppointmentFilesLockByte);
    ASSERT_TRUE(other.Held());
    auto group = OpenGroup(kAppointmentFilesLockByte, TRUE);
    EXPECT_FALSE(group->IsLocked());
    EXPECT_EQ(group->DataHandle(), 0);
    EXPECT_EQ(group->KeyHandle(), 0);
    EXPECT_FALSE(std::filesystem::exists(Data()));
    CLockingMemoFile memo(site_.Site().c_str(), kAppointmentFilesLockByte, 0, site_.SiteFile("wgmemo.fil").c_str(),
                          site_.SiteFile("wgmemo.k1").c_str());
    EXPECT_FALSE(memo.IsLocked());
    EXPECT_FALSE(memo.HandlesOpen());
    EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("wgmemo.fil")));
    // Without a lock asked, the files open.
    auto unlocked = OpenGroup(kAppointmentFilesLockByte, FALSE);
    EXPECT_FALSE(unlocked->IsLocked());
    EXPECT_TRUE(unlocked->HandlesOpen());
}

TEST_F(FileLayer, MemoFileIsMadeWhenMissingAndKeepsItsMemos) {
    std::string name = site_.SiteFile("wgmemo.fil");
    LONG id = -1;
    {
        // The key file name may be null; the memo file is then still made and opened.
        CLockingMemoFile memo(site_.Site().c_str(), kNotesFileLockByte, 0, name.c_str(), nullptr);
        ASSERT_TRUE(memo.IsLocked());
        ASSERT_TRUE(memo.HandlesOpen());
        EXPECT_EQ(memo.DataSet(), 0);
        // The memo is handed over as a movable global block, which has to be locked to get an
        // address and unlocked again before the write. Its length of 5 is passed separately, as
        // the text has no terminator.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 5);
        std::memcpy(GlobalLock(block), "notes", 5);
        GlobalUnlock(block);
        id = kvapi_write_memo(0, memo.MemoHandle1(), memo.MemoHandle2(), block, 5);
        GlobalFree(block);
        ASSERT_NE(id, -1);
    }
    // The first object has been closed by its block, so the length found under the saved id comes
    // from the file on disk.
    CLockingMemoFile again(site_.Site().c_str(), kNotesFileLockByte, 0, name.c_str(), nullptr);
    ASSERT_TRUE(again.HandlesOpen());
    EXPECT_EQ(kvapi_memo_length(0, again.MemoHandle1(), id), 5);
}

// The openers' pattern, for each site file group.
class SiteFileGroupOpener : public FileLayer {
protected:
    // Returns what the opener gives: an object the caller must delete, or null. The lambda builds
    // the object, so the opener decides whether it is built at all.
    CLOCKINGINDEXEDDATAFILE* Open(const SiteFileGroup& group, BOOL lockNow = TRUE) {
        return OpenSiteFileGroup<CLOCKINGINDEXEDDATAFILE>(site_.Site().c_str(), group, lockNow, [&] {
            return new CLOCKINGINDEXEDDATAFILE(site_.Site().c_str(), group.lockByte, Key().c_str(), kKeyLength, 1,
                                               Data().c_str(), kRecordLength, lockNow, 0);
        });
    }
};

// For two of the five groups, appointments and requests, the timer must be stopped while the box
// is up; in each case it has to run again afterwards.
TEST_F(SiteFileGroupOpener, BusyGroupIsReportedWithItsTextToTheModuleWindow) {
    site_.MakeSite();
    HWND window = testsupport::MakeModuleWindow();
    struct Case {
        const SiteFileGroup& group;
        const char* text;
        bool timerStopped;
    } cases[] = {
        {kMemberFiles, "Workgroup Busy, Member files locked", false},
        {kAppointmentFiles, "Workgroup Busy, appt file locked", true},
        {kRequestFiles, "Workgroup Busy, request file locked", true},
        {kNotesFile, "Workgroup Busy, memo file locked", false},
        {kRecurringFiles, "Workgroup Busy, recursive appt file locked", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round counts beeps and boxes from zero, so the events of the round before have to
        // go first.
        layer::ClearRecording();
        teamcal::StartNetworkTimer();
        ASSERT_TRUE(teamcal::IsNetworkTimerRunning());
        ByteHolder other(site_.Site(), c.group.lockByte);
        ASSERT_TRUE(other.Held());
        // Filled in by the inspection while the box is showing, since after Open returns the timer
        // runs again and its state would tell nothing.
        bool stoppedWhileUp = false;
        layer::script::ExpectBox(c.text)
            .Inspect("timer state", [&](HWND) { stoppedWhileUp = !teamcal::IsNetworkTimerRunning(); })
            .Then(layer::script::Answer(IDOK));
        std::int64_t start = layer::NowMs();
        EXPECT_EQ(Open(c.group), nullptr);
        // The box appears only after the full wait of the lock, ten seconds on the layer's clock.
        EXPECT_EQ(layer::NowMs() - start, 10 * 1000);
        EXPECT_EQ(stoppedWhileUp, c.timerStopped);
        EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
        auto beeps = layer::RecordedOf("beep");
        ASSERT_EQ(beeps.size(), 1u);
        EXPECT_EQ(beeps[0].flags, MB_ICONSTOP);
        auto boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].caption, "Group Scheduling");
        EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
        EXPECT_EQ(boxes[0].window, window);
        EXPECT_TRUE(layer::script::Failures().empty());
        teamcal::StopNetworkTimer();
    }
}

// The box needs the module window; the beep doesn't, and the caller gets null just the same.
TEST_F(SiteFileGroupOpener, WithoutTheModuleWindowABusyGroupOnlyBeeps) {
    site_.MakeSite();
    ByteHolder other(site_.Site(), kRequestFiles.lockByte);
    ASSERT_TRUE(other.Held());
    EXPECT_EQ(Open(kRequestFiles), nullptr);
    EXPECT_EQ(layer::RecordedOf("beep").size(), 1u);
    EXPECT_TRUE(layer::RecordedOf("box").empty());
}

TEST_F(SiteFileGroupOpener, NoSiteOrNoFilesGivesNullQuietly) {
    testsupport::MakeModuleWindow();
    // No lock.fil appears, so the check for the site comes before the lock: a wrong path is not
    // littered with a lock file.
    EXPECT_EQ(Open(kAppointmentFiles), nullptr);  // no WGSTATUS.FIL
    EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("lock.fil")));
    site_.MakeSite();
    // Lets the lock succeed and the opening of the data file fail. That is not the busy case, so
    // neither beep nor box may come.
    std::filesystem::create_directory(Data());  // a directory where the data file should be
    EXPECT_EQ(Open(kAppointmentFiles), nullptr);
    EXPECT_TRUE(layer::RecordedOf("beep").empty());
    EXPECT_TRUE(layer::RecordedOf("box").empty());
    // The lock went with the object.
    ByteHolder other(site_.Site(), kAppointmentFiles.lockByte);
    EXPECT_TRUE(other.Held());
}

TEST_F(SiteFileGroupOpener, OpenedGroupHoldsItsByteUntilDeleted) {
    site_.MakeSite();
    CLOCKINGINDEXEDDATAFILE* group = Open(kRecurringFiles);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsLocked());
    EXPECT_TRUE(group->HandlesOpen());
    {
        ByteHolder other(site_.Site(), kRecurringFiles.lockByte);
        EXPECT_FALSE(other.Held());
    }
    // The opener hands over ownership: the byte stays taken until this delete, as the holder tried
    // in the block above shows.
    delete group;
    ByteHolder other(site_.Site(), kRecurringFiles.lockByte);
    EXPECT_TRUE(other.Held());
}

}  // namespace
