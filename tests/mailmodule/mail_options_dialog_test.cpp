// Corvan Mail Options from the mail window's menu: the options shown, a typed check rate taken as
// at least 1, the choices saved and read back by the next dialog, Cancel changing nothing, and
// Help and Services leaving the dialog up.
#include <gtest/gtest.h>

#include <string>

#include "mail_host.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace {

using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;
namespace script = layer::script;

constexpr int kOptionsDialog = 132;

class MailOptionsDialog : public testing::Test {
protected:
    static void CheckShown(script::Expectation& dialog, const char* rate, bool sound, bool flash, bool box) {
        dialog.Inspect("the options shown", [=](HWND d) {
            char text[8] = "";
            GetDlgItemText(d, 102, text, sizeof text);
            EXPECT_STREQ(text, rate);
            EXPECT_EQ(IsDlgButtonChecked(d, 103) != 0, sound);
            EXPECT_EQ(IsDlgButtonChecked(d, 104) != 0, flash);
            EXPECT_EQ(IsDlgButtonChecked(d, 105) != 0, box);
        });
    }

    MailWorld world;
};

TEST_F(MailOptionsDialog, TheChoicesAreSavedAndShownAgainWithABadRateStoredAsOne) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        script::Expectation& first = script::ExpectDialog(kOptionsDialog);
        CheckShown(first, "1", true, false, false);
        first.Type(102, "-5").Click(103).Click(104).Click(105).Click(IDOK);
        EXPECT_EQ(mailtest::Command(window, 1400), 1);
        EXPECT_EQ(world.Setting("CheckRate"), "1");
        EXPECT_EQ(world.Setting("SoundAlarm"), "0");
        EXPECT_EQ(world.Setting("FlashIcon"), "1");
        EXPECT_EQ(world.Setting("SysWarningBox"), "1");

        script::Expectation& second = script::ExpectDialog(kOptionsDialog);
        CheckShown(second, "1", false, true, true);
        second.Type(102, "12").Click(IDOK);
        mailtest::Command(window, 1400);
        EXPECT_EQ(world.Setting("CheckRate"), "12");

        script::Expectation& third = script::ExpectDialog(kOptionsDialog);
        CheckShown(third, "12", false, true, true);
        third.Type(102, "7").Click(103).Click(IDCANCEL);
        mailtest::Command(window, 1400);
        EXPECT_EQ(world.Setting("CheckRate"), "12");
        EXPECT_EQ(world.Setting("SoundAlarm"), "0");
        host.Close();
    });
}

TEST_F(MailOptionsDialog, HelpAndServicesLeaveTheDialogUp) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        script::ExpectDialog(kOptionsDialog)
            .Click(523)
            .Click(108)
            .Inspect("still up", [](HWND d) { EXPECT_TRUE(IsWindowVisible(d)); })
            .Click(IDCANCEL);
        // Services opens EMAIL's Mail Services dialog.
        script::ExpectDialog(129).Click(IDCANCEL);
        mailtest::Command(window, 1400);
        const auto help = layer::RecordedOf("help");
        ASSERT_GE(help.size(), 2u);
        EXPECT_EQ(help[0].caption, "CORVAN50.HLP");
        EXPECT_EQ(help[0].value, 2150);
        EXPECT_EQ(help[1].flags, static_cast<DWORD>(HELP_QUIT));
        host.Close();
    });
}

}  // namespace
