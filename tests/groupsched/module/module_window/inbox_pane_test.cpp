// The inbox pane of the module window: the requests that wait for the user are listed when the
// window opens with the inbox, drawn bold with the unread icon until read, and a double-click opens
// one to be confirmed, rejected or closed unanswered; each answer touches only its own request,
// also beside another one of the same description, day and start slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/withdraw_request.h"
#include "member_samples.h"
#include "module_window_probe.h"
#include "process_request_fixture.h"
#include "pump.h"
#include "site_user_host.h"
#include "test_host.h"
#include "test_pictures.h"
#include "win/gdi_log.h"
#include "win/paths.h"

namespace {

using testsupport::InChild;
using testsupport::TestHost;
namespace script = layer::script;

constexpr int kInboxListId = 1005;
constexpr int kLineHeight = 18;
constexpr LONG kFirstNumber = 1;
constexpr LONG kSecondNumber = 2;

// How a line is drawn, from the drawing log of the list.
struct LineLook {
    bool drawn = false;
    bool bold = false;
    bool icon = false;
};

class InboxPane : public testsupport::SiteUserTest {
protected:
    void SetUp() override {
        SiteUserTest::SetUp();
        bob_ = &site_.AddUser("bob");
        user_->Activate();
        WriteIntegerSetting(kInbox, 1);
    }

    // Bob's request without full access to her schedule, so it waits in her inbox.
    void DeliverFromBob(LONG number, SHORT slot = testsupport::kMorning) {
        testsupport::Deliver(*bob_,
                             testsupport::RequestFor("bob", testsupport::kUser, number, slot, kAccessReadOnly));
        user_->Activate();
    }

    // The host opens the module in her local directory and makes the window; the network update
    // posted at its creation has run.
    HWND OpenWindow(TestHost& host) {
        EXPECT_TRUE(host.Loaded());
        EXPECT_TRUE(layer::SetCurrentDirectory(teamcal::LocalDirectory().c_str()));
        host.Open();
        HWND window = host.MakeWindow();
        testsupport::PumpMessages();
        return window;
    }

    static HWND List(HWND window) {
        return GetDlgItem(GetDlgItem(window, static_cast<int>(testsupport::kInboxId)), kInboxListId);
    }

    static std::vector<std::string> Lines(HWND list) {
        std::vector<std::string> lines;
        const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            lines.emplace_back(text);
        }
        return lines;
    }

    // The line as the list draws it whole: a list only draws its lines again whole when its
    // layout changed, so it is made a pixel narrower for the look and given its width back.
    static LineLook Look(HWND list, int index) {
        RECT rect;
        GetWindowRect(list, &rect);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        layer::ClearDrawingLog(list);
        SetWindowPos(list, HWND(), 0, 0, width - 1, height, SWP_NOMOVE | SWP_NOZORDER);
        UpdateWindow(list);
        const std::vector<layer::DrawingRecord> log = layer::DrawingLog(list);
        SetWindowPos(list, HWND(), 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        UpdateWindow(list);
        return LookIn(log, index);
    }

    // The line as the log shows it drawn last.
    static LineLook LookIn(const std::vector<layer::DrawingRecord>& log, int index) {
        LineLook look;
        const int top = index * kLineHeight;
        for (const layer::DrawingRecord& record : log) {
            if (record.call == "DrawText" && record.text == "Budget review" && record.args.at(1) == top) {
                LOGFONT font{};
                GetObject(record.font, sizeof font, &font);
                look.drawn = true;
                look.bold = font.lfWeight >= FW_BOLD;
            }
            if (record.call == "SetPixel" && record.args.at(0) >= 2 && record.args.at(0) < 18 &&
                record.args.at(1) >= top + 3 && record.args.at(1) < top + kLineHeight)
                look.icon = true;
        }
        return look;
    }

    static void DoubleClickLine(HWND list, int index) {
        layer::input::DoubleClick(layer::input::ClientPointOnScreen(list, {40, index * kLineHeight + kLineHeight / 2}));
        testsupport::PumpMessages();
    }

    SHORT Status(LONG number) const { return testsupport::SiteRequest(site_.Site(), testsupport::kUser, number).status; }
    size_t HostAppointments() const { return user_->HostAppointments().size(); }

    testsupport::SiteUser* bob_ = nullptr;
};

TEST_F(InboxPane, AWaitingRequestIsListedBoldWithTheUnreadIcon) {
    DeliverFromBob(kFirstNumber);
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        EXPECT_SCRIPT_DONE();
        HWND list = List(window);
        ASSERT_TRUE(list);
        EXPECT_EQ(Lines(list), std::vector<std::string>{"Budget review\tbob"});
        const LineLook look = Look(list, 0);
        EXPECT_TRUE(look.drawn);
        EXPECT_TRUE(look.bold) << "unread";
        EXPECT_TRUE(look.icon) << "unread";
        EXPECT_EQ(HostAppointments(), 0u) << "nothing entered before she answers";
        EXPECT_EQ(Status(kFirstNumber), kStatusNew);
    });
}

// Bob's request for her projector, without the access that books it at once: the window's
// creation walks her resources' requests after her own and lists it in her inbox.
TEST_F(InboxPane, ARequestForHerResourceIsListedWhenTheWindowOpens) {
    testsupport::SaveMember(site_.Site().c_str(), testsupport::Resource("Beamer", testsupport::kUser));
    testsupport::Deliver(*bob_, testsupport::RequestFor("bob", "Beamer", kFirstNumber, testsupport::kMorning,
                                                        kAccessReadOnly));
    user_->Activate();
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        EXPECT_EQ(Lines(List(window)), std::vector<std::string>{"Budget review\tbob"});
        EXPECT_EQ(+testsupport::SiteRequest(site_.Site(), "Beamer", kFirstNumber).status, kStatusNew);
    });
}

struct AnswerCase {
    const char* what;
    int button;
    SHORT status;          // of the answered request at the site afterwards
    size_t appointments;   // in her host schedule afterwards
};

const AnswerCase kAnswers[] = {
    {"Confirm enters it into her schedule", IDC_REQUEST_CONFIRM, kStatusConfirmed, 1},
    {"Reject marks it rejected", IDC_REQUEST_REJECT, kStatusRejected, 0},
    {"Close leaves it unanswered, read", IDCANCEL, kStatusSeen, 0},
};

class InboxAnswers : public InboxPane, public testing::WithParamInterface<AnswerCase> {};

// Two requests alike in description, day and start slot: the answer to the first line is
// carried out on its own request and line only.
TEST_P(InboxAnswers, AnAnswerTouchesOnlyItsOwnRequest) {
    const AnswerCase& c = GetParam();
    DeliverFromBob(kFirstNumber);
    DeliverFromBob(kSecondNumber);
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        HWND list = List(window);
        ASSERT_EQ(Lines(list).size(), 2u);

        script::ExpectDialog(IDD_REQUEST_CONFIRM)
            .Inspect("the request to answer", [](HWND dialog) {
                char text[64] = {};
                GetDlgItemText(dialog, IDC_REQUEST_DESCRIPTION, text, sizeof text);
                EXPECT_STREQ(text, "Budget review");
            })
            .Click(c.button);
        layer::ClearDrawingLog(list);
        DoubleClickLine(list, 0);
        EXPECT_SCRIPT_DONE();
        const LineLook redrawn = LookIn(layer::DrawingLog(list), 0);

        const SHORT first = Status(kFirstNumber);
        const SHORT second = Status(kSecondNumber);
        EXPECT_TRUE((first == c.status && second == kStatusNew) || (first == kStatusNew && second == c.status))
            << "statuses " << first << " and " << second;
        EXPECT_EQ(HostAppointments(), c.appointments);
        const bool answered = c.button != IDCANCEL;
        EXPECT_EQ(Lines(list).size(), answered ? 1u : 2u);
        if (answered) {
            EXPECT_TRUE(Look(list, 0).bold) << "the other request, still unread";
        } else {
            EXPECT_TRUE(redrawn.drawn && !redrawn.bold) << "the line is drawn again, read";
            const LineLook read = Look(list, 0);
            EXPECT_TRUE(read.drawn);
            EXPECT_FALSE(read.bold);
            EXPECT_FALSE(read.icon);
            EXPECT_TRUE(Look(list, 1).bold) << "the other request, still unread";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, InboxAnswers, testing::ValuesIn(kAnswers));

struct WithdrawalCase {
    const char* what;
    int button;
    bool kept;  // the appointment stays in her schedule, the record marked rejected
};

const WithdrawalCase kWithdrawals[] = {
    {"Remove takes the appointment out of her schedule", IDC_REQUEST_CONFIRM, false},
    {"Keep leaves it there", IDC_REQUEST_REJECT, true},
};

class InboxWithdrawals : public InboxPane, public testing::WithParamInterface<WithdrawalCase> {};

// Bob withdraws a request she had confirmed, without the key that proves full access to her
// schedule: the withdrawal waits in her inbox, and opening it shows its notice with the choice.
TEST_P(InboxWithdrawals, AWithdrawalWithoutProofIsRemovedOrKeptByHer) {
    const WithdrawalCase& c = GetParam();
    DeliverFromBob(kFirstNumber);
    testsupport::SiteRequestRecord waiting = testsupport::SiteRequestsFor(site_.Site(), testsupport::kUser).at(0);
    ASSERT_EQ(AcceptRequest(0, &waiting.request, waiting.number, nullptr), 1);
    ASSERT_EQ(HostAppointments(), 1u);
    testsupport::AddToOutbox(*bob_, waiting.request);
    ASSERT_EQ(WithdrawRequest(&waiting.request, 1), 1);
    user_->Activate();
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        HWND list = List(window);
        ASSERT_EQ(Lines(list).size(), 1u);
        EXPECT_EQ(HostAppointments(), 1u) << "nothing removed before she answers";

        script::ExpectDialog(IDD_REQUEST_WITHDRAWN).Click(c.button);
        DoubleClickLine(list, 0);
        EXPECT_SCRIPT_DONE();
        EXPECT_TRUE(Lines(list).empty());
        EXPECT_EQ(HostAppointments(), c.kept ? 1u : 0u);
        std::vector<testsupport::SiteRequestRecord> records =
            testsupport::SiteRequestsFor(site_.Site(), testsupport::kUser);
        if (c.kept) {
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(+records[0].request.status, kStatusRejected);
        } else {
            EXPECT_TRUE(records.empty());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, InboxWithdrawals, testing::ValuesIn(kWithdrawals));

// While her request dialog is up, Bob changes the request in his own process: whatever she answers
// then is not carried out on the record he replaced; his change waits for her next update.
TEST_F(InboxPane, AnAnswerToARequestChangedMeanwhileWritesNothing) {
    for (int button : {IDC_REQUEST_CONFIRM, IDC_REQUEST_REJECT, IDCANCEL}) {
        SCOPED_TRACE(button);
        for (const auto& record : testsupport::SiteRequestsFor(site_.Site(), testsupport::kUser)) {
            WGREQUEST gone = record.request;
            ASSERT_EQ(DeleteRequestRecord(0, &gone), 1);
        }
        DeliverFromBob(kFirstNumber);
        const WGREQUEST sent = testsupport::SiteRequest(site_.Site(), testsupport::kUser, kFirstNumber);
        InChild([&] {
            TestHost host(SettingsFile(), Database());
            HWND window = OpenWindow(host);
            ASSERT_TRUE(window);
            script::ExpectDialog(IDD_REQUEST_CONFIRM)
                .Inspect("Bob moves the request to noon meanwhile",
                         [&](HWND) {
                             const pid_t bob = testsupport::Spawn([&] {
                                 testsupport::DeliverChange(*bob_, sent, testsupport::kNoon);
                                 return testing::Test::HasFailure() ? 1 : 0;
                             });
                             EXPECT_EQ(testsupport::ExitCodeOf(bob), 0);
                         })
                .Click(button);
            DoubleClickLine(List(window), 0);
            EXPECT_SCRIPT_DONE();
            const std::vector<testsupport::SiteRequestRecord> records =
                testsupport::SiteRequestsFor(site_.Site(), testsupport::kUser);
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(+records[0].request.action, kActionChange);
            EXPECT_EQ(+records[0].request.status, kStatusNew);
            EXPECT_EQ(+records[0].request.appointment.startSlot, testsupport::kNoon);
            EXPECT_EQ(HostAppointments(), 0u);
        });
    }
}

// A request opened and closed before is not new any more: closing it again writes nothing and
// the line stays as it was; the request the processing finds next time is still waiting.
TEST_F(InboxPane, AReadRequestStaysReadAcrossWindows) {
    DeliverFromBob(kFirstNumber);
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        script::ExpectDialog(IDD_REQUEST_CONFIRM).Click(IDCANCEL);
        DoubleClickLine(List(window), 0);
        EXPECT_SCRIPT_DONE();
        DestroyWindow(window);
        testsupport::PumpMessages();

        HWND again = host.MakeWindow();
        testsupport::PumpMessages();
        ASSERT_TRUE(again);
        HWND list = List(again);
        EXPECT_EQ(Lines(list), std::vector<std::string>{"Budget review\tbob"});
        EXPECT_FALSE(Look(list, 0).bold) << "listed again, read";
        EXPECT_EQ(Status(kFirstNumber), kStatusSeen);
    });
}

TEST_F(InboxPane, AnEmptyInboxOpensNothingAndTabGoesToTheScheduleView) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        HWND list = List(window);
        ASSERT_TRUE(list);
        EXPECT_TRUE(Lines(list).empty());
        DoubleClickLine(list, 0);  // no dialog is expected: one shown would fail the test
        SetFocus(list);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR) << "focusing an empty list selects nothing";
        layer::input::PressKey(VK_TAB);
        testsupport::PumpMessages();
        EXPECT_EQ(GetFocus(), GetDlgItem(GetDlgItem(window, static_cast<int>(testsupport::kScheduleViewId)), 1001))
            << "the schedule view's workgroup list";
    });
}

TEST_F(InboxPane, FocusSelectsTheFirstLine) {
    DeliverFromBob(kFirstNumber);
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        HWND list = List(window);
        SetFocus(list);
        EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
    });
}

// A picture of the module window with two requests in the inbox, the first one read, for a
// person to look at.
TEST_F(InboxPane, APictureOfTheWindowWithTwoRequests) {
    DeliverFromBob(kFirstNumber);
    DeliverFromBob(kSecondNumber, testsupport::kAfternoon);
    const std::string path = testsupport::PicturePath("teamcal_inbox_pane.png");  // made here, not in the child
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        SetWindowPos(window, HWND(), 0, 0, 630, 340, SWP_NOMOVE | SWP_NOZORDER);  // wide enough for every column
        script::ExpectDialog(IDD_REQUEST_CONFIRM).Click(IDCANCEL);
        DoubleClickLine(List(window), 0);
        UpdateWindow(host.Frame());
        EXPECT_TRUE(layer::WriteWindowPicture(window, path)) << path;
    });
}

}  // namespace
