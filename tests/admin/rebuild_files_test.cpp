// Rebuild Files on real sites through the person at the keyboard: every key file written anew
// from its records gives the answers it gave before, after the key files were deleted or one was
// damaged; a file whose lock another process holds keeps its key files and is named in the box.
#include <filesystem>
#include <fstream>

#include "admin/dialogs/rebuild_files_dlg.h"
#include "admin_site.h"
#include "byte_holder.h"
#include "frame_fixture.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/rebuild/site_rebuild.h"
#include "site_records.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"
#include "window_texts.h"
#include "site_file_samples.h"

namespace {

using namespace testsupport;

constexpr char kNotRebuiltCaption[] = "Rebuild Files";
// 31 characters: the longest a name may be.
constexpr char kLongInvitee[] = "Christopher Alexander Whitfield";

class RebuildFiles : public AdminFrameTest {
protected:
    // Two users, a resource, appointments (one deleted, one on the last day indexed, one far
    // past it with no key), requests and recurring appointments; the site opened with File Open.
    void SetUp() override {
        AdminFrameTest::SetUp();
        site = MakeSite("site", {{"Sales"}, {"Ann Lee", "Bob Marsh"}, {"Projector:Ann Lee"}, {"Ann Lee>Sales"}});
        StoreAppointment(site, SampleAppointment("Ann Lee", "Plan", 740100, 40));
        StoreAppointment(site, SampleAppointment("Bob Marsh", "Plan", 740100, 40));
        const WGAPPOINTMENT gone = SampleAppointment("Bob Marsh", "Gone", 740101, 8);
        DeleteStoredAppointment(site, StoreAppointment(site, gone), gone);
        StoreAppointment(site, SampleAppointment("Ann Lee", "Last", kFarAppointmentDay - 1, 0));
        WGAPPOINTMENT far = SampleAppointment("Ann Lee", "Far", kFarAppointmentDay, 0);
        AppendUnindexedRecord(site + "wgappt.fil", sizeof far, &far);
        StoreRequest(site, SampleRequest("Ann Lee", "Bob Marsh", 740100, 40));
        StoreRequest(site, SampleRequest("Ann Lee", kLongInvitee, 740100, 40));
        StoreRecurring(site, "Ann Lee", 17);
        StoreRecurring(site, "Bob Marsh", 18);
        before = SiteKeyAnswers(site);
        OpenSite(site);
    }

    // The status dialog comes up first; the boxes it leads to are queued after this.
    static void ExpectStatusDialog() { script::ExpectDialog(IDD_STATUS).caption = "Status"; }
    void RebuildThroughMenu() {
        ExpectStatusDialog();
        Choose(ID_ADMIN_REBUILD);
    }

    void DeleteKeyFiles() {
        for (const KeyFileShape& file : SiteKeyFiles()) std::filesystem::remove(site + file.name);
    }

    std::string site;
    std::map<std::string, std::vector<KeyEntry>> before;
};

TEST_F(RebuildFiles, DeletedOrDamagedKeyFilesGiveTheSameAnswersAgain) {
    ASSERT_EQ(before["wgmember.k1"].size(), 3u);
    ASSERT_EQ(before["wgrsrc.k1"].size(), 1u);
    ASSERT_EQ(before["wgappt.k1"].size(), 3u);
    ASSERT_EQ(before["wgreqmak.k1"].size(), 2u);
    ASSERT_EQ(before["wgrecur.k1"].size(), 2u);
    struct Case {
        const char* what;
        std::function<void()> harm;
    };
    const Case cases[] = {
        {"every key file deleted", [&] { DeleteKeyFiles(); }},
        {"wgappt.k1 overwritten",
         [&] { std::ofstream(site + "wgappt.k1", std::ios::binary) << std::string(5000, 'x'); }},
        {"wgreqmak.k1 cut short", [&] { std::filesystem::resize_file(site + "wgreqmak.k1", 100); }},
        {"nothing harmed", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.harm();
        RebuildThroughMenu();
        EXPECT_SCRIPT_DONE();
        EXPECT_TRUE(ShownBoxes().empty());
        EXPECT_EQ(SiteKeyAnswers(site), before);
        EXPECT_EQ(CheckerFindings(site), std::vector<std::string>{});
        layer::ClearRecording();
    }
    // And the program's own lookups answer through them.
    WGMEMBER projector;
    ASSERT_TRUE(doc_->GetMember("Projector", &projector));
    EXPECT_EQ(projector.Owner(), "Ann Lee");
    EXPECT_EQ(MemberEntries(view_->m_assignedList), Names{"Ann Lee/0"});
}

TEST_F(RebuildFiles, RecordsPastTheSiteDaysAndDeletedOnesGetNoKey) {
    RebuildThroughMenu();
    std::vector<std::string> dates;
    for (const WGAPPOINTMENT& entry : SiteAppointments(site)) dates.push_back(entry.description);
    EXPECT_EQ(dates, (std::vector<std::string>{"Plan", "Plan", "Last"})) << "the far record is deleted";
    const std::vector<KeyEntry> keys = SiteKeyAnswers(site)["wgappt.k1"];
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[1].first.substr(0, 38), std::string("Ann Lee").append(25, ' ') + "999999");
    // The invitee part of a maker key keeps 30 characters.
    const std::vector<KeyEntry> makers = SiteKeyAnswers(site)["wgreqmak.k1"];
    ASSERT_EQ(makers.size(), 2u);
    EXPECT_EQ(makers[1].first.substr(40), std::string(kLongInvitee).substr(0, 30));
}

TEST_F(RebuildFiles, AFileHeldByAnotherProcessKeepsItsKeyFilesAndIsNamed) {
    DeleteKeyFiles();
    std::ofstream(site + "wgreqmak.k1") << "kept as it was";
    ByteHolder holder(site, kRequestFilesLockByte);
    ASSERT_TRUE(holder.Held());
    ExpectStatusDialog();
    ExpectBoxAnswer("These files could not be rebuilt:\r\n\r\n\twgreques.fil\r\n\twgreqmak.k1\r\n\twgreqinv.k1\r\n\r\nAnother user may be "
                    "working with them. Run Rebuild Files again when the workgroup is not in use.",
                    kNotRebuiltCaption, IDOK);
    Choose(ID_ADMIN_REBUILD);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(site_.Bytes("wgreqmak.k1"), "kept as it was");
    EXPECT_FALSE(std::filesystem::exists(site + "wgreqinv.k1"));
    auto after = SiteKeyAnswers(site);
    for (const char* rebuilt : {"wgmember.k1", "wgrsrc.k1", "wgappt.k1", "wgrecur.k1"}) {
        EXPECT_EQ(after[rebuilt], before[rebuilt]) << rebuilt;
    }
    // Once the other user has let go, a rebuild makes the site whole again.
    ASSERT_TRUE(holder.Release());
    RebuildThroughMenu();
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(SiteKeyAnswers(site), before);
    EXPECT_EQ(CheckerFindings(site), std::vector<std::string>{});
}

TEST_F(RebuildFiles, ASiteLockHeldElsewhereRebuildsNothing) {
    // Open without the site lock, as File New leaves a site.
    doc_->CloseWorkgroup();
    ASSERT_EQ(doc_->OpenWorkgroup(site.c_str(), 0), kOpened);
    DeleteKeyFiles();
    ByteHolder holder(site, kSiteLockByte);
    ASSERT_TRUE(holder.Held());
    ExpectStatusDialog();
    ExpectBoxAnswer("The rebuild operation could not be completed because the workgroup files are currently in use.",
                    "", IDCANCEL);
    ExpectBoxAnswer("These files could not be rebuilt:\r\n\r\n\twgappt.fil\r\n\twgmember.fil\r\n\twgreques.fil\r\n"
                    "\twgrecur.fil\r\n\r\nAnother user may be working with them. Run Rebuild Files again when the "
                    "workgroup is not in use.",
                    kNotRebuiltCaption, IDOK);
    Choose(ID_ADMIN_REBUILD);
    EXPECT_SCRIPT_DONE();
    for (const KeyFileShape& file : SiteKeyFiles()) EXPECT_FALSE(std::filesystem::exists(site + file.name)) << file.name;
}

// The real rebuild, pictured once the meter has passed half way through the appointments.
class PicturedRebuild : public CRebuildFilesDlg {
public:
    using CRebuildFilesDlg::CRebuildFilesDlg;
    void SetProgress(int position) override {
        CRebuildFilesDlg::SetProgress(position);
        if (pictured_.empty() && position >= 50 && ItemText(m_hWnd, IDC_STATUS_MESSAGE) == "Reindexing:  Appointments") {
            pictured_ = PicturePath("crewdesk_rebuild_status.png");
            EXPECT_TRUE(layer::WriteWindowPicture(m_hWnd, pictured_));
        }
    }
    std::string pictured_;
};

TEST_F(RebuildFiles, TheStatusDialogShowsTheStepAndTheMeterMidRebuild) {
    ExpectStatusDialog();
    PicturedRebuild dialog(frame_, site.c_str());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    ASSERT_FALSE(dialog.pictured_.empty());
    const std::optional<layer::Picture> picture = layer::ReadPicture(dialog.pictured_);
    ASSERT_TRUE(picture.has_value());
    // Blue from the meter's left end, the button face at its right end.
    int blue = 0;
    for (COLORREF pixel : picture->pixels) blue += pixel == RGB(0, 0, 255) ? 1 : 0;
    EXPECT_GT(blue, 100);
    EXPECT_TRUE(dialog.FilesNotRebuilt().empty());
    EXPECT_EQ(SiteKeyAnswers(site), before);
}

}  // namespace
