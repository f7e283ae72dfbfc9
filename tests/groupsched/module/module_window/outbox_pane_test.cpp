// The outbox pane of the module window: the requests the user sent, listed from her outbox list
// in key order, withdrawn from it with or without notice, and the purge of old ones when the
// module opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/settings/integer_setting.h"
#include "host/kvapi.h"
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

constexpr UINT kOutboxListId = 1005;
// The same number as the list's id, but in another role: this one goes to the module window as a
// command, the other finds a control inside the pane.
constexpr UINT kDeleteAppointment = 1005;
constexpr const char* kInvitee = "bob";
constexpr const char* kNotifyText =
    "Would you like to notify the invitees of this action so they may remove the appointment from their "
    "schedules?";

// The tests send requests in the test process, then open the module in a child that reads the same
// site and outbox. Checks therefore look at three places: the lines of the list, her stored outbox
// and the invitee's records at the site.
class OutboxPane : public testsupport::SiteUserTest {
protected:
    void SetUp() override {
        SiteUserTest::SetUp();
        bob_ = &site_.AddUser(kInvitee);
        // WriteIntegerSetting names no user, so she is made the current one right before her
        // setting is written.
        user_->Activate();
        WriteIntegerSetting(kOutbox, 1);
    }

    // Sent as her module sends it: the invitee's site record and her outbox entry.
    void Send(LONG number, SHORT slot, const char* description, LONG day = testsupport::kRequestDay) {
        // Read-only access keeps the request waiting on the invitee's side and not booked at once,
        // so his record stays kActionNew until a test withdraws or changes it.
        WGREQUEST request = testsupport::RequestFor(testsupport::kUser, kInvitee, number, slot, kAccessReadOnly,
                                                    description);
        // RequestFor takes no day, so the date is replaced here, before the delivery; changed
        // later, the site's record would carry another day than intended.
        request.appointment.date = day;
        // The outbox gets the request as Deliver returns it, not the local one, so that her entry
        // and the invitee's record stand for the same request.
        const WGREQUEST stored = testsupport::Deliver(*user_, request);
        testsupport::AddToOutbox(*user_, stored);
        user_->Activate();
    }

    // The ASSERT macros need a function without a result, which is why this is apart from
    // OpenWindow. A failure ends only this function; the caller goes on.
    void Open(TestHost& host) {
        ASSERT_TRUE(host.Loaded());
        // The directory must be set before host.Open, because the opening already works on the
        // outbox: the purge test finds old entries gone before a window exists.
        ASSERT_TRUE(layer::SetCurrentDirectory(teamcal::LocalDirectory().c_str()));
        host.Open();
    }

    // The window with the outbox, after the network update that follows its creation.
    HWND OpenWindow(TestHost& host) {
        Open(host);
        HWND window = host.MakeWindow();
        // This also takes the creation's network update off the queue. Tests that later peek for
        // UM_NETWORKUPDATE rely on that: what they find was posted by their own action.
        testsupport::PumpMessages();
        return window;
    }

    static HWND OutboxList(HWND window) {
        return GetDlgItem(GetDlgItem(window, static_cast<int>(testsupport::kOutboxId)), kOutboxListId);
    }

    // The requests the lines stand for: each line's item data is its request's description.
    static std::vector<const WGREQUEST*> Lines(HWND list) {
        std::vector<const WGREQUEST*> lines;
        const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto* description = reinterpret_cast<const char*>(SendMessage(list, LB_GETITEMDATA, i, 0));
            // Steps back from the description to the start of the appointment. Reading the result
            // as a WGREQUEST holds only while the appointment is the first member of the request.
            // The pointers lead into the memory behind the lines, not to copies, so fetch them
            // again after an edit or a deletion.
            lines.push_back(reinterpret_cast<const WGREQUEST*>(description - offsetof(WGAPPOINTMENT, description)));
        }
        return lines;
    }

    static std::vector<LONG> LineNumbers(HWND list) {
        std::vector<LONG> numbers;
        for (const WGREQUEST* request : Lines(list)) numbers.push_back(LONG{request->appointment.requestNumber});
        return numbers;
    }

    // One action for each record the invitee has under this number. Comparing the whole vector
    // thus checks the count too: an empty one means that his record is gone, and a second record
    // beside the expected one would fail.
    std::vector<SHORT> InviteeActions(LONG number) const {
        std::vector<SHORT> actions;
        for (const auto& record : testsupport::SiteRequestsFor(site_.Site(), kInvitee))
            if (record.request.appointment.requestNumber == number) actions.push_back(SHORT{record.request.action});
        return actions;
    }

    testsupport::SiteUser* bob_ = nullptr;
};

// Month, day and year without leading zeros, as the list draws them: month 3 and day 7 begin with
// "3-7-".
std::string DateText(LONG day) {
    TAGDATESTRUCT date{};
    kvapi_day_to_date(day, &date);
    return std::to_string(date.month) + "-" + std::to_string(date.day) + "-" + std::to_string(date.year);
}

TEST_F(OutboxPane, ListsTheSentRequestsInKeyOrderWithTheirTexts) {
    // Sent in exactly the reverse of the expected order, so a list that kept the order of sending
    // would fail. Request 4 comes first for its earlier day despite its afternoon slot; 3 and 2
    // share day and slot, so "Audit" goes before "Zoning"; 1 is last with its noon slot.
    Send(1, testsupport::kNoon, "Budget review");
    Send(2, testsupport::kMorning, "Zoning");
    Send(3, testsupport::kMorning, "Audit");
    Send(4, testsupport::kAfternoon, "Early call", testsupport::kRequestDay - 1);
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        HWND list = OutboxList(window);
        ASSERT_TRUE(list);
        EXPECT_EQ(GetWindowLong(list, GWL_STYLE), 0x50A10193);
        // Day first, then the start slot, then the description.
        EXPECT_EQ(LineNumbers(list), (std::vector<LONG>{4, 3, 2, 1}));

        // A new size has the list draw every line again.
        layer::ClearDrawingLog(list);
        HWND pane = GetParent(list);
        RECT place;
        GetClientRect(pane, &place);
        // Only the message tells of a width ten pixels smaller; sending WM_SIZE does not resize
        // the pane itself.
        SendMessage(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(place.right - 10, place.bottom));
        // Paints at once; otherwise the paint would still be pending when the drawing log is read.
        UpdateWindow(list);
        std::vector<std::string> texts;
        for (const layer::DrawingRecord& record : layer::DrawingLog(list))
            if (record.call == "DrawText") texts.push_back(record.text);
        const std::string day = DateText(testsupport::kRequestDay);
        // Three texts for each line, description, date and start time, so the twelve entries check
        // the order of the columns as well as that of the four lines.
        EXPECT_EQ(texts, (std::vector<std::string>{"Early call", DateText(testsupport::kRequestDay - 1), "3:00pm",
                                                   "Audit", day, "9:00am", "Zoning", day, "9:00am", "Budget review",
                                                   day, "12:00pm"}));
    });
}

// The two ways to delete: the key goes to the list itself, the command to the module window.
enum class Key { DeleteKey, DeleteCommand };

struct DeleteCase {
    const char* what;
    Key key;
    int answer;
    std::vector<SHORT> withdrawnRecord;  // the invitee's record of the deleted request afterwards
    // Decides three checks at once: the line in the list, the entry in her stored outbox and the
    // network update afterwards.
    bool lineGoes;
};

// One row for each answer, not for each pair of key and answer: the menu command is tried with No
// only, the Delete key with Yes and Cancel.
const DeleteCase kDeletes[] = {
    {"Yes tells the invitee: his record becomes a deletion", Key::DeleteKey, IDYES, {kActionDelete}, true},
    {"No withdraws without notice: his record goes", Key::DeleteCommand, IDNO, {}, true},
    {"Cancel leaves everything", Key::DeleteKey, IDCANCEL, {kActionNew}, false},
};

class OutboxDeletes : public OutboxPane, public testing::WithParamInterface<DeleteCase> {};

// Two requests alike in description, day and slot: deleting one leaves the other, its line and
// its records.
TEST_P(OutboxDeletes, DeleteAsksWhetherToNotifyAndWithdrawsOnlyTheSelectedRequest) {
    const DeleteCase& c = GetParam();
    Send(11, testsupport::kMorning, "Budget review");
    Send(12, testsupport::kMorning, "Budget review");
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        HWND list = OutboxList(window);
        ASSERT_EQ(LineNumbers(list), (std::vector<LONG>{11, 12}));
        // The focus is part of the setup: Delete Appointment does nothing while the focus is
        // outside this list. Index 1 is then request 12, as the line numbers above show.
        SetFocus(list);
        SendMessage(list, LB_SETCURSEL, 1, 0);

        // The answer has to be scripted before the key or command is sent, since the sending
        // returns only after the box has been closed.
        script::ExpectBox(kNotifyText).Then(script::Answer(c.answer));
        if (c.key == Key::DeleteKey)
            SendMessage(list, WM_KEYDOWN, VK_DELETE, 0);
        else
            testsupport::Command(window, kDeleteAppointment);
        EXPECT_SCRIPT_DONE();

        // The parentheses around the two-element vector are needed: braces do not keep the
        // preprocessor from splitting macro arguments at a comma.
        EXPECT_EQ(LineNumbers(list), c.lineGoes ? std::vector<LONG>{11} : (std::vector<LONG>{11, 12}));
        EXPECT_EQ(testsupport::OutboxNumbers(), c.lineGoes ? std::vector<LONG>{11} : (std::vector<LONG>{11, 12}));
        // After Yes his one record has turned into the deletion, with no kActionNew left beside
        // it; after No there is none at all.
        EXPECT_EQ(InviteeActions(12), c.withdrawnRecord);
        EXPECT_EQ(InviteeActions(11), std::vector<SHORT>{kActionNew}) << "the other request is untouched";
        MSG msg;
        // Nothing has pumped messages since the deletion, so an update posted by it must still be
        // queued. After Cancel there must be none.
        EXPECT_EQ(PeekMessage(&msg, window, UM_NETWORKUPDATE, UM_NETWORKUPDATE, PM_NOREMOVE) != FALSE, c.lineGoes)
            << "a network update follows a withdrawal";
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, OutboxDeletes, testing::ValuesIn(kDeletes));

TEST_F(OutboxPane, DeleteAppointmentOutsideTheOutboxListDoesNothing) {
    Send(21, testsupport::kMorning, "Budget review");
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        HWND list = OutboxList(window);
        SendMessage(list, LB_SETCURSEL, 0, 0);
        // The line stays selected and only the focus moves away, so the command must go by the
        // focus, not by the selection alone. No box is scripted, as none may appear.
        SetFocus(GetDlgItem(window, static_cast<int>(testsupport::kScheduleViewId)));
        testsupport::Command(window, kDeleteAppointment);
        EXPECT_EQ(LineNumbers(list), std::vector<LONG>{21});
        EXPECT_EQ(testsupport::OutboxNumbers(), std::vector<LONG>{21});
    });
}

// Offline the list can be looked at, but Delete and Enter are refused with string 29.
TEST_F(OutboxPane, OfflineDeleteAndEditAreRefused) {
    Send(23, testsupport::kMorning, "Budget review");
    SaveLoginPasswordHash("");
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        Open(host);
        // Making the window brings up the login, so its answer is scripted before MakeWindow;
        // cancelling it leaves the module offline.
        script::ExpectDialog(IDD_LOGIN).Click(IDCANCEL);
        HWND window = host.MakeWindow();
        testsupport::PumpMessages();
        HWND list = OutboxList(window);
        ASSERT_EQ(LineNumbers(list), std::vector<LONG>{23});
        SetFocus(list);
        SendMessage(list, LB_SETCURSEL, 0, 0);
        // Each key gets its own expected box and its own check that the script is done, so a key
        // that is silently ignored is caught in its own round.
        for (WPARAM key : {VK_DELETE, VK_RETURN}) {
            script::ExpectBox("This operation is not available in offline mode.").Then(script::Answer(IDOK));
            SendMessage(list, WM_KEYDOWN, key, 0);
            EXPECT_SCRIPT_DONE();
        }
        EXPECT_EQ(LineNumbers(list), std::vector<LONG>{23});
        EXPECT_EQ(testsupport::OutboxNumbers(), std::vector<LONG>{23});
        EXPECT_EQ(InviteeActions(23), std::vector<SHORT>{kActionNew});
    });
}

// Online, Enter on a line opens Edit Group Appointment for its request: after Yes the change is
// sent, the line shows the new time and a network update follows; a double-click opens it too,
// and its Cancel sends nothing and asks for no update.
TEST_F(OutboxPane, EnterAndDoubleClickEditTheSelectedRequest) {
    Send(31, testsupport::kMorning, "Budget review");
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        HWND list = OutboxList(window);
        ASSERT_EQ(LineNumbers(list), std::vector<LONG>{31});
        SetFocus(list);
        SendMessage(list, LB_SETCURSEL, 0, 0);
        script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
            .Inspect("the selected request",
                     [](HWND dialog) {
                         char text[64] = {};
                         GetDlgItemText(dialog, IDC_GROUP_DESCRIPTION, text, sizeof text);
                         EXPECT_STREQ(text, "Budget review");
                     })
            .Then(script::DropDownPick(IDC_GROUP_START_TIME, "Noon"))
            .Click(IDOK);
        // The question follows the dialog's OK, so it is scripted second; both expectations must
        // stand before Enter is sent.
        script::ExpectBox("Save the changes and issue a new request to notify the user(s)?").Then(script::Answer(IDYES));
        SendMessage(list, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_SCRIPT_DONE();
        ASSERT_EQ(Lines(list).size(), 1u);
        // The line's own request must hold the new slot, not just the record at the site. The plus
        // hands over a value in place of a reference into the record.
        EXPECT_EQ(+Lines(list)[0]->appointment.startSlot, testsupport::kNoon);
        EXPECT_EQ(InviteeActions(31), std::vector<SHORT>{kActionChange});
        MSG msg;
        // Removed and not just looked at: left in the queue, this update would make the last
        // check, that Cancel asks for none, fail.
        EXPECT_TRUE(PeekMessage(&msg, window, UM_NETWORKUPDATE, UM_NETWORKUPDATE, PM_REMOVE));

        script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT).Click(IDCANCEL);
        // Only the double-click message is sent below, without a button press that could select a
        // line first, so the selection is made by hand.
        SendMessage(list, LB_SETCURSEL, 0, 0);
        SendMessage(list, WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        EXPECT_SCRIPT_DONE();
        EXPECT_FALSE(PeekMessage(&msg, window, UM_NETWORKUPDATE, UM_NETWORKUPDATE, PM_NOREMOVE));
    });
}

// Delete Appointment is offered while the outbox list has a selected line.
TEST_F(OutboxPane, DeleteAppointmentIsEnabledWhileASentRequestIsSelected) {
    Send(22, testsupport::kMorning, "Budget review");
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        HMENU menu = host.Menu();
        SetMenu(host.Frame(), menu);
        // The menu is brought up to date on request only, so each look sends MM_UPDATEMENUSTATE
        // first; reading the state alone would show the previous answer.
        auto greyed = [&] {
            SendMessage(window, MM_UPDATEMENUSTATE, 0, 0);
            return (GetMenuState(menu, kDeleteAppointment, MF_BYCOMMAND) & MF_GRAYED) != 0;
        };
        EXPECT_TRUE(greyed()) << "no line selected";
        // No focus is set here: a selected line is enough to enable the command, although carrying
        // it out also depends on the focus.
        SendMessage(OutboxList(window), LB_SETCURSEL, 0, 0);
        EXPECT_FALSE(greyed());
        testsupport::Command(window, 1019);  // the outbox hidden
        // Greyed again although the test has cleared no selection: a hidden outbox offers nothing
        // to delete.
        EXPECT_TRUE(greyed());
    });
}

struct PurgeCase {
    const char* what;
    BOOL purge;
    // In key order, which here is the order of the numbers because the days rise with them; the
    // same vector therefore serves for the stored outbox and for the lines.
    std::vector<LONG> kept;
};

// Requests 31, 32 and 33 lie 5 days before the host's today, 4 days before and 10 days after.
const PurgeCase kPurges[] = {
    {"PURGEDAYS 5: five days old goes, four days old stays", TRUE, {32, 33}},
    {"PURGEOUTBOX 0 keeps every entry", FALSE, {31, 32, 33}},
};

class OutboxPurges : public OutboxPane, public testing::WithParamInterface<PurgeCase> {};

TEST_P(OutboxPurges, TheOpeningPurgesOldEntriesWithoutNotice) {
    const PurgeCase& c = GetParam();
    Send(31, testsupport::kMorning, "Old", testsupport::kHostToday - 5);
    Send(32, testsupport::kMorning, "Recent", testsupport::kHostToday - 4);
    Send(33, testsupport::kMorning, "Coming", testsupport::kHostToday + 10);
    // Both cases save five days and differ only in the flag, so it is the flag alone that keeps
    // request 31 in the second one.
    ASSERT_TRUE(SetOutboxPurge(c.purge, 5));
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        Open(host);
        // Looked at before a window is made, which ties the purge to the opening of the module.
        EXPECT_EQ(testsupport::OutboxNumbers(), c.kept);
        for (LONG number : {31, 32, 33}) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), number) != c.kept.end();
            // An empty vector means the invitee's record went too. A purge with notice would have
            // left a kActionDelete record, as Yes does in the deletion test.
            EXPECT_EQ(InviteeActions(number), kept ? std::vector<SHORT>{kActionNew} : std::vector<SHORT>{})
                << "request " << number;
        }
        HWND window = host.MakeWindow();
        testsupport::PumpMessages();
        EXPECT_EQ(LineNumbers(OutboxList(window)), c.kept);
    });
}

INSTANTIATE_TEST_SUITE_P(Settings, OutboxPurges, testing::ValuesIn(kPurges));

// A picture of the module window with two sent requests in the outbox, for a person to look at.
TEST_F(OutboxPane, APictureOfTheOutbox) {
    Send(41, testsupport::kMorning, "Budget review");
    Send(42, testsupport::kAfternoon, "Quarterly planning");
    const std::string path = testsupport::PicturePath("teamcal_outbox_pane.png");  // made here, not in the child
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        HWND window = OpenWindow(host);
        ASSERT_TRUE(window);
        SendMessage(OutboxList(window), LB_SETCURSEL, 1, 0);
        UpdateWindow(host.Frame());
        EXPECT_TRUE(layer::WriteWindowPicture(window, path)) << path;
    });
}

}  // namespace
