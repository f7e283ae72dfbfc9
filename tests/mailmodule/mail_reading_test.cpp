// Reading from the mail window with EMAIL's Read Message dialog: Next and Prev go through the list
// one message after another, Delete in the reader deletes and shows the next one, a message read
// is no longer bold, a reply goes to the sender, and Services in Mail Options opens Mail Services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail_window_fixture.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/layer.h"
#include "win/scripted_user.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;
namespace script = layer::script;

constexpr int kReadDialog = 102;
constexpr int kReadSubject = 1012;
constexpr int kNext = 1043;
constexpr int kPrev = 1044;
constexpr int kDelete = 1045;
constexpr int kComposeDialog = 104;
constexpr int kMailServicesDialog = 129;

class MailReading : public mailtest::MailWindowTest {
protected:
    // The reader shows the subject, and the button is pressed.
    static void ExpectReader(const std::string& subject, int button) {
        script::ExpectDialog(kReadDialog)
            .Inspect("the subject " + subject,
                     [=](HWND d) {
                         char text[64] = "";
                         GetDlgItemText(d, kReadSubject, text, sizeof text);
                         EXPECT_EQ(std::string(text), subject);
                     })
            .Click(button);
    }
};

TEST_F(MailReading, NextAndPrevGoThroughTheListAndTheMessagesReadAreNoLongerBold) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        mailtest::Select(window, 0);
        ExpectReader("Budget", kNext);
        ExpectReader("lunch", kNext);
        ExpectReader("Agenda", kPrev);
        ExpectReader("lunch", IDOK);
        EXPECT_EQ(mailtest::Command(window, 32771), 1);
        EXPECT_EQ(mailtest::Selection(window), 1);
        const std::vector<mailtest::ShownRow> rows = mailtest::ShownRows(window);
        ASSERT_EQ(rows.size(), 3u);
        for (const mailtest::ShownRow& row : rows) EXPECT_FALSE(row.bold) << row.subject;
        host.Close();
    });
}

TEST_F(MailReading, DeleteInTheReaderDeletesAndShowsTheEntryThatTakesItsPlace) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        mailtest::Select(window, 2);
        ExpectReader("Agenda", kDelete);
        script::ExpectBoxContaining("will be deleted permanently").Then(script::Answer(IDYES));
        ExpectReader("lunch", IDOK);  // the last entry went: the new last one is shown
        mailtest::Command(window, 1250);
        EXPECT_EQ(mailtest::SubjectsShown(window), (std::vector<std::string>{"Budget", "lunch"}));
        EXPECT_EQ(mailtest::Selection(window), 1);
        EXPECT_EQ(world.office().MessageIds({kBob.mailbox, kBob.displayName}).size(), 2u);
        host.Close();
    });
}

TEST_F(MailReading, AReplyGoesToTheSender) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        mailtest::Select(window, 1);
        script::ExpectBox("Include original message in reply?").Then(script::Answer(IDNO));
        script::ExpectDialog(kComposeDialog).Click(IDOK);
        EXPECT_EQ(mailtest::Command(window, 1501), 1);
        const auto annsMail = world.office().MessageIds({kAnn.mailbox, kAnn.displayName});
        ASSERT_EQ(annsMail.size(), 1u);
        mail::Message reply;
        world.office().Read({kAnn.mailbox, kAnn.displayName}, annsMail[0], reply);
        EXPECT_NE(reply.subject.value_or("").find("lunch"), std::string::npos) << reply.subject.value_or("");
        EXPECT_FALSE(mailtest::ShownRows(window)[1].bold);
        EXPECT_TRUE(mailtest::ShownRows(window)[0].bold);
        host.Close();
    });
}

TEST_F(MailReading, ServicesInMailOptionsOpensMailServices) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        script::ExpectDialog(132).Click(108).Click(IDCANCEL);
        script::ExpectDialog(kMailServicesDialog).Click(IDCANCEL);
        EXPECT_EQ(mailtest::Command(window, 1400), 1);
        host.Close();
    });
}

}  // namespace
