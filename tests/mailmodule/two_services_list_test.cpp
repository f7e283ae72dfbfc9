// The mail window over both mail services: Microsoft Mail's and cc:Mail's messages in one list,
// each service's rows with its own status picture, and the sorts taking them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mail_host.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/layer.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;

class TwoServicesList : public testing::Test {
protected:
    void SetUp() override {
        setenv("CORVAN_VIM_POSTOFFICE", (world.scratch() / "vim-po").c_str(), 1);
        vimOffice.AddUser("bob", "Bob Baker", "bob-Vim3");
        vimOffice.AddUser("carl", "Carl Cooper", "carl-Pass4");
    }
    void TearDown() override { unsetenv("CORVAN_VIM_POSTOFFICE"); }
    void DeliverVim(const std::string& subject) {
        mail::Message message;
        message.subject = subject;
        message.note = "Hello";
        message.recipients.push_back({mail::kTo, "", "bob"});
        ASSERT_EQ(vimOffice.Deliver({"carl", "Carl Cooper"}, message, nullptr), mail::Status::ok);
    }

    MailWorld world;
    mail::PostOffice vimOffice{world.scratch() / "vim-po"};
};

TEST_F(TwoServicesList, BothServicesMessagesAreListedEachWithItsServicePicture) {
    world.Deliver(kAnn, kBob, "Budget");
    DeliverVim("Agenda");
    InChild([&] {
        MailWorld::LogInAs(kBob);
        SETLOGINPARAMS(kVimServiceId, "bob", "bob-Vim3", 1);
        MailHost host;
        host.Open();
        ASSERT_TRUE(ISSERVICEAVAILABLE(kVimServiceId));
        HWND window = host.MakeWindow();
        testsupport::PumpMessages();
        mailtest::Command(window, 32779);  // subject ascending: Agenda (cc:Mail), Budget (Microsoft Mail)
        const std::vector<mailtest::ShownRow> rows = mailtest::ShownRows(window);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].subject, "Agenda");
        EXPECT_EQ(rows[0].from, "Carl Cooper");
        EXPECT_EQ(rows[1].subject, "Budget");
        EXPECT_EQ(rows[1].from, "Ann Archer");
        // Each row's status picture, an envelope at the row's left, is in its service's colour: the
        // envelope's left edge, half way down.
        HWND list = mailtest::ListOf(window);
        HDC dc = GetDC(list);
        std::vector<COLORREF> edges;
        for (int row = 0; row < 2; ++row) {
            RECT r;
            SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
            edges.push_back(GetPixel(dc, 1, r.top + (r.bottom - r.top) / 2));
        }
        ReleaseDC(list, dc);
        EXPECT_EQ(edges[0], RGB(0, 128, 0));  // cc:Mail
        EXPECT_EQ(edges[1], RGB(0, 0, 192));  // Microsoft Mail
        host.Close();
    });
}

}  // namespace
