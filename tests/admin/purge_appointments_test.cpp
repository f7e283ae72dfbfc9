// Purge Appointments on real sites: the purge date offered and kept, the live records dated on
// or after it kept in both dated files and the rest gone, the rebuild after it; a date that is
// not one purges nothing; a file whose copy cannot be written, or whose lock another process
// holds, stays as it was.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "admin/dialogs/purge_files_dlg.h"
#include "admin/document/purge_data_file.h"
#include "admin_site.h"
#include "byte_holder.h"
#include "frame_fixture.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/rebuild/site_rebuild.h"
#include "groupsched/data/site/site_status.h"
#include "host/kvproc.h"
#include "site_file_samples.h"
#include "site_records.h"
#include "window_texts.h"

namespace {

using namespace testsupport;

constexpr char kPurgeDate[] = "03/01/2025";
// Worked out from the same text that is typed into the dialog, so the records can be dated in days
// around it.
const LONG kPurgeDay = kvproc_date_text_to_day(kPurgeDate);

std::vector<std::string> Descriptions(const std::vector<WGAPPOINTMENT>& entries) {
    std::vector<std::string> texts;
    for (const WGAPPOINTMENT& entry : entries) texts.emplace_back(entry.description);
    return texts;
}

std::vector<std::string> RequestInvitees(const std::string& site) {
    std::vector<std::string> names;
    for (const SiteRequestRecord& record : SiteRequests(site)) names.push_back(record.request.appointment.Member());
    return names;
}

// The header record of a data file made by the engine with just these records.
std::string FreshHeader(const std::filesystem::path& directory, const std::vector<WGAPPOINTMENT>& records) {
    const std::string path = (directory / "fresh.fil").string();
    WORD handle = access_create_data_file(0, path.c_str(), sizeof(WGAPPOINTMENT));
    for (const WGAPPOINTMENT& record : records) {
        LONG number = 0;
        access_add_record(handle, &number, &record);
    }
    // Closed first, so the bytes read below are what the engine leaves on disk when it is done
    // with the file.
    access_close_data_file(handle);
    std::ifstream in(path, std::ios::binary);
    std::string header(sizeof(WGAPPOINTMENT), '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    return header;
}

class PurgeAppointments : public AdminFrameTest {
protected:
    // Six appointment records: one the day before the purge day, one on it, one after, one
    // deleted, one far ahead, and another on it; and three requests around the day.
    void SetUp() override {
        AdminFrameTest::SetUp();
        site = MakeSite("site", {{"Sales"}, {"Ann Lee", "Bob Marsh"}, {}, {}});
        StoreAppointment(site, SampleAppointment("Ann Lee", "Before", kPurgeDay - 1, 36));
        StoreAppointment(site, SampleAppointment("Ann Lee", "On", kPurgeDay, 36));
        StoreAppointment(site, SampleAppointment("Bob Marsh", "After", kPurgeDay + 3, 40));
        const WGAPPOINTMENT gone = SampleAppointment("Bob Marsh", "Deleted", kPurgeDay + 1, 8);
        // Its date alone would keep it, being a day after the purge day, so its absence later
        // shows that a deleted record is not brought back.
        DeleteStoredAppointment(site, StoreAppointment(site, gone), gone);
        // The last day the rebuild gives a key to. A day later the rebuild itself would drop the
        // record, and the test could not tell that from the purge.
        StoreAppointment(site, SampleAppointment("Bob Marsh", "Far", kFarAppointmentDay - 1, 0));
        // Stored last but dated before Bob Marsh's other two live records, so the order of the
        // records in the file and the order of the keys differ.
        StoreAppointment(site, SampleAppointment("Bob Marsh", "Also on", kPurgeDay, 20));
        StoreRequest(site, SampleRequest("Ann Lee", "Bob Marsh", kPurgeDay - 7, 40));
        StoreRequest(site, SampleRequest("Ann Lee", "Bob Marsh", kPurgeDay, 40));
        StoreRequest(site, SampleRequest("Bob Marsh", "Ann Lee", kPurgeDay + 1, 44));
        OpenSite(site);
    }

    std::string Header() const { return site_.Bytes("wgappt.fil").substr(0, sizeof(WGAPPOINTMENT)); }

    // The date typed over the one offered; "" empties the field.
    static void ExpectPurgeDate(const std::string& typed) {
        script::Expectation& dialog = script::ExpectDialog(IDD_PURGE_DATE);
        if (typed.empty()) {
            // Typing replaces the offered date with the x, and the backspace takes the x away,
            // which leaves the field empty rather than as it was offered.
            dialog.Type(IDC_PURGE_DATE, "x").Key(VK_BACK);
        } else {
            dialog.Type(IDC_PURGE_DATE, typed);
        }
        dialog.Click(IDOK);
    }
    // Purge Appointments from the menu with the date typed; the status dialogs of the purge
    // and of the rebuild come up in turn.
    void PurgeThroughMenu(const char* typed) {
        // All three dialogs are queued before the menu command, because they come up while Choose
        // is running.
        ExpectPurgeDate(typed);
        script::ExpectDialog(IDD_STATUS);
        script::ExpectDialog(IDD_STATUS);
        Choose(ID_ADMIN_PURGE);
    }

    std::string PurgeDateStored() const {
        char date[16] = "";
        GETWORKGROUPPURGEDATE(site.c_str(), date, sizeof date);
        return date;
    }

    std::string site;
};

TEST_F(PurgeAppointments, KeepsTheLiveRecordsOnOrAfterTheDayAndRebuilds) {
    PurgeThroughMenu(kPurgeDate);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(ShownBoxes().empty());
    const std::vector<WGAPPOINTMENT> kept = SiteAppointments(site);
    EXPECT_EQ(Descriptions(kept), (std::vector<std::string>{"On", "After", "Far", "Also on"}));
    EXPECT_EQ(site_.Bytes("wgappt.fil").size(), 5 * sizeof(WGAPPOINTMENT)) << "the header and four records";
    // The rebuild, not the copy, brings the header into line with the four records: it must match,
    // byte for byte, that of a new file given the same records in the same order.
    EXPECT_EQ(Header(), FreshHeader(site_.Root(), kept));
    EXPECT_EQ(RequestInvitees(site), (std::vector<std::string>{"Bob Marsh", "Ann Lee"}));
    EXPECT_FALSE(std::filesystem::exists(site + "wgtmp.fil"));
    EXPECT_EQ(PurgeDateStored(), kPurgeDate);
    // The walks find the records under their new numbers.
    std::vector<std::string> walked;
    // The keys run by member, then by date. The kept records are numbered 1 On, 2 After, 3 Far and
    // 4 Also on, so the walk meets them as 1, 4, 2, 3: Ann Lee's one first, then Bob Marsh's by
    // date.
    const std::vector<KeyEntry> keys = SiteKeyAnswers(site)["wgappt.k1"];
    for (const KeyEntry& entry : keys) {
        // Record numbers start at 1. One outside the four would index past the end of kept, so the
        // test stops here.
        ASSERT_GE(entry.second, 1);
        ASSERT_LE(entry.second, 4);
        walked.emplace_back(kept[static_cast<std::size_t>(entry.second - 1)].description);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"On", "Also on", "After", "Far"}));
    EXPECT_EQ(SiteKeyAnswers(site)["wgreqmak.k1"].size(), 2u);
    EXPECT_EQ(SiteKeyAnswers(site)["wgreqinv.k1"].size(), 2u);
    EXPECT_EQ(CheckerFindings(site), std::vector<std::string>{});
}

// Calls the purge without the menu, so there is one status dialog and no rebuild after it. Records
// have gone but the header is still the old one, so bringing it up to date is left to the rebuild.
TEST_F(PurgeAppointments, TheCopyKeepsTheHeaderRecordAsItWas) {
    const std::string header = Header();
    script::ExpectDialog(IDD_STATUS);
    PurgeSiteFiles(frame_, site.c_str(), kPurgeDay);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Header(), header);
    EXPECT_EQ(Descriptions(SiteAppointments(site)), (std::vector<std::string>{"On", "After", "Far", "Also on"}));
}

// Both passes work on the same site. The first finds no stored date and is offered today; it
// purges with kPurgeDate, which is then stored, so the second is offered that.
TEST_F(PurgeAppointments, OffersTodayFirstAndThenTheDateUsedLast) {
    const std::string today = kvproc_today_text();
    for (const std::string& offered : {today, std::string(kPurgeDate)}) {
        SCOPED_TRACE(offered);
        script::ExpectDialog(IDD_PURGE_DATE)
            .Inspect("the date offered", [&](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_PURGE_DATE), offered); })
            .Type(IDC_PURGE_DATE, kPurgeDate)
            .Click(IDOK);
        script::ExpectDialog(IDD_STATUS);
        script::ExpectDialog(IDD_STATUS);
        Choose(ID_ADMIN_PURGE);
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(PurgeAppointments, ADateThatIsNotOnePurgesAndKeepsNothing) {
    const std::string appointments = site_.Bytes("wgappt.fil");
    const std::string requests = site_.Bytes("wgreques.fil");
    for (const char* typed : {"", "13/01/2025", "02/30/2025", "not a date", "03-01-2025"}) {
        SCOPED_TRACE(typed);
        // No status dialog is queued: the box must come before any purge or rebuild begins.
        ExpectPurgeDate(typed);
        ExpectBoxAnswer("The purge date is not a valid date.  Type it as MM/DD/YYYY.", "Purge Appointments", IDOK);
        Choose(ID_ADMIN_PURGE);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(site_.Bytes("wgappt.fil"), appointments);
        EXPECT_EQ(site_.Bytes("wgreques.fil"), requests);
        EXPECT_EQ(PurgeDateStored(), "");
    }
}

TEST_F(PurgeAppointments, AFileWhoseLockAnotherProcessHoldsStaysAndIsNamed) {
    const std::string appointments = site_.Bytes("wgappt.fil");
    ByteHolder holder(site, kAppointmentFilesLockByte);
    ASSERT_TRUE(holder.Held());
    ExpectPurgeDate(kPurgeDate);
    script::ExpectDialog(IDD_STATUS);
    // Comes up between the two status dialogs: the purge names the files it left before the
    // rebuild starts.
    ExpectBoxAnswer("These files could not be purged and are as they were:\r\n\r\n\twgappt.fil\r\n\r\nAnother user "
                    "may be working with them, or the disk may be full or read-only.",
                    "Purge Appointments", IDOK);
    script::ExpectDialog(IDD_STATUS);
    // The rebuild still runs and, with the lock still held, names the same data file again, this
    // time with its key file.
    script::ExpectBoxContaining("\twgappt.fil\r\n\twgappt.k1\r\n").Then(script::Answer(IDOK));
    Choose(ID_ADMIN_PURGE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(site_.Bytes("wgappt.fil"), appointments);
    // The request file has a lock of its own, so it is purged although the appointments are not.
    EXPECT_EQ(RequestInvitees(site), (std::vector<std::string>{"Bob Marsh", "Ann Lee"}));
}

// The copy on its own, on files of every shape.
class PurgeDataFileShapes : public AdminSite {
protected:
    std::string Path() const { return site_.SiteFile("wgappt.fil"); }
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    static std::string Record(const char* description, LONG date) {
        const WGAPPOINTMENT record = SampleAppointment("Ann Lee", description, date, 0);
        return std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }
    // Not a header the engine made: the purge is expected to carry the first record over as it
    // stands, whatever is in it.
    const std::string header = std::string(sizeof(WGAPPOINTMENT), 'h');
};

TEST_F(PurgeDataFileShapes, OnlyWholeRecordsAreCopiedAndAFileWithoutOneIsLeftAlone) {
    struct Case {
        const char* what;
        std::string bytes;
        PurgeResult result;
        std::string after;
    };
    const std::string kept = Record("kept", kPurgeDay);
    const std::string old = Record("old", kPurgeDay - 1);
    // A first whole record counts as the header, so a file with just that is Purged and unchanged,
    // while anything shorter is NothingToPurge. In the last case three records and 8 stray bytes
    // go in; old is a day too early and the fragment is not a whole record, so header and kept
    // come out.
    const Case cases[] = {
        {"an empty file", "", PurgeResult::NothingToPurge, ""},
        {"less than a record", "frag", PurgeResult::NothingToPurge, "frag"},
        {"only the header", header, PurgeResult::Purged, header},
        {"a trailing fragment", header + kept + old + "fragment", PurgeResult::Purged, header + kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        EXPECT_EQ(PurgeDataFile(Site(), kPurgedAppointments, kPurgeDay, nullptr), c.result);
        EXPECT_EQ(site_.Bytes("wgappt.fil"), c.after);
        EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("wgtmp.fil")));
    }
    // A file that is not there is nothing to purge, and the purge must not create one.
    std::filesystem::remove(Path());
    EXPECT_EQ(PurgeDataFile(Site(), kPurgedAppointments, kPurgeDay, nullptr), PurgeResult::NothingToPurge);
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(PurgeDataFileShapes, ACopyThatCannotBeWrittenKeepsTheOriginal) {
    const std::string original = header + Record("kept", kPurgeDay) + Record("kept too", kPurgeDay + 1);
    Write(original);
    std::vector<int> percents;
    // The disk is full after the header and one record: the third write fails.
    const int result = WaitForChild(RunChild([&] {
        // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored,
        // it lets the write fail with an error the purge can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Set in the child alone, so the test process can still write files. There is room for two
        // records: the header and the first kept one fit, and the second would be the third write.
        const rlimit limit{2 * sizeof(WGAPPOINTMENT), 2 * sizeof(WGAPPOINTMENT)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 9;
        return static_cast<int>(PurgeDataFile(Site(), kPurgedAppointments, kPurgeDay, nullptr));
    }));
    EXPECT_EQ(result, static_cast<int>(PurgeResult::Failed));
    EXPECT_EQ(site_.Bytes("wgappt.fil"), original);
    EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("wgtmp.fil")));
    // Without the limit the same purge goes through, and the meter reaches 100.
    EXPECT_EQ(PurgeDataFile(Site(), kPurgedAppointments, kPurgeDay, [&](int p) { percents.push_back(p); }),
              PurgeResult::Purged);
    // Three whole records, the header included, in whole percents rounded down: 0 at the start,
    // 1/3 is 33, 2/3 is 66, and 100 at the end.
    EXPECT_EQ(percents, (std::vector<int>{0, 33, 66, 100}));
}

}  // namespace
