// The mail window in a test host: its list of the user's messages (unread ones bold), the six
// sorts kept across a restart, the remembered selection, deleting, the unread count at closing,
// Check New Mail, the new-mail timer with the window open, and the mail programs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "mail_host.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using mailtest::ShownRow;
using testsupport::InChild;
namespace script = layer::script;

constexpr std::uint32_t kMinute = 60000;

class MailWindow : public testing::Test {
protected:
    // Three messages for Bob, from Ann, a minute apart: Budget, lunch, Agenda.
    void DeliverThree() {
        for (const char* subject : {"Budget", "lunch", "Agenda"}) {
            ids.push_back(world.Deliver(kAnn, kBob, subject));
            layer::AdvanceClock(kMinute);
        }
    }
    // The module is given its button first, as the host gives it after loading the module.
    static HWND OpenWindow(MailHost& host) {
        host.GiveButton();
        return mailtest::OpenBobsWindow(host);
    }
    static void CloseWindow(MailHost& host, HWND window) {
        SendMessage(host.Client(), WM_MDIDESTROY, window.value(), 0);
        testsupport::PumpMessages();
    }

    MailWorld world;
    std::vector<std::string> ids;
};

TEST_F(MailWindow, ListsTheMessagesUnreadInBoldWithTheirSenderAndDate) {
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        ASSERT_EQ(mailtest::RowCount(window), 3);
        const std::vector<ShownRow> rows = mailtest::ShownRows(window);
        ASSERT_EQ(rows.size(), 3u);
        for (const ShownRow& row : rows) {
            EXPECT_EQ(row.from, "Ann Archer");
            EXPECT_TRUE(row.bold) << row.subject;
            // 01/01/2025 hh:mm AM, on the virtual clock's day.
            EXPECT_EQ(row.received.substr(0, 11), "01/01/2025 ") << row.received;
        }
        // Sorted by date, ascending, at first: the order they came in.
        EXPECT_EQ(mailtest::SubjectsShown(window), (std::vector<std::string>{"Budget", "lunch", "Agenda"}));
        EXPECT_EQ(mailtest::Selection(window), -1);
        host.Close();
    });
}

TEST_F(MailWindow, TheSixSortsOrderTheListAndTheLastOneIsKeptForTheNextWindow) {
    DeliverThree();
    world.Deliver(kBob, kBob, "");  // from Bob himself, without a subject, last
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        const struct {
            UINT command;
            std::vector<std::string> subjects;
        } cases[] = {
            {32779, {" ", "Agenda", "Budget", "lunch"}},
            {32780, {"lunch", "Budget", "Agenda", " "}},
            {32782, {" ", "Agenda", "lunch", "Budget"}},
            {32781, {"Budget", "lunch", "Agenda", " "}},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(mailtest::Command(window, c.command), 1) << c.command;
            EXPECT_EQ(mailtest::SubjectsShown(window), c.subjects) << c.command;
        }
        EXPECT_EQ(mailtest::Command(window, 32778), 1);  // From descending: Bob first
        EXPECT_EQ(mailtest::ShownRows(window)[0].from, "Bob Baker");
        EXPECT_EQ(mailtest::Command(window, 32783), 1);  // From ascending: Ann first
        EXPECT_EQ(mailtest::ShownRows(window)[0].from, "Ann Archer");
        EXPECT_EQ(mailtest::ShownRows(window)[3].from, "Bob Baker");
        mailtest::Command(window, 32780);
        mailtest::Select(window, 1);
        CloseWindow(host, window);
        EXPECT_EQ(world.Setting("LastSortFiled"), "1");
        EXPECT_EQ(world.Setting("LastSortOrder"), "0");
        EXPECT_EQ(world.Setting("LastMsgIndex"), "1");
        HWND again = host.MakeWindow();
        testsupport::PumpMessages();
        EXPECT_EQ(mailtest::SubjectsShown(again), (std::vector<std::string>{"lunch", "Budget", "Agenda", " "}));
        EXPECT_EQ(mailtest::Selection(again), 1);
        host.Close();
    });
}

TEST_F(MailWindow, TheSelectionFollowsItsMessageAcrossARefresh) {
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        mailtest::Command(window, 32779);  // subject ascending: Agenda, Budget, lunch
        mailtest::Select(window, 1);       // Budget
        world.Deliver(kAnn, kBob, "Accounts");  // sorts first
        SendMessage(window, MM_MODULEREFRESH, 0, 0);
        SendMessage(window, MM_MODULEREFRESH, 1, 0);
        testsupport::PumpMessages();
        ASSERT_EQ(mailtest::RowCount(window), 4);
        EXPECT_EQ(mailtest::SubjectsShown(window)[static_cast<std::size_t>(mailtest::Selection(window))], "Budget");
        host.Close();
    });
}

TEST_F(MailWindow, DeletingAsksFirstAndTheLastEntryLeavesTheNewLastSelected) {
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        mailtest::Select(window, 2);
        script::ExpectBoxContaining("will be deleted permanently").Then(script::Answer(IDNO));
        EXPECT_EQ(mailtest::Command(window, 32768), 1);
        EXPECT_EQ(mailtest::RowCount(window), 3);
        EXPECT_EQ(mailtest::Selection(window), 2);
        script::ExpectBoxContaining("will be deleted permanently").Then(script::Answer(IDYES));
        mailtest::Command(window, 1253);
        EXPECT_EQ(mailtest::SubjectsShown(window), (std::vector<std::string>{"Budget", "lunch"}));
        EXPECT_EQ(mailtest::Selection(window), 1);
        EXPECT_EQ(world.office().MessageIds({kBob.mailbox, kBob.displayName}).size(), 2u);
        const auto boxes = layer::RecordedOf("box");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().caption, "CrvMail Delete");
        host.Close();
    });
}

TEST_F(MailWindow, AMessageThatCannotBeDeletedIsReportedAndStaysListed) {
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        mailtest::Select(window, 0);
        world.office().Delete({kBob.mailbox, kBob.displayName}, ids[0]);  // gone behind the list's back
        script::ExpectBoxContaining("will be deleted permanently").Then(script::Answer(IDYES));
        script::ExpectBox("Message could not be deleted!").Then(script::Answer(IDOK));
        mailtest::Command(window, 32768);
        EXPECT_EQ(mailtest::RowCount(window), 3);
        EXPECT_EQ(layer::RecordedOf("box").back().caption, "Delete Status");
        host.Close();
    });
}

TEST_F(MailWindow, WithoutASelectionTheSelectionCommandsDoNothing) {
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        for (UINT command : {32768u, 1253u, 1501u, 1502u, 32771u, 104u}) mailtest::Command(window, command);
        EXPECT_EQ(mailtest::RowCount(window), 3);
        EXPECT_TRUE(layer::RecordedOf("box").empty());
        EXPECT_EQ(mailtest::Command(window, 602), 0);  // a host command: not the module's
        host.Close();
    });
}

TEST_F(MailWindow, ClosingTheWindowKeepsTheUnreadCountForTheTimer) {
    std::ofstream(world.SettingsPath(), std::ios::app) << "[Corvan Mail]\nCheckRate=0\n";
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        CloseWindow(host, window);
        EXPECT_EQ(host.MessagesOf(HM_MODULEWINDOWCLOSED).size(), 1u);
        EXPECT_EQ(host.MessagesOf(HM_MODULEWINDOWCLOSED)[0].wParam, static_cast<WPARAM>(mailtest::kWindowNumber));
        layer::AdvanceClock(kMinute);
        EXPECT_TRUE(layer::RecordedOf("beep").empty());  // 3 seen at closing, 3 now
        world.Deliver(kAnn, kBob, "Fourth");
        layer::AdvanceClock(kMinute);
        EXPECT_EQ(layer::RecordedOf("beep").size(), 1u);
        host.Close();
    });
}

TEST_F(MailWindow, WithTheWindowOpenTheTimerAddsNewMailAndAlerts) {
    std::ofstream(world.SettingsPath(), std::ios::app) << "[Corvan Mail]\nCheckRate=0\n";
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        layer::AdvanceClock(kMinute);
        EXPECT_TRUE(layer::RecordedOf("beep").empty());
        world.Deliver(kAnn, kBob, "Fourth");
        layer::AdvanceClock(kMinute);
        testsupport::PumpMessages();
        EXPECT_EQ(mailtest::RowCount(window), 4);
        EXPECT_EQ(layer::RecordedOf("beep").size(), 1u);
        host.Close();
    });
}

TEST_F(MailWindow, CheckNewMailTellsOfMailTheListDoesNotShowYetAndAnswersZero) {
    DeliverThree();
    InChild([&] {
        MailHost host;
        HWND window = OpenWindow(host);
        EXPECT_EQ(mailtest::Command(window, 32772), 0);
        EXPECT_TRUE(layer::RecordedOf("box").empty());
        world.Deliver(kAnn, kBob, "Fourth");
        script::ExpectBox("You have new messages!").Then(script::Answer(IDOK));
        EXPECT_EQ(mailtest::Command(window, 32772), 0);
        EXPECT_EQ(mailtest::RowCount(window), 4);
        EXPECT_EQ(layer::RecordedOf("box").back().caption, "Query New Messages");
        host.Close();
    });
}

TEST_F(MailWindow, AMailProgramNotOnThePathIsReportedAndOneNamedInTheSettingsIsStarted) {
    const std::string program = world.scratch() / "my msmail";
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    chmod(program.c_str(), 0700);
    InChild([&] {
        setenv("PATH", "/nonexistent", 1);
        MailHost host;
        HWND window = OpenWindow(host);
        script::ExpectBox("Warning ! \nUnable to find Cc:Mail, Check you PATH for wmail.exe.").Then(script::Answer(IDOK));
        EXPECT_EQ(mailtest::Command(window, 32770), 1);
        WritePrivateProfileString("Corvan Mail", "MsMailProgram", program.c_str(), world.SettingsPath().c_str());
        EXPECT_EQ(mailtest::Command(window, 32769), 1);
        layer::WaitForWinExecChildren();
        ASSERT_EQ(layer::WinExecCalls().size(), 2u);
        EXPECT_EQ(layer::WinExecCalls()[1].result, 33u);
        EXPECT_EQ(layer::RecordedOf("box").size(), 1u);
        host.Close();
    });
}

}  // namespace
