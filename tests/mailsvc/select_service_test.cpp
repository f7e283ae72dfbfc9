// Choosing between two logged-on services with the Select Service dialog.
#include <gtest/gtest.h>

#include "email_fixture.h"
#include "mailsvc/choose_service.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/mapi_service.h"
#include "script_checks.h"
#include "win/help_topics.h"

namespace {

namespace script = layer::script;

class SelectService : public EmailTest {
protected:
    // Simple MAPI logged on as Ben and the fake at id 1 logged on.
    void LogOnBoth() {
        SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
        ASSERT_EQ(LOGINSERVICES(), 1);
        fake().SetLoggedOn(true);
        RegisterService(&fake());
    }
    void SetDefaultService(const char* value) {
        ASSERT_TRUE(WritePrivateProfileString("Default", "DefaultService", value, iniPath().c_str()));
    }
    std::string DefaultService() const { return IniValue(iniPath(), "Default", "DefaultService"); }

    // Checks the list's entries and which one is selected when the dialog comes up.
    static script::Action ListShows(int selected) {
        return script::Inspect("the services listed", [selected](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_SERVICE_LIST, LB_GETCOUNT, 0, 0), 2);
            char text[64] = {};
            SendDlgItemMessage(dialog, IDC_SERVICE_LIST, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, "Microsoft\xAE Mail");
            SendDlgItemMessage(dialog, IDC_SERVICE_LIST, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
            EXPECT_STREQ(text, "Fake Mail");
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_SERVICE_LIST, LB_GETCURSEL, 0, 0), selected);
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
        });
    }
};

TEST_F(SelectService, TheLastChoiceIsPreselectedAndOkKeepsIt) {
    LogOnBoth();
    SetDefaultService("1");
    script::ExpectDialog(IDD_SELECT_SERVICE).Then(ListShows(1)).Click(IDOK);
    SHORT cancelled = 5;
    EXPECT_EQ(ChooseService(nullptr, &cancelled), &fake());
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(DefaultService(), "1");
    LOGOUTSERVICES();
}

TEST_F(SelectService, CancelChoosesNothingAndWritesNothing) {
    LogOnBoth();
    script::ExpectDialog(IDD_SELECT_SERVICE).Then(ListShows(0)).Click(IDCANCEL);
    SHORT cancelled = 5;
    EXPECT_EQ(ChooseService(nullptr, &cancelled), nullptr);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(DefaultService(), "");
    LOGOUTSERVICES();
}

struct DefaultCase {
    const char* name;
    const char* stored;
    int preselected;
    friend void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }
};

class SelectServiceDefaults : public SelectService, public testing::WithParamInterface<DefaultCase> {};

TEST_P(SelectServiceDefaults, ADefaultOfNoLoggedOnServiceSelectsTheFirstEntry) {
    LogOnBoth();
    if (GetParam().stored != nullptr) SetDefaultService(GetParam().stored);
    script::ExpectDialog(IDD_SELECT_SERVICE).Then(ListShows(GetParam().preselected)).Click(IDOK);
    EXPECT_EQ(ChooseService(nullptr, nullptr), GetService(static_cast<SHORT>(GetParam().preselected)));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(DefaultService(), std::to_string(GetParam().preselected));
    LOGOUTSERVICES();
}

INSTANTIATE_TEST_SUITE_P(Stored, SelectServiceDefaults,
                         testing::Values(DefaultCase{"Missing", nullptr, 0}, DefaultCase{"Zero", "0", 0},
                                         DefaultCase{"One", "1", 1}, DefaultCase{"Two", "2", 0},
                                         DefaultCase{"MinusOne", "-1", 0}, DefaultCase{"Junk", "junk", 0}),
                         [](const testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

TEST_F(SelectService, ADoubleClickChoosesTheEntry) {
    LogOnBoth();
    script::ExpectDialog(IDD_SELECT_SERVICE).Then(script::DoubleClickItem(IDC_SERVICE_LIST, 1));
    EXPECT_EQ(ChooseService(nullptr, nullptr), &fake());
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(DefaultService(), "1");
    LOGOUTSERVICES();
}

TEST_F(SelectService, HelpOpensItsContextAndClosingQuitsHelp) {
    LogOnBoth();
    script::ExpectDialog(IDD_SELECT_SERVICE).Click(IDC_SELECT_SERVICE_HELP).Click(IDCANCEL);
    ChooseService(nullptr, nullptr);
    EXPECT_SCRIPT_DONE();
    std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].caption, "CORVAN50.HLP");
    EXPECT_EQ(help[0].flags, HELP_CONTEXT);
    EXPECT_EQ(help[0].value, 2050);
    EXPECT_EQ(help[1].caption, "CORVAN50.HLP");
    EXPECT_EQ(help[1].flags, HELP_QUIT);
    LOGOUTSERVICES();
}

// A person at the screen sees the help window name the dialog; the dialog's closing quits it.
TEST_F(SelectService, HelpShowsAPersonTheDialogsTopicUntilTheDialogCloses) {
    LogOnBoth();
    std::string shown;
    script::ExpectDialog(IDD_SELECT_SERVICE)
        .Click(IDC_SELECT_SERVICE_HELP)
        .Inspect("the help window", [&](HWND) {
            HWND help = layer::help::HelpWindow();
            ASSERT_TRUE(help);
            char text[256] = {};
            GetDlgItemText(help, 1, text, sizeof text);
            shown = text;
        })
        .Click(IDCANCEL);
    layer::SetLiveUser([] { layer::input::PressKey(VK_ESCAPE); });
    ChooseService(nullptr, nullptr);
    layer::SetLiveUser({});
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(shown, "Help file: CORVAN50.HLP\nContext: 2050\nTopic: Select Service and cc:Mail Directory dialogs");
    EXPECT_FALSE(layer::help::HelpWindow());
    LOGOUTSERVICES();
}

TEST_F(SelectService, OneLoggedOnServiceIsChosenWithoutTheDialog) {
    SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
    ASSERT_EQ(LOGINSERVICES(), 1);
    RegisterService(&fake());
    SHORT cancelled = 5;
    EXPECT_EQ(ChooseService(nullptr, &cancelled), &theMapiService);
    EXPECT_EQ(cancelled, 5);
    LOGOUTSERVICES();
    fake().SetLoggedOn(true);
    EXPECT_EQ(ChooseService(nullptr, &cancelled), &fake());
    EXPECT_EQ(cancelled, 5);
    fake().SetLoggedOn(false);
    EXPECT_EQ(ChooseService(nullptr, &cancelled), nullptr);
    EXPECT_EQ(cancelled, 5);
    EXPECT_SCRIPT_DONE();
}

}  // namespace
