// Locate Group Files: a site is switched to only after a log-in there; the module window then
// starts over on it, and the local outbox and booking lists go only when the site is another one.
#include <unistd.h>

#include "connection_fixture.h"

namespace {

using namespace testsupport;

// Drives LOCATEWORKGROUPFILES from a known starting point: the settings name the site "old" and
// two workgroups, the six local list files exist, and "site" is the place to move to, with Alice
// in Sales. A run goes through the chooser, then the log-in dialog, and only then changes
// anything. The tests read the outcome from the SITEPATH setting, the workgroup names, the
// recorded view calls, the files left and the message posted to the module window.
class LocateSite : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        old_ = MakeSite("old", {{"Alice", "pw1"}});
        site_ = MakeSite("site", {{"Alice", "pw1"}});
        Assign(site_, "Alice", {"Sales"});
        SetSitePath(old_.c_str());
        SaveLoginName(0, "Alice");
        AppendWorkgroupName("Old");
        AppendWorkgroupName("Older");
        MakeLocalLists();
    }
    // The chooser, in the current directory, confirmed at once.
    static void ExpectChooserIn(const std::string& directory) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on without a scripted chooser.
        ASSERT_TRUE(layer::SetCurrentDirectory(directory));
        script::Expectation& chooser = script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY);
        chooser.caption = teamcal::kLocateGroupFilesTitle;
        chooser.Click(IDOK);
    }
    std::string old_;
    std::string site_;
};

TEST_F(LocateSite, ALogInAtAnotherSiteSwitchesToItAndStartsTheWindowOver) {
    MakeModuleWindow();
    ExpectChooserIn(site_);
    ExpectLogin("Alice", "pw1");
    EXPECT_EQ(LOCATEWORKGROUPFILES(ModuleWindowObject()), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Setting("SITEPATH"), site_);
    EXPECT_TRUE(teamcal::IsLoggedIn());
    EXPECT_EQ(Workgroups(), std::vector<std::string>{"Sales"});
    // The order is part of the check. The two old entries go from the highest index down, the
    // outbox is reloaded once they are gone, and the new site's single workgroup comes in last as
    // index 0.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"remove 1", "remove 0", "reload outbox", "add 0 online"}));
    EXPECT_EQ(LocalListsLeft(), 0) << "the lists of the old site go";
    EXPECT_TRUE(NetworkUpdatePosted());
}

// The site located again, named as it was stored or another way.
struct SameSiteCase {
    const char* description;
    // A plain function pointer, so the lambdas in the table must capture nothing and work from the
    // site path they are given.
    std::string (*spelling)(const std::string& site);
};

TEST_F(LocateSite, LocatingTheSameSiteAgainKeepsTheLocalLists) {
    const SameSiteCase cases[] = {
        {"as stored", [](const std::string& site) { return site; }},
        {"without its separator", [](const std::string& site) { return site.substr(0, site.size() - 1); }},
        {"through a detour", [](const std::string& site) { return site + "../site//"; }},
        {"through a link", [](const std::string& site) {
             // The link stands beside the site, as in "site-link" next to "site". Creating it
             // fails if it already exists, so this spelling may be asked for only once per test.
             std::string link = site.substr(0, site.size() - 1) + "-link";
             if (symlink(site.c_str(), link.c_str()) != 0) ADD_FAILURE() << "no link";
             return link;
         }},
    };
    MakeModuleWindow();
    for (const SameSiteCase& c : cases) {
        SCOPED_TRACE(c.description);
        // The odd spelling goes into the settings while the chooser returns the plain one, so the
        // two texts differ in every case but the first and a bare string comparison would delete
        // the lists.
        SetSitePath(c.spelling(site_).c_str());
        // Made again for each case, so that a loss in one case does not carry over into the count
        // of the next.
        MakeLocalLists();
        ExpectChooserIn(site_);
        ExpectLogin("Alice", "pw1");
        EXPECT_EQ(LOCATEWORKGROUPFILES(ModuleWindowObject()), TRUE);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(LocalListsLeft(), 6);
        // The setting ends up with the chooser's spelling, whatever was stored before.
        EXPECT_EQ(Setting("SITEPATH"), site_);
    }
}

TEST_F(LocateSite, ACancelledLogInKeepsThePreviousSiteAndEverythingLocal) {
    MakeModuleWindow();
    ExpectChooserIn(site_);
    script::ExpectDialog(IDD_LOGIN).Click(IDCANCEL);
    // TRUE does not mean that the site changed: cancelling the log-in or the chooser returns it
    // too, so the settings have to be checked.
    EXPECT_EQ(LOCATEWORKGROUPFILES(ModuleWindowObject()), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Setting("SITEPATH"), old_);
    EXPECT_EQ(Workgroups(), (std::vector<std::string>{"Old", "Older"}));
    EXPECT_EQ(LocalListsLeft(), 6);
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_FALSE(NetworkUpdatePosted());
}

TEST_F(LocateSite, CancelInTheChooserChangesNothing) {
    ASSERT_TRUE(layer::SetCurrentDirectory(site_));
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
    EXPECT_EQ(LOCATEWORKGROUPFILES(nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Setting("SITEPATH"), old_);
}

TEST_F(LocateSite, ADirectoryThatIsNoLongerASiteIsRefused) {
    std::string gone = MakeSite("gone", {{"Alice", "pw1"}});
    ASSERT_TRUE(layer::SetCurrentDirectory(gone));
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY)
        .Inspect("the site goes while the chooser is up",
                 [&](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_DIRECTORY_STATUS), teamcal::kDirectoryHasSiteStatus);
                     // The file must go after the chooser has shown the directory as a site and
                     // before OK. The chooser then closes normally, and the call itself has to
                     // notice that the site is gone and return FALSE.
                     std::filesystem::remove(gone + "WGSTATUS.FIL");
                 })
        .Click(IDOK);
    ExpectBoxOk(teamcal::kNoSiteFoundString.text);
    EXPECT_EQ(LOCATEWORKGROUPFILES(nullptr), FALSE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(Setting("SITEPATH"), old_);
}

TEST_F(LocateSite, WithoutTheModuleWindowOnlyTheSiteAndTheLogInChange) {
    ExpectChooserIn(site_);
    ExpectLogin("Alice", "pw1");
    EXPECT_EQ(LOCATEWORKGROUPFILES(nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Setting("SITEPATH"), site_);
    // This is a different site, yet the lists stay: with no window passed in, deleting them,
    // updating the view and replacing the workgroup names are all left out.
    EXPECT_EQ(LocalListsLeft(), 6);
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_EQ(Workgroups(), (std::vector<std::string>{"Old", "Older"}));
}

}  // namespace
