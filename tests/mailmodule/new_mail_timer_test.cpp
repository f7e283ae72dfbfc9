// The new-mail timer on the virtual clock with the mail window closed: the check rate in minutes,
// the alert (icon, button, cursor, beep, dialog and its command to the host), and no check while
// the alert's dialog is up.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "mail_host.h"
#include "pump.h"
#include "win/layer.h"
#include "win/recorder.h"
#include "win/resources.h"
#include "win/scripted_user.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;
namespace script = layer::script;

// One minute in the milliseconds of the virtual clock.
constexpr std::uint32_t kMinute = 60000;

// Fixture for the timer tests. A test writes its settings first, then opens the module as Bob,
// delivers mail from Ann, and moves the virtual clock with Minutes, so no real time has to pass.
// The outcome is read from the layer's records of beeps, flashes and dialogs, from the icon the
// module hands out, and from the messages that reached the host.
class NewMailTimer : public testing::Test {
protected:
    void Options(const std::string& lines) {
        // Opened for appending, so each call adds another section header and its lines to whatever
        // the file already holds. Tests call it before the module is opened.
        std::ofstream(world.SettingsPath(), std::ios::app) << "[Corvan Mail]\n" << lines;
    }
    // Bob's module opened in a host that gave it its button.
    static void OpenAsBob(MailHost& host) {
        // Login and button come before Open, so that the module has both when it starts. Mail
        // already waiting at this point counts as seen; tests that want an alert deliver after
        // this call.
        MailWorld::LogInAs(kBob);
        host.GiveButton();
        ASSERT_EQ(host.Open(), 1);
    }
    static void Minutes(int n) {
        // The clock moves one minute at a time and the messages are pumped once at the end. With n
        // of 0 the clock stands still and only the pump runs.
        for (int i = 0; i < n; ++i) layer::AdvanceClock(kMinute);
        testsupport::PumpMessages();
    }
    static std::size_t Beeps() { return layer::RecordedOf("beep").size(); }
    static std::string IconName(MailHost& host, UINT state) {
        HICON icon = host.Icon(state);
        // The name is copied into a string before the icon is destroyed, so it stays valid for the
        // caller.
        std::string name = layer::PictureOfIcon(icon)->name;
        DestroyIcon(icon);
        return name;
    }

    MailWorld world;
};

TEST_F(NewMailTimer, ChecksAtEveryCheckRatePlusOneTicks) {
    // A rate of r alerts on tick r + 1: rate 1 on the second minute, rate 3 on the fourth, and
    // rate 0 on the first.
    for (const auto& [rate, ticks] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{0, 1}}) {
        Options("CheckRate=" + std::to_string(rate) + "\n");
        // Rate and ticks are captured by explicit copies because C++17 does not let a lambda
        // capture structured bindings directly.
        InChild([&, rate = rate, ticks = ticks] {
            MailHost host;
            OpenAsBob(host);
            world.Deliver(kAnn, kBob, "Rate " + std::to_string(rate));
            // For rate 3 this passes 3 minutes in silence, and the single minute further down
            // brings the check. For rate 0 it passes none.
            Minutes(ticks - 1);
            EXPECT_EQ(Beeps(), 0u) << "rate " << rate;
            EXPECT_EQ(IconName(host, 0), "MSMAIL1");
            Minutes(1);
            EXPECT_EQ(Beeps(), 1u) << "rate " << rate;
            // New mail changes both looks: the closed icon goes from MSMAIL1 to MSMAIL3, and the
            // open one is now MSMAIL4.
            EXPECT_EQ(IconName(host, 0), "MSMAIL3");
            EXPECT_EQ(IconName(host, 1), "MSMAIL4");
            host.Close();
        });
        // Options appends, so without this removal the next rate would land in a second section
        // behind the old one.
        std::filesystem::remove(world.SettingsPath());
    }
}

TEST_F(NewMailTimer, OnlyARiseOverTheLastCountSeenAlerts) {
    Options("CheckRate=0\n");
    InChild([&] {
        std::vector<std::string> ids;
        for (const char* subject : {"One", "Two", "Three", "Four"}) ids.push_back(world.Deliver(kAnn, kBob, subject));
        MailHost host;
        OpenAsBob(host);  // 4 unread seen at opening
        const mail::User bob{kBob.mailbox, kBob.displayName};
        // Deleting two of the four lowers the count to 2. The next check takes over that lower
        // number, which is why a third message alerts although 3 is still below the 4 seen at
        // opening.
        world.office().Delete(bob, ids[0]);
        world.office().Delete(bob, ids[1]);
        Minutes(1);  // 2: lower, silent
        EXPECT_EQ(Beeps(), 0u);
        world.Deliver(kAnn, kBob, "Five");
        Minutes(1);  // 3: above the 2 last seen
        EXPECT_EQ(Beeps(), 1u);
        Minutes(1);  // still 3: nothing new
        EXPECT_EQ(Beeps(), 1u);
        host.Close();
    });
}

TEST_F(NewMailTimer, TheAlertFlashesTheButtonShowsTheCursorAndTheMailButtonAsksTheHostToOpenTheWindow) {
    Options("CheckRate=0\nSoundAlarm=1\nFlashIcon=1\nSysWarningBox=1\n");
    InChild([&] {
        MailHost host;
        OpenAsBob(host);
        world.Deliver(kAnn, kBob, "Lunch");
        // The dialog comes up while the clock is being advanced, so its script has to be in place
        // before Minutes is called.
        script::ExpectDialog(105)
            .Inspect("the text", [](HWND dialog) {
                char text[64] = "";
                GetWindowText(dialog, text, sizeof text);
                EXPECT_STREQ(text, "Corvan Mail");
            })
            .Click(101);
        Minutes(1);
        EXPECT_EQ(layer::RecordedOf("flash").size(), 1u);
        // The flash must go to the very button the host gave before opening.
        EXPECT_EQ(layer::RecordedOf("flash")[0].window, host.Button());
        EXPECT_FALSE(layer::RecordedOf("cursor").empty());
        EXPECT_EQ(Beeps(), 1u);
        const auto commands = host.MessagesOf(WM_COMMAND);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].wParam, 613u + 2u);  // Module#2 of [SDKModules]
        host.Close();
    });
}

TEST_F(NewMailTimer, OkLeavesTheHostAloneAndNoCheckRunsWhileTheDialogIsUp) {
    Options("CheckRate=0\nSoundAlarm=1\nSysWarningBox=1\n");
    InChild([&] {
        MailHost host;
        OpenAsBob(host);
        world.Deliver(kAnn, kBob, "Lunch");
        script::ExpectDialog(105)
            .Then(script::Do("more mail arrives",
                             [&](const script::ModalInfo&) {
                                 world.Deliver(kAnn, kBob, "More");
                                 return std::string();
                             }))
            .Then(script::Wait(3 * kMinute))
            .Click(IDOK);
        // This one minute raises the dialog, and the script lets three more pass inside it. At
        // rate 0 each of those could have brought a check, yet the beep count stays at 1.
        Minutes(1);
        EXPECT_EQ(Beeps(), 1u);
        EXPECT_TRUE(host.MessagesOf(WM_COMMAND).empty());
        // The timer runs again after the dialog: the message that came meanwhile alerts now.
        script::ExpectDialog(105).Click(IDOK);
        // The last count seen is still 1, from before the dialog, so the 2 messages now found are
        // a rise.
        Minutes(1);
        EXPECT_EQ(Beeps(), 2u);
        host.Close();
    });
}

TEST_F(NewMailTimer, WithoutTheOptionsOnlyTheIconChanges) {
    // The options are written as explicit zeros because the beep also sounds when SoundAlarm is
    // not set at all, as the check-rate test shows.
    Options("CheckRate=0\nSoundAlarm=0\nFlashIcon=0\nSysWarningBox=0\n");
    InChild([&] {
        MailHost host;
        OpenAsBob(host);
        world.Deliver(kAnn, kBob, "Quiet");
        Minutes(1);
        EXPECT_EQ(Beeps(), 0u);
        EXPECT_TRUE(layer::RecordedOf("flash").empty());
        EXPECT_TRUE(layer::RecordedOf("modal").empty());
        EXPECT_EQ(IconName(host, 0), "MSMAIL3");
        host.Close();
    });
}

TEST_F(NewMailTimer, ClosingTheModuleStopsTheTimer) {
    Options("CheckRate=0\n");
    InChild([&] {
        MailHost host;
        OpenAsBob(host);
        host.Close();
        world.Deliver(kAnn, kBob, "After");
        // At rate 0 three minutes would mean three checks, the first of which would find the new
        // message.
        Minutes(3);
        EXPECT_EQ(Beeps(), 0u);
    });
}

}  // namespace
