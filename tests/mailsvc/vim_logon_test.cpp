// The VIM service's log-on loop: cc:Mail's Log In dialog while cc:Mail asks for path, name or
// password, Cancel, and the log-on without a dialog that the modules' start-up makes.
#include <gtest/gtest.h>

#include "mailsvc/email_ids.h"
#include "mailsvc/service_registry.h"
#include "vim_fixture.h"

namespace {

namespace script = layer::script;

using VimLogon = VimServiceTest;

// Exercises the log-on both ways: through LOGINSERVICES with stored values, and by calling Logon
// directly with MAPI_LOGON_UI, where dialogs may ask for corrections. Expected dialogs and boxes
// are scripted before the call, since the log-on does not return until they are answered. Tests
// that call theVimService directly start the library first. Trace line counts show how many times
// a session was really tried.
std::string FieldText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Checks what the Log In dialog shows when it comes up.
script::Action Shows(std::string path, std::string name, std::string password) {
    // Captured by value because the lambda runs later, when the dialog is up and the parameters of
    // Shows no longer exist.
    return script::Inspect("the Log In fields", [=](HWND dialog) {
        EXPECT_EQ(FieldText(dialog, IDC_VIM_PATH), path);
        EXPECT_EQ(FieldText(dialog, IDC_LOGIN_NAME), name);
        EXPECT_EQ(FieldText(dialog, IDC_LOGIN_PASSWORD), password);
        EXPECT_NE(GetWindowLong(GetDlgItem(dialog, IDC_LOGIN_PASSWORD), GWL_STYLE) & ES_PASSWORD, 0)
            << "the password is masked";
    });
}

TEST_F(VimLogon, TheStartupLogOnUsesTheDefaultPathAndTheStoredValues) {
    ASSERT_TRUE(EnsureLibraryStarted());
    // The registry hands out the service object itself, so the later calls on theVimService act on
    // the same session as the exports.
    ASSERT_EQ(GetService(kVimServiceId), &theVimService);
    EXPECT_TRUE(LogOnVim(kCarl));
    EXPECT_EQ(TraceLines("session open"), 1);
    EXPECT_TRUE(theVimService.Logoff(HWND()));
    // Logoff reports whether it closed a session, so a second call in a row gives FALSE.
    EXPECT_FALSE(theVimService.Logoff(HWND())) << "nothing left to close";
    EXPECT_FALSE(ISSERVICEAVAILABLE(kVimServiceId));
    LOGOUTSERVICES();
    EXPECT_SCRIPT_DONE();
}

TEST_F(VimLogon, AWrongStoredPasswordFailsWithoutADialogAndSaysSo) {
    SETLOGINPARAMS(kVimServiceId, kCarl.mailbox, "not-His", 1);
    // The full stop also ends the \xAE escape: a hex escape takes in every hex digit that follows,
    // so a letter from a to f there would change the character.
    script::ExpectBox("Could not log in to Lotus cc:Mail\xAE.  Check service log in name and password.")
        .Then(script::Answer(IDOK));
    EXPECT_EQ(LOGINSERVICES(), 0);
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(ISSERVICEAVAILABLE(kVimServiceId));
    LOGOUTSERVICES();
}

TEST_F(VimLogon, EachStatusThatAsksBringsTheDialogUntilTheDataIsRight) {
    ASSERT_TRUE(EnsureLibraryStarted());
    // Cleared after SetUp has set it and before Logon, which is why the first dialog shows an
    // empty path.
    unsetenv("CORVAN_VIM_POSTOFFICE");  // no default path: cc:Mail asks for it first
    // Writable arrays, not literals, because Logon writes the corrected name and password back
    // into them.
    char name[64] = "nobody";
    char password[64] = "wrong";
    script::ExpectDialog(IDD_VIM_LOG_IN)
        .Then(Shows("", "nobody", "wrong"))
        .Type(IDC_VIM_PATH, vimOfficeDir())
        .Click(IDOK);
    script::ExpectDialog(IDD_VIM_LOG_IN)  // status 11: the name
        .Then(Shows(vimOfficeDir(), "nobody", "wrong"))
        .Type(IDC_LOGIN_NAME, "Carl Cooper")
        .Click(IDOK);
    script::ExpectDialog(IDD_VIM_LOG_IN)  // status 23: the password
        .Then(Shows(vimOfficeDir(), "Carl Cooper", "wrong"))
        .Type(IDC_LOGIN_PASSWORD, kCarl.password)
        .Click(IDOK);
    EXPECT_TRUE(theVimService.Logon(HWND(), name, password, MAPI_LOGON_UI));
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(theVimService.IsLoggedOn());
    EXPECT_STREQ(name, "Carl Cooper") << "the caller's buffers hold what was last tried";
    EXPECT_STREQ(password, kCarl.password);
    // Three tries fail, for the path, the name and the password, and each brings one dialog; the
    // fourth opens the session.
    EXPECT_EQ(TraceLines("call VIMOpenSession"), 4);
    EXPECT_TRUE(theVimService.Logoff(HWND()));
}

TEST_F(VimLogon, CancelEndsTheLoopWithoutLoggingOn) {
    ASSERT_TRUE(EnsureLibraryStarted());
    char name[64] = "carl";
    char password[64] = "wrong";
    script::ExpectDialog(IDD_VIM_LOG_IN).Type(IDC_LOGIN_PASSWORD, "typed-but-cancelled").Click(IDCANCEL);
    EXPECT_FALSE(theVimService.Logon(HWND(), name, password, MAPI_LOGON_UI));
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(theVimService.IsLoggedOn());
    EXPECT_STREQ(password, "wrong") << "a cancelled dialog hands nothing back";
    // Counted before the second Logon below, so the single call is the one that failed ahead of
    // the dialog; Cancel starts no further try.
    EXPECT_EQ(TraceLines("call VIMOpenSession"), 1);
    // Without leave to ask, no dialog at all.
    EXPECT_FALSE(theVimService.Logon(HWND(), name, password, 0));
    EXPECT_SCRIPT_DONE();
}

TEST_F(VimLogon, TheLogInDialogsHelpIsItsContext) {
    ASSERT_TRUE(EnsureLibraryStarted());
    char name[64] = "carl";
    char password[64] = "wrong";
    script::ExpectDialog(IDD_VIM_LOG_IN).Click(IDC_DIALOG_HELP).Click(IDCANCEL);
    // The result is not checked, as the script ends in Cancel; only the recorded help events
    // matter here.
    theVimService.Logon(HWND(), name, password, MAPI_LOGON_UI);
    EXPECT_SCRIPT_DONE();
    std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    // One event comes from the Help button and carries the context number; the other is the
    // HELP_QUIT that has been sent by the time Logon returns.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].value, 2020);
    EXPECT_EQ(help[0].flags, HELP_CONTEXT);
    EXPECT_EQ(help[1].flags, HELP_QUIT);
}

TEST_F(VimLogon, WithoutTheLibraryTheServiceIsNotRegistered) {
    std::filesystem::create_directory(scratch() / "mapi-only");
    std::filesystem::copy_file(layer::LibraryFileFor("MAPI.DLL"), scratch() / "mapi-only/libmapi.so");
    // The new directory holds the MAPI library alone and must be set before EnsureLibraryStarted,
    // which settles the services that get registered.
    layer::SetLibraryDirectory(scratch() / "mapi-only");
    ASSERT_TRUE(EnsureLibraryStarted());
    EXPECT_EQ(GetService(kVimServiceId), nullptr);
    SETLOGINPARAMS(kVimServiceId, kCarl.mailbox, kCarl.password, 1);
    // With the service unregistered, its stored values are passed over: nothing is logged on and
    // no box appears.
    EXPECT_EQ(LOGINSERVICES(), 0);
    EXPECT_SCRIPT_DONE();
    LOGOUTSERVICES();
}

}  // namespace
