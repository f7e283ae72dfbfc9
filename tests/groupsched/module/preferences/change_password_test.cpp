// Change User Password on a real site: a wrong old password and a confirmation that differs are
// refused with the dialog kept open and nothing saved; an old password in another letter case is
// accepted, and so is a confirmation typed in other letters (the fields take capitals only). The
// new password becomes the record's verifier, the saved log-in follows it when it was kept, and
// another process then logs in with it; it is lost when the site is busy at the save. Nothing
// happens for a user the site lacks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "byte_holder.h"
#include "child_process.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/module/preferences/change_user_password.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "groupsched/data/settings/group_schedule_section.h"
#include "preferences_site.h"
#include "script_checks.h"
#include "win/scripted_user.h"
#include "window_texts.h"

namespace {

using namespace testsupport;
namespace script = layer::script;

std::string SavedPassword() {
    char text[256] = {};
    ReadTextSetting("PASSWORD", "", text, sizeof text);
    return text;
}

class ChangePassword : public PreferencesSite {
protected:
    static script::Expectation& ExpectDialog(const char* old, const char* typed, const char* confirmed) {
        return script::ExpectDialog(IDD_CHANGE_PASSWORD)
            .Type(IDC_OLD_PASSWORD, old)
            .Type(IDC_NEW_PASSWORD, typed)
            .Type(IDC_CONFIRM_PASSWORD, confirmed)
            .Click(IDOK);
    }
};

struct Refusal {
    const char* what;
    const char* old;
    const char* typed;
    const char* confirmed;
    UINT message;
    int focus;
};

const Refusal kRefusals[] = {
    {"a wrong old password", "ANNA2", "NEW1", "NEW1", IDS_OLD_PASSWORD_WRONG, IDC_OLD_PASSWORD},
    {"a different confirmation", "ANNA1", "NEW1", "NEW2", IDS_NEW_PASSWORDS_DIFFER, IDC_NEW_PASSWORD},
};

TEST_F(ChangePassword, RefusalsKeepTheDialogOpenWithTheFieldSelectedAndSaveNothing) {
    const std::string saved = SavedPassword();
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.what);
        layer::ClearRecording();
        ExpectDialog(r.old, r.typed, r.confirmed)
            .Inspect("the field to retype has the focus, its text selected",
                     [&](HWND dialog) {
                         EXPECT_EQ(Caption(dialog), "Change User Password   ");
                         EXPECT_EQ(GetFocus(), GetDlgItem(dialog, r.focus));
                         DWORD start = 0, end = 0;
                         SendDlgItemMessage(dialog, r.focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                            reinterpret_cast<LPARAM>(&end));
                         EXPECT_EQ(start, 0u);
                         EXPECT_EQ(end, ItemText(dialog, r.focus).size());
                     })
            .Click(IDCANCEL);
        script::ExpectBoxString(PreferencesResources(), r.message).Then(script::Answer(IDOK));
        ChangeUserPassword(0, nullptr);
        EXPECT_SCRIPT_DONE();
        const auto boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.at(0).flags & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONEXCLAMATION);
        EXPECT_TRUE(teamcal::LoginPasswordMatches(Member(kAnna), kAnnaLogin));
        EXPECT_EQ(SavedPassword(), saved);
    }
}

TEST_F(ChangePassword, TheNewPasswordIsStoredAsAVerifierAndTheSavedLogInFollowsIt) {
    // The fields turn what is typed to capitals, so the two new ones cannot differ in letter case.
    ExpectDialog("anna1", "NewPw", "NEWPW");
    ChangeUserPassword(0, nullptr);
    EXPECT_SCRIPT_DONE();
    const WGMEMBER anna = Member(kAnna);
    EXPECT_TRUE(teamcal::LoginPasswordMatches(anna, "newpw"));
    EXPECT_FALSE(teamcal::LoginPasswordMatches(anna, kAnnaLogin));
    EXPECT_EQ(std::string(anna.loginPassword, sizeof anna.loginPassword).find("NEWPW"), std::string::npos)
        << "the record holds no plain password";
    EXPECT_EQ(SavedPassword().find("NEWPW"), std::string::npos);
    EXPECT_TRUE(teamcal::SavedLoginMatches(anna)) << "the kept log-in goes on without asking";
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
}

// While the dialog is up, another user's process sends Anna a request and raises her flag: the
// save changes only her log-in verifier, and the flag stays raised for her next update.
TEST_F(ChangePassword, ANewRequestFlagRaisedMeanwhileIsKept) {
    script::ExpectDialog(IDD_CHANGE_PASSWORD)
        .Inspect("another process raises her new-request flag",
                 [&](HWND) {
                     const pid_t other = Spawn([&] { return RaiseNewRequestFlag(0, kAnna) ? 0 : 1; });
                     EXPECT_EQ(ExitCodeOf(other), 0);
                 })
        .Type(IDC_OLD_PASSWORD, kAnnaLogin)
        .Type(IDC_NEW_PASSWORD, "FRESH")
        .Type(IDC_CONFIRM_PASSWORD, "FRESH")
        .Click(IDOK);
    ChangeUserPassword(0, nullptr);
    EXPECT_SCRIPT_DONE();
    const WGMEMBER anna = Member(kAnna);
    EXPECT_EQ(+anna.newRequests, 1);
    EXPECT_TRUE(teamcal::LoginPasswordMatches(anna, "fresh"));
}

TEST_F(ChangePassword, ALogInNotKeptStaysUnsavedAndAnotherProcessLogsInWithTheNewPassword) {
    teamcal::SaveLoginPasswordFor(Member(kAnna), kAnnaLogin, false);
    ExpectDialog(kAnnaLogin, "FRESH", "FRESH");
    ChangeUserPassword(0, nullptr);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(SavedPassword(), "");
    const pid_t other = Spawn([&] {
        anna_->Activate();
        script::ExpectDialog(IDD_LOGIN).Type(IDC_LOGIN_NAME, kAnna).Type(IDC_LOGIN_PASSWORD, kAnnaLogin).Click(IDOK);
        script::ExpectBox(teamcal::kWrongPasswordString.text).Then(script::Answer(IDOK));
        script::ExpectDialog(IDD_LOGIN).Type(IDC_LOGIN_PASSWORD, "fresh").Click(IDOK);
        WGMEMBER member;
        EXPECT_TRUE(PromptForLogin(site_.Site().c_str(), &member, nullptr));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(member.Name(), kAnna);
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(ExitCodeOf(other), 0) << "the other process's failures are printed above";
}

TEST_F(ChangePassword, WhenTheSiteIsBusyAtTheSaveTheNewPasswordIsLost) {
    std::optional<ByteHolder> other;
    script::ExpectDialog(IDD_CHANGE_PASSWORD)
        .Inspect("another user takes the site", [&](HWND) {
            other.emplace(site_.Site(), kSiteLockByte);
            EXPECT_TRUE(other->Held());
        })
        .Type(IDC_OLD_PASSWORD, kAnnaLogin)
        .Type(IDC_NEW_PASSWORD, "LOST")
        .Type(IDC_CONFIRM_PASSWORD, "LOST")
        .Click(IDOK);
    script::ExpectBox("The save password operation could not be completed because the workgroup files are "
                      "currently in use.")
        .Then(script::Answer(IDCANCEL));
    const std::string saved = SavedPassword();
    ChangeUserPassword(0, nullptr);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(teamcal::LoginPasswordMatches(Member(kAnna), kAnnaLogin));
    EXPECT_EQ(SavedPassword(), saved);
}

TEST_F(ChangePassword, NothingHappensForAUserTheSiteDoesNotHold) {
    SaveLoginName(0, "nobody");
    ChangeUserPassword(0, nullptr);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(layer::RecordedOf("box").empty());
}

TEST_F(ChangePassword, ThePollTimerIsStoppedWhileTheDialogIsUp) {
    ASSERT_NE(teamcal::StartNetworkTimer(), 0);
    script::ExpectDialog(IDD_CHANGE_PASSWORD)
        .Inspect("stopped", [](HWND) { EXPECT_FALSE(teamcal::IsNetworkTimerRunning()); })
        .Click(IDCANCEL);
    ChangeUserPassword(0, nullptr);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(teamcal::StopNetworkTimer()) << "running again";
}

}  // namespace
