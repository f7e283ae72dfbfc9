// The Mail Services dialog (SETUPSERVICES): each service's stored values, "L&og In" that saves
// them only when the log-on succeeds, OK that saves without logging on, and the refused name.
#include <gtest/gtest.h>

#include "mailsvc/email_ids.h"
#include "mailsvc/mapi_service.h"
#include "mailsvc/service_registry.h"
#include "vim_fixture.h"

namespace {

namespace script = layer::script;

using MailServices = VimServiceTest;

constexpr const char* kSucceeded = "Successful Log In!";
constexpr const char* kFailed = "Log In Failed!";

std::string FieldText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// Checks the fields the dialog shows.
script::Action Shows(std::string name, std::string password, bool startup) {
    return script::Inspect("the service's values", [=](HWND dialog) {
        EXPECT_EQ(FieldText(dialog, IDC_LOGIN_NAME), name);
        EXPECT_EQ(FieldText(dialog, IDC_LOGIN_PASSWORD), password);
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_LOGIN_AT_STARTUP) == BST_CHECKED, startup);
    });
}

// A box of the dialog's, answered with OK; the caption must be "Log In".
void ExpectLogInBox(const char* text) {
    script::Expectation& box = script::ExpectBox(text);
    box.caption = "Log In";
    box.Then(script::Answer(IDOK));
}

TEST_F(MailServices, TheListHoldsEachServiceWithItsStoredValues) {
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 0);
    SETLOGINPARAMS(kVimServiceId, kCarl.mailbox, kCarl.password, 1);
    script::ExpectDialog(IDD_MAIL_SERVICES)
        .Inspect("the services",
                 [](HWND dialog) {
                     ASSERT_EQ(SendDlgItemMessage(dialog, IDC_MAIL_SERVICE, CB_GETCOUNT, 0, 0), 2);
                     char text[64] = {};
                     SendDlgItemMessage(dialog, IDC_MAIL_SERVICE, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
                     EXPECT_STREQ(text, "Lotus cc:Mail\xAE");
                     EXPECT_EQ(SendDlgItemMessage(dialog, IDC_MAIL_SERVICE, CB_GETITEMDATA, 1, 0), kVimServiceId);
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_LOG_IN)));
                     EXPECT_NE(GetWindowLong(GetDlgItem(dialog, IDC_LOGIN_PASSWORD), GWL_STYLE) & ES_PASSWORD, 0);
                 })
        .Then(Shows(kAnna.mailbox, kAnna.password, false))
        .Type(IDC_LOGIN_NAME, "typed-not-saved")
        .Then(script::DropDownPick(IDC_MAIL_SERVICE, "Lotus cc:Mail\xAE"))
        .Then(Shows(kCarl.mailbox, kCarl.password, true))
        .Then(script::DropDownPick(IDC_MAIL_SERVICE, "Microsoft\xAE Mail"))
        .Then(Shows(kAnna.mailbox, kAnna.password, false))
        .Click(IDCANCEL);
    EXPECT_FALSE(SETUPSERVICES(HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(IniValue(iniPath(), "Login", "Name#0"), kAnna.mailbox);
}

TEST_F(MailServices, AWrongPasswordFailsAndSavesNothingAndTheRightOneIsSaved) {
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 0);
    const std::string before = IniText();
    script::ExpectDialog(IDD_MAIL_SERVICES)
        .Type(IDC_LOGIN_NAME, kBen.mailbox)
        .Type(IDC_LOGIN_PASSWORD, "not-Bens")
        .Click(IDC_LOGIN_AT_STARTUP)
        .Click(IDC_LOG_IN)
        .Inspect("nothing saved", [&](HWND) { EXPECT_EQ(IniText(), before); })
        .Type(IDC_LOGIN_PASSWORD, kBen.password)
        .Click(IDC_LOG_IN)
        .Inspect("saved", [&](HWND) {
            EXPECT_EQ(IniValue(iniPath(), "Login", "Name#0"), kBen.mailbox);
            EXPECT_EQ(IniValue(iniPath(), "Login", "Startup#0"), "1");
            EXPECT_TRUE(theMapiService.IsLoggedOn());
        })
        .Click(IDCANCEL);
    ExpectLogInBox(kFailed);
    ExpectLogInBox(kSucceeded);
    EXPECT_FALSE(SETUPSERVICES(HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(IniText().find(kBen.password), std::string::npos) << "the password is kept protected";
    char name[64] = {};
    char password[64] = {};
    SHORT startup = 0;
    GETLOGINPARAMS(kMapiServiceId, name, 64, password, 64, &startup);
    EXPECT_STREQ(password, kBen.password);
    EXPECT_TRUE(theMapiService.IsLoggedOn()) << "a log-on made with Log In stays after Cancel";

    // A failed Log In logs the service off.
    script::ExpectDialog(IDD_MAIL_SERVICES).Type(IDC_LOGIN_PASSWORD, "wrong-Again").Click(IDC_LOG_IN).Click(IDCANCEL);
    ExpectLogInBox(kFailed);
    SETUPSERVICES(HWND());
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(theMapiService.IsLoggedOn());
}

TEST_F(MailServices, CcMailsOwnLogInDialogGivesTheValuesThatAreSavedAndShown) {
    SETLOGINPARAMS(kVimServiceId, kCarl.mailbox, "old-Password", 0);
    // cc:Mail asks for the password: first cancelled, then given.
    script::ExpectDialog(IDD_MAIL_SERVICES)
        .Then(script::DropDownPick(IDC_MAIL_SERVICE, "Lotus cc:Mail\xAE"))
        .Click(IDC_LOG_IN)
        .Then(Shows(kCarl.mailbox, "old-Password", false))
        .Click(IDC_LOG_IN)
        .Then(Shows(kCarl.mailbox, kCarl.password, false))
        .Click(IDOK);
    script::ExpectDialog(IDD_VIM_LOG_IN).Click(IDCANCEL);
    ExpectLogInBox(kFailed);
    script::ExpectDialog(IDD_VIM_LOG_IN).Type(IDC_LOGIN_PASSWORD, kCarl.password).Click(IDOK);
    ExpectLogInBox(kSucceeded);
    EXPECT_TRUE(SETUPSERVICES(HWND()));
    EXPECT_SCRIPT_DONE();
    char name[64] = {};
    char password[64] = {};
    SHORT startup = 5;
    GETLOGINPARAMS(kVimServiceId, name, 64, password, 64, &startup);
    EXPECT_STREQ(name, kCarl.mailbox);
    EXPECT_STREQ(password, kCarl.password);
    EXPECT_EQ(startup, 0);
    EXPECT_TRUE(theVimService.IsLoggedOn());
    theVimService.Logoff(HWND());
}

TEST_F(MailServices, OkSavesTheShownValuesWithoutLoggingOnAndStartupIsHonoured) {
    script::ExpectDialog(IDD_MAIL_SERVICES)
        .Then(script::DropDownPick(IDC_MAIL_SERVICE, "Lotus cc:Mail\xAE"))
        .Type(IDC_LOGIN_NAME, kCarl.displayName)
        .Type(IDC_LOGIN_PASSWORD, kCarl.password)
        .Click(IDC_LOGIN_AT_STARTUP)
        .Click(IDOK);
    EXPECT_TRUE(SETUPSERVICES(HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_FALSE(theVimService.IsLoggedOn());
    EXPECT_EQ(TraceLines("call VIMOpenSession"), 0);
    EXPECT_EQ(IniValue(iniPath(), "Login", "Startup#1"), "1");
    EXPECT_EQ(IniValue(iniPath(), "Login", "Name#1"), kCarl.displayName);
    EXPECT_EQ(IniValue(iniPath(), "Login", "Name#0"), "") << "service 0 was not touched";
    EXPECT_EQ(LOGINSERVICES(), 1);
    EXPECT_TRUE(ISSERVICEAVAILABLE(kVimServiceId));
    LOGOUTSERVICES();
}

TEST_F(MailServices, ANameWithALineBreakIsRefusedAndNothingIsWritten) {
    SETLOGINPARAMS(kVimServiceId, kCarl.mailbox, kCarl.password, 0);
    const std::string before = IniText();
    const script::Action breakIn = script::Do("a name with a line break", [](const script::ModalInfo& modal) {
        SetDlgItemText(modal.window, IDC_LOGIN_NAME, "carl\r\n[Login]");
        return std::string();
    });
    script::ExpectDialog(IDD_MAIL_SERVICES)
        .Then(breakIn)
        .Click(IDOK)
        .Click(IDC_LOG_IN)
        .Inspect("still open, nothing written", [&](HWND) { EXPECT_EQ(IniText(), before); })
        .Click(IDCANCEL);
    script::ExpectBox("A log-in name cannot hold a line break.").Then(script::Answer(IDOK));
    script::ExpectBox("A log-in name cannot hold a line break.").Then(script::Answer(IDOK));
    EXPECT_FALSE(SETUPSERVICES(HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(TraceLines("call VIMOpenSession"), 0) << "nothing was logged on";
    EXPECT_EQ(IniText(), before);
}

TEST_F(MailServices, OnlyCcMailPresentAndHelp) {
    std::filesystem::create_directory(scratch() / "vim-only");
    std::filesystem::copy_file(layer::LibraryFileFor("VIM.DLL"), scratch() / "vim-only/libvim.so");
    layer::SetLibraryDirectory(scratch() / "vim-only");
    SETLOGINPARAMS(kVimServiceId, kCarl.mailbox, kCarl.password, 1);
    script::ExpectDialog(IDD_MAIL_SERVICES)
        .Inspect("one entry",
                 [](HWND dialog) {
                     ASSERT_EQ(SendDlgItemMessage(dialog, IDC_MAIL_SERVICE, CB_GETCOUNT, 0, 0), 1);
                     EXPECT_EQ(SendDlgItemMessage(dialog, IDC_MAIL_SERVICE, CB_GETITEMDATA, 0, 0), kVimServiceId);
                 })
        .Then(Shows(kCarl.mailbox, kCarl.password, true))
        .Click(IDC_DIALOG_HELP)
        .Click(IDCANCEL);
    EXPECT_FALSE(SETUPSERVICES(HWND()));
    EXPECT_SCRIPT_DONE();
    std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].value, 2020);
    EXPECT_EQ(help[1].flags, HELP_QUIT);
}

}  // namespace
