// Logging in: the Login To Workgroups dialog against the site's member records (right and wrong
// passwords, unknown names, Save Password), and the log-in at the module window's creation, which
// trusts a saved password only while it matches the member record.
#include "connection_fixture.h"

namespace {

using namespace testsupport;

// Covers the log-in at two levels that share the LOGINNAME, PASSWORD and DefaultSavePassword
// settings. PromptForLogin shows the dialog for a given site, checks the entry against the member
// record, repeats after a refusal, and writes the settings once the log-in succeeds.
// LoginToWorkgroups takes the site from the settings, tries the saved password first and falls
// back to the dialog, then lists workgroups in the view as online or offline. The later tests
// therefore call PromptForLogin first to leave a saved log-in behind.
class PromptLogin : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        site_ = MakeSite("site", {{"Alice", "pw1"}, {"Bob", ""}});
    }
    std::string site_;
};

TEST_F(PromptLogin, TheRightPasswordLogsInWhateverItsCase) {
    script::ExpectDialog(IDD_LOGIN)
        .Inspect("empty, focus on the name, OK greyed",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_LOGIN_NAME), "");
                     EXPECT_FALSE(IsReadOnly(dialog, IDC_LOGIN_NAME));
                     EXPECT_TRUE(HasFocus(dialog, IDC_LOGIN_NAME));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_LOGIN_SAVE_PASSWORD)));
                     // The box starts out checked even though it is still greyed, so saving is the
                     // default until a log-in without it stores the opposite.
                     EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LOGIN_SAVE_PASSWORD), BST_CHECKED);
                 })
        .Type(IDC_LOGIN_NAME, "Alice")
        .Inspect("a name enables OK", [](HWND dialog) { EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK))); })
        .Type(IDC_LOGIN_PASSWORD, "Pw1")
        .Inspect("the password turns to capitals",
                 [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_LOGIN_PASSWORD), "PW1"); })
        .Click(IDOK);
    WGMEMBER member;
    EXPECT_EQ(PromptForLogin(site_.c_str(), &member, nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(member.Name(), "Alice");
    EXPECT_EQ(Setting("LOGINNAME"), "Alice");
    // The saved text is compared with the verifier computed from the member record that
    // PromptForLogin filled in. This equality is what lets a later window log in without asking.
    EXPECT_EQ(Setting("PASSWORD"), MemberPasswordVerifier(&member, kLoginLevel))
        << "the saved form is the member's own verifier";
    EXPECT_EQ(Setting("DefaultSavePassword"), "1");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(PromptLogin, AWrongPasswordAsksAgainWithTheNameFixed) {
    ExpectLogin("Alice", "wrong");
    ExpectBoxOk(teamcal::kWrongPasswordString.text);
    script::ExpectDialog(IDD_LOGIN)
        .Inspect("the name is fixed and the password has the focus",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_LOGIN_NAME), "Alice");
                     // The name was found, so only the password is open to correction; after an
                     // unknown name the field stays editable.
                     EXPECT_TRUE(IsReadOnly(dialog, IDC_LOGIN_NAME));
                     EXPECT_TRUE(HasFocus(dialog, IDC_LOGIN_PASSWORD));
                 })
        .Type(IDC_LOGIN_PASSWORD, "pw1")
        .Click(IDOK);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
    // The mask keeps both the icon and the modality bits, so a box with the right icon but another
    // modality fails as well.
    EXPECT_EQ(layer::RecordedOf("box").at(0).flags & (MB_ICONMASK | MB_TASKMODAL), MB_ICONEXCLAMATION | MB_TASKMODAL);
    EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONEXCLAMATION);
    EXPECT_EQ(Setting("LOGINNAME"), "Alice");
}

TEST_F(PromptLogin, AnUnknownNameIsRefusedAndCancelLogsNobodyIn) {
    // A name from before the attempt makes it visible whether a refused or cancelled log-in
    // overwrites the setting.
    SaveLoginName(0, "Earlier");
    ExpectLogin("Carol", "pw1");
    ExpectBoxOk(teamcal::kMemberNotFoundString.text);
    script::ExpectDialog(IDD_LOGIN)
        .Inspect("the name may be changed", [](HWND dialog) { EXPECT_FALSE(IsReadOnly(dialog, IDC_LOGIN_NAME)); })
        .Click(IDCANCEL);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), FALSE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Setting("LOGINNAME"), "Earlier") << "only a log-in writes the name";
}

TEST_F(PromptLogin, AUserWithoutAPasswordLogsInWithAnEmptyOne) {
    // The wrong password is a single character, so one Backspace in the next dialog is enough to
    // reach the empty password that Bob's record holds. The key goes to whichever control has the
    // focus, which must be the password field.
    ExpectLogin("Bob", "x");
    ExpectBoxOk(teamcal::kWrongPasswordString.text);
    script::ExpectDialog(IDD_LOGIN)
        .Then(script::Key(VK_BACK))
        .Inspect("emptied", [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_LOGIN_PASSWORD), ""); })
        .Click(IDOK);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
}

TEST_F(PromptLogin, WithoutSavePasswordNothingIsKeptAndTheBoxStaysUncheckedNextTime) {
    SaveLoginPassword(0, "old");
    ExpectLogin("Alice", "pw1", false);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Setting("PASSWORD"), "");
    EXPECT_EQ(Setting("DefaultSavePassword"), "0");
    script::ExpectDialog(IDD_LOGIN)
        .Inspect("unchecked",
                 [](HWND dialog) { EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LOGIN_SAVE_PASSWORD), BST_UNCHECKED); })
        .Click(IDCANCEL);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), FALSE);
    EXPECT_SCRIPT_DONE();
}

TEST_F(PromptLogin, WhileAnotherUserHoldsTheSiteCancelInTheBusyBoxShowsTheDialogAgain) {
    Signal held, release, released;
    // The lock is held by a separate process. The signals fix the order: held tells that the lock
    // is taken, release lets the child go on, and released tells that ENDSITELOCK has returned.
    pid_t other = RunChild([&] {
        held.Raise(BEGINSITELOCK(FALSE, FALSE, nullptr, site_.c_str()) ? 1 : 0);
        release.Await();
        ENDSITELOCK();
        released.Raise();
        return 0;
    });
    // Waiting here before the dialog is scripted and run makes sure that the first look-up meets a
    // taken lock.
    ASSERT_EQ(held.Await(), 1);
    ExpectLogin("Alice", "pw1");
    script::ExpectBoxContaining("The login operation could not be completed").Then(script::Answer(IDCANCEL));
    script::ExpectDialog(IDD_LOGIN)
        .Inspect("the other user lets go",
                 [&](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_LOGIN_NAME), "Alice");
                     release.Raise();
                     // OK may be pressed only once the child has really let go; without this wait
                     // the second look-up could still find the site busy and bring up a box the
                     // script does not expect.
                     EXPECT_EQ(released.Await(), 1);
                 })
        .Click(IDOK);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(WaitForChild(other), 0);
    EXPECT_EQ(teamcal::SiteLockDepth(), 0) << "the lock is not kept after the look-up";
}

TEST_F(PromptLogin, HelpOpensTheLoginContext) {
    script::ExpectDialog(IDD_LOGIN).Click(IDC_CONNECTION_HELP).Click(IDCANCEL);
    EXPECT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), FALSE);
    EXPECT_SCRIPT_DONE();
    // No chooser runs before this dialog, so the list starts with the opening of help and ends
    // with the quit on closing.
    std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].value, 6020);
    EXPECT_EQ(help[1].flags, HELP_QUIT);
}

// Puts the site path into the settings and one workgroup, "Old", which does not exist at the site.
// Its presence afterwards tells whether the membership replaced the configured names.
class WindowLogin : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        site_ = MakeSite("site", {{"Alice", "pw1"}});
        Assign(site_, "Alice", {"Sales", "Support"});
        SetSitePath(site_.c_str());
        AppendWorkgroupName("Old");
        MakeModuleWindow();
    }
    // A log-in through the dialog, as the last session ended.
    void LogInEarlier(bool save) {
        // PromptForLogin fills in the settings but does not mark anyone as logged in, nor does it
        // touch the view, so the tests can count view calls from LoginToWorkgroups alone.
        ExpectLogin("Alice", "pw1", save);
        ASSERT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), TRUE);
        EXPECT_SCRIPT_DONE();
    }
    std::string site_;
};

TEST_F(WindowLogin, WithoutASitePathTheWindowOpensOfflineShowingAllMembers) {
    SetSitePath("");
    // Starts from the opposite value, so the view has a change to record.
    view_.viewAll = 0;
    script::Expectation& box = ExpectBoxOk(teamcal::kNoSitePathString.text);
    box.caption = teamcal::kGroupSchedulingCaption;
    EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), FALSE);
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(teamcal::IsLoggedIn());
    EXPECT_EQ(view_.calls, std::vector<std::string>{"view all 1"}) << "no workgroup is listed";
    EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONEXCLAMATION);
}

TEST_F(WindowLogin, AMissingSiteListsTheWorkgroupsOffline) {
    AppendWorkgroupName("Other");
    SetSitePath((root_ / "gone/").string().c_str());
    ExpectBoxOk(teamcal::kSiteMissingString.text).caption = teamcal::kGroupSchedulingCaption;
    EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), FALSE);
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(teamcal::IsLoggedIn());
    // Entries are added from the last index to the first, and the configured names survive when
    // the site cannot be reached.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"add 1 offline", "add 0 offline"}));
    EXPECT_EQ(Workgroups(), (std::vector<std::string>{"Old", "Other"}));
}

TEST_F(WindowLogin, ASavedPasswordLogsInSilentlyAndTheMembershipGivesTheWorkgroups) {
    LogInEarlier(true);
    // No dialog is scripted for this call: the saved password has to be enough by itself. "Old" is
    // replaced by Alice's two workgroups.
    EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(teamcal::IsLoggedIn());
    EXPECT_EQ(Workgroups(), (std::vector<std::string>{"Sales", "Support"}));
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"add 1 online", "add 0 online"}));
}

TEST_F(WindowLogin, WithoutWorkgroupsAtTheSiteTheConfiguredOnesStay) {
    // Dave is a member of the site but is assigned to no workgroup, unlike Alice. An empty
    // membership must not wipe the configured list.
    SaveUser(site_, "Dave", "pw4");
    ExpectLogin("Dave", "pw4");
    ASSERT_EQ(PromptForLogin(site_.c_str(), nullptr, nullptr), TRUE);
    EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Workgroups(), std::vector<std::string>{"Old"});
}

// What stands in PASSWORD when the window is made, and whether the dialog must then ask.
struct SavedLoginCase {
    const char* description;
    // Runs after a good saved log-in and spoils one thing, either the saved text or the member
    // record.
    void (*prepare)(const std::string& site);
};

TEST_F(WindowLogin, TheDialogAsksWhenTheSavedPasswordNoLongerHolds) {
    const SavedLoginCase cases[] = {
        {"nothing saved", [](const std::string&) { SaveLoginPasswordHash(""); }},
        {"the password was changed", [](const std::string& site) { SaveUser(site, "Alice", "pw2"); }},
        {"a hash of the right password made with another salt", [](const std::string&) {
             // Right password, wrong text: the saved value has to equal the record's own verifier,
             // so a hash with a different salt does not count even though it was made from "pw1".
             SaveLoginPassword(0, "pw1");
         }},
        {"a plain value", [](const std::string&) { SaveLoginPasswordHash("PW1"); }},
        {"the member record was made anew", [](const std::string& site) {
             WGMEMBER alice;
             // The record is read first because the deletion takes the member itself. Saving Alice
             // again with the same password makes a new record, which the earlier saved verifier
             // no longer matches.
             GETWORKGROUPMEMBER(site.c_str(), "Alice", &alice);
             DELETEWORKGROUPMEMBER(site.c_str(), &alice, FALSE, HWND());
             ConnectionTest::SaveUser(site, "Alice", "pw1");
         }},
    };
    for (const SavedLoginCase& c : cases) {
        SCOPED_TRACE(c.description);
        // Restores "pw1" after the case that changed it to "pw2"; otherwise the log-in on the next
        // line would be refused.
        SaveUser(site_, "Alice", "pw1");
        LogInEarlier(true);
        c.prepare(site_);
        // Keeps the front() check below from reading an entry left by the previous case.
        view_.calls.clear();
        script::ExpectDialog(IDD_LOGIN)
            .Inspect("the name is given and fixed, nobody is logged in yet",
                     [](HWND dialog) {
                         EXPECT_EQ(ItemText(dialog, IDC_LOGIN_NAME), "Alice");
                         EXPECT_TRUE(IsReadOnly(dialog, IDC_LOGIN_NAME));
                         EXPECT_TRUE(HasFocus(dialog, IDC_LOGIN_PASSWORD));
                         EXPECT_FALSE(teamcal::IsLoggedIn());
                     })
            .Click(IDCANCEL);
        EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), FALSE);
        EXPECT_SCRIPT_DONE();
        EXPECT_FALSE(teamcal::IsLoggedIn());
        EXPECT_EQ(view_.calls.front(), "add 0 offline");
    }
}

TEST_F(WindowLogin, AfterAChangedPasswordTheNewOneLogsInAndIsSavedForNextTime) {
    LogInEarlier(true);
    SaveUser(site_, "Alice", "pw2");
    // The empty name leaves the name field alone, since it is already filled in and read-only at
    // this point.
    ExpectLogin("", "pw2");
    EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), TRUE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Workgroups(), (std::vector<std::string>{"Sales", "Support"}));
    // The second call has no dialog left in the script, so it succeeds only if the new password's
    // verifier replaced the old one.
    EXPECT_EQ(LoginToWorkgroups(ModuleWindowObject()), TRUE) << "the new password is saved";
    EXPECT_SCRIPT_DONE();
}

TEST_F(WindowLogin, WithoutAConnectionViewNothingIsListed) {
    // Undoes the registration made in SetUp. The log-in still returns TRUE without a view or a
    // window, and view_ records nothing because it is no longer asked.
    teamcal::RegisterConnectionView(nullptr);
    LogInEarlier(true);
    EXPECT_EQ(LoginToWorkgroups(nullptr), TRUE);
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_EQ(CaptureWorkgroupMembers(), 0);
}

}  // namespace
