// File New, File Open and Exit on real sites: the site connection's dialogs, the administrator
// password, the site lock held while a site opened with Open is open, and what another
// administrator (another process) can do meanwhile.
#include "admin_site.h"
#include "frame_fixture.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/site/site_status.h"

namespace {

using namespace testsupport;

class SiteCommands : public AdminFrameTest {
protected:
    // File New in the directory, with the administrator password typed twice.
    void NewSite(const std::string& directory, const char* password) {
        ASSERT_TRUE(layer::SetCurrentDirectory(directory));
        script::Expectation& chooser = script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY);
        chooser.caption = "Create Group Files";
        chooser.Click(IDOK);
        script::ExpectDialog(IDD_ADMIN_PASSWORD)
            .Type(IDC_ADMIN_PASSWORD, password)
            .Type(IDC_ADMIN_CONFIRM, password)
            .Click(IDOK);
        Choose(ID_ADMIN_FILE_NEW);
    }
};

TEST_F(SiteCommands, NewMakesASiteThatStaysOpenWithoutTheSiteLock) {
    const std::string opened = MakeSite("opened", {{"Sales"}, {"Ann"}, {}, {}});
    OpenSite(opened);
    ASSERT_TRUE(doc_->IsSiteLocked());

    const std::string made = Directory("made");
    NewSite(made, "Secret");
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(WORKGROUPEXISTS(made.c_str()));
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(made.c_str(), "SECRET"));
    EXPECT_TRUE(doc_->IsOpen());
    EXPECT_FALSE(doc_->IsSiteLocked());
    EXPECT_EQ(std::string(doc_->GetSiteDirectory()), made);
    EXPECT_TRUE(OtherProcessGetsSiteLock(made));
    EXPECT_TRUE(OtherProcessGetsSiteLock(opened)) << "the site opened before was closed";
    EXPECT_EQ(view_->m_workgroupList.GetCount(), 0);
    EXPECT_EQ(view_->m_unassignedList.GetCount(), 0);
    EXPECT_TRUE(MenuEnabled(ID_ADMIN_ADD_WORKGROUP));
}

TEST_F(SiteCommands, CancelledChoosersChangeNothing) {
    const std::string opened = MakeSite("opened", {{"Sales"}, {"Ann"}, {}, {}});
    OpenSite(opened);
    const std::string other = MakeSite("other", {{}, {}, {}, {}, "Secret"});
    ASSERT_TRUE(layer::SetCurrentDirectory(Directory("empty")));
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
    Choose(ID_ADMIN_FILE_NEW);
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
    Choose(ID_ADMIN_FILE_OPEN);
    ASSERT_TRUE(layer::SetCurrentDirectory(other));
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDOK);
    script::ExpectDialog(106).Click(IDCANCEL);
    Choose(ID_ADMIN_FILE_OPEN);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(std::string(doc_->GetSiteDirectory()), opened);
    EXPECT_TRUE(doc_->IsSiteLocked());
    EXPECT_EQ(ComboEntries(view_->m_workgroupList), Names{"Sales"});
}

TEST_F(SiteCommands, OpenAsksForTheAdministratorPasswordWhateverItsCase) {
    struct Case {
        const char* typed;
        bool passes;
    };
    const Case cases[] = {{"Secret", true}, {"secret", true}, {"SECRET", true}, {"Secre", false}, {"", false}};
    const std::string first = MakeSite("first", {{"First"}, {}, {}, {}});
    const std::string guarded = MakeSite("guarded", {{"Guarded"}, {}, {}, {}, "Secret"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenSite(first);
        ASSERT_EQ(std::string(doc_->GetSiteDirectory()), first);
        layer::ClearRecording();
        ExpectOpen(guarded, c.typed);
        if (!c.passes) ExpectBoxAnswer("The password you entered is invalid.", "Invalid Password", IDOK);
        Choose(ID_ADMIN_FILE_OPEN);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(std::string(doc_->GetSiteDirectory()), c.passes ? guarded : first);
        EXPECT_TRUE(doc_->IsSiteLocked());
        EXPECT_EQ(ComboEntries(view_->m_workgroupList), Names{c.passes ? "Guarded" : "First"});
        if (!c.passes) {
            ASSERT_EQ(layer::RecordedOf("beep").size(), 1u);
            EXPECT_EQ(layer::RecordedOf("beep")[0].flags, MB_ICONEXCLAMATION);
            EXPECT_EQ(layer::RecordedOf("box")[0].window, frame_->m_hWnd);
        }
    }
}

// Another administrator holds the site: TEAMCAL's busy box, and then no site is open, while the
// lists keep what they showed.
TEST_F(SiteCommands, OpenOfASiteThatAnotherAdministratorHoldsLeavesNoSiteOpen) {
    const std::string first = MakeSite("first", {{"First"}, {"Ann"}, {}, {}});
    const std::string held = MakeSite("held", {{"Held"}, {}, {}, {}});
    OpenSite(first);
    Signal locked, release;
    const pid_t other = RunChild([&] {
        if (!BEGINSITELOCK(FALSE, FALSE, nullptr, held.c_str())) return 1;
        locked.Raise();
        release.Await();
        ENDSITELOCK();
        return 0;
    });
    ASSERT_EQ(locked.Await(), 1);
    ExpectOpen(held);
    script::ExpectBox(kBusyLoginText).Then(script::Answer(IDCANCEL));
    Choose(ID_ADMIN_FILE_OPEN);
    release.Raise();
    EXPECT_EQ(WaitForChild(other), 0);
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(doc_->IsOpen());
    EXPECT_TRUE(OtherProcessGetsSiteLock(first));
    // The form shows no site either.
    EXPECT_EQ(ComboEntries(view_->m_workgroupList), Names{});
    EXPECT_EQ(MemberEntries(view_->m_assignedList), Names{});
    EXPECT_EQ(MemberEntries(view_->m_unassignedList), Names{});
    EXPECT_FALSE(MenuEnabled(ID_ADMIN_ADD_WORKGROUP));
}

TEST_F(SiteCommands, ChangePasswordGivesTheOpenSiteItsNewPassword) {
    const std::string site = MakeSite("site", {{}, {}, {}, {}, "Old"});
    OpenSite(site, "Old");
    script::ExpectDialog(119).Type(1018, "old").Type(1019, "New").Type(1020, "New").Click(IDOK);
    Choose(ID_ADMIN_CHANGE_PASSWORD);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(site.c_str(), "NEW"));
    EXPECT_FALSE(VERIFYWORKGROUPPASSWORD(site.c_str(), "OLD"));
}

TEST_F(SiteCommands, ExitReleasesTheSiteLockAndClosesTheWindow) {
    const std::string site = MakeSite("site", {});
    OpenSite(site);
    ASSERT_FALSE(OtherProcessGetsSiteLock(site));
    const HWND window = frame_->m_hWnd;
    Choose(ID_ADMIN_EXIT);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(OtherProcessGetsSiteLock(site));
    MSG msg;
    EXPECT_TRUE(::PeekMessage(&msg, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE)) << "the program ends";
}

TEST_F(SiteCommands, ClosingTheWindowAnotherWayReleasesTheSiteLockToo) {
    const std::string site = MakeSite("site", {});
    OpenSite(site);
    ASSERT_FALSE(OtherProcessGetsSiteLock(site));
    frame_->SendMessage(WM_CLOSE);
    EXPECT_TRUE(OtherProcessGetsSiteLock(site));
}

}  // namespace
