// The module window with its schedule view in the host: the workgroups listed at the log-in,
// Connect and Disconnect on the list's selection with the menu states that follow it, Delete with
// the focus in the grid, the host's messages and the network update that reload the view, and a
// picture of it all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/store_request.h"
#include "host/kvapi.h"
#include "module_window_probe.h"
#include "published_appointment.h"
#include "pump.h"
#include "site_user_window.h"
#include "test_host.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using testsupport::Command;
using testsupport::InChild;
using testsupport::kHostToday;
using testsupport::TestHost;
namespace script = layer::script;

using Texts = std::vector<std::string>;

// Control ids inside the schedule view. The list's id is the same number as the Connect command
// sent in the tests below; one is looked up with GetDlgItem, the other sent as a command, so they
// do not clash.
constexpr UINT kListId = 1001;
constexpr UINT kGridId = 1008;

class WindowSchedule : public testsupport::SiteUserWindowTest {
protected:
    // Bert, a second member of the workgroup; Anna stays the user.
    void AddBert(const char* viewOnlyPassword = "") {
        site_.AddUser("bert");
        // The record stored by AddUser is read back, because the save takes the old record next to
        // the new one. The passwords are protected before the save, so the plain text is not what
        // gets stored.
        const WGMEMBER old = site_.Member("bert");
        WGMEMBER bert("", "bert", viewOnlyPassword, "", "", kMemberUser);
        ASSERT_TRUE(ProtectMemberPasswords(&bert));
        ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_.Site().c_str(), &bert, &old, FALSE));
        // Makes Anna the current user again after the work on Bert's record.
        user_->Activate();
    }
    // Start and length are in slots: 8 and 4 fill slots 8 to 11, which is why the tests look at
    // slot 9. A failed ASSERT returns from this helper only, not from the test that called it.
    void Publish(const char* member, int start, int length, SHORT kind, LONG day = kHostToday) {
        ASSERT_TRUE(PublishSiteAppointment(member, "Planning", day, start, length, kind));
    }

    static HWND View(HWND window) { return GetDlgItem(window, testsupport::kScheduleViewId); }
    static HWND List(HWND window) { return GetDlgItem(View(window), kListId); }
    static HWND Grid(HWND window) { return GetDlgItem(View(window), kGridId); }
    static Texts Lines(HWND window) {
        Texts lines;
        const int count = static_cast<int>(SendMessage(List(window), LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETTEXT takes no buffer size, so a line has to fit in 63 characters and the
            // terminator.
            char text[64] = {};
            SendMessage(List(window), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }
    // LB_SETCURSEL sends the parent no selection notification. The commands and menu states tested
    // after it therefore depend on the selection the list holds at that moment.
    static void Select(HWND window, int line) { SendMessage(List(window), LB_SETCURSEL, line, 0); }

    // Whether the commands are enabled in the host's menu now.
    static std::vector<bool> Enabled(TestHost& host, HWND window, const std::vector<UINT>& ids) {
        // The menu is the host's, and the module sets its items when it gets this message. Without
        // it GetMenuState would give the states from the last time.
        SendMessage(window, MM_UPDATEMENUSTATE, 0, 0);
        HMENU menu = GetMenu(host.Frame());
        std::vector<bool> enabled;
        // For an id the menu does not have, GetMenuState returns -1, with all bits set, so a
        // missing command counts as disabled.
        for (UINT id : ids) enabled.push_back((GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) == 0);
        return enabled;
    }

    // The grid's pixel in the middle of the slot's column in the row, the day shown from slot 0.
    static COLORREF Cell(HWND window, int row, int slot) {
        // Scrolled fully left first, so that slot 0 starts at x = 0 and the sum below holds.
        SendMessage(View(window), WM_HSCROLL, SB_LEFT, 0);
        UpdateWindow(window);
        HDC dc = GetDC(window);
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        ReleaseDC(window, dc);
        const int rowHeight = static_cast<int>(SendMessage(List(window), LB_GETITEMHEIGHT, 0, 0));
        const layer::Picture picture = layer::WindowPicture(Grid(window));
        // Columns are as wide as the font's widest character and rows as high as a list line. With
        // a width of 14 and a height of 16, row 1 and slot 9 give x = 9 * 14 + 7 = 133 and y = 16
        // + 8 = 24.
        return picture.At(slot * metrics.tmMaxCharWidth + metrics.tmMaxCharWidth / 2, row * rowHeight + rowHeight / 2);
    }
};

TEST_F(WindowSchedule, TheLogInListsTheUsersWorkgroupCollapsedAndTheFocusSelectsIt) {
    InWindow([&](TestHost& host, HWND window) {
        EXPECT_EQ(Lines(window), Texts{"  0"});
        // The focus is given to the module window, which hands it on to the list; taking it
        // selects the first line.
        SetFocus(window);
        EXPECT_EQ(GetFocus(), List(window));
        EXPECT_EQ(SendMessage(List(window), LB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(Enabled(host, window, {1001, 1002, 1005, 40026}), (std::vector<bool>{true, false, false, false}));
    });
}

TEST_F(WindowSchedule, ConnectAndDisconnectWorkOnTheSelectedLineAndTheMenuFollows) {
    // Stored as B1 and typed below as b1: the log-in accepts the password in the other case.
    AddBert("B1");
    InWindow([&](TestHost& host, HWND window) {
        const std::vector<UINT> ids{1001, 1002};
        Select(window, 0);
        Command(window, 1001);
        EXPECT_EQ(Lines(window), (Texts{"  0", "  0anna", "  0bert"})) << "expanded";
        Select(window, 0);
        EXPECT_EQ(Enabled(host, window, ids), (std::vector<bool>{false, true}));

        Select(window, 1);
        EXPECT_EQ(Enabled(host, window, ids), (std::vector<bool>{false, true})) << "the user's own line";

        Select(window, 2);
        EXPECT_EQ(Enabled(host, window, ids), (std::vector<bool>{true, false}));
        // The expectation has to stand before the command is sent, because the dialog runs inside
        // the command, which returns only after it is closed.
        script::ExpectDialog(128).Type(1033, "b1").Click(IDOK);
        Command(window, 1001);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(Enabled(host, window, ids), (std::vector<bool>{false, true})) << "bert connected";
        Command(window, 1002);
        EXPECT_EQ(Enabled(host, window, ids), (std::vector<bool>{true, false})) << "and disconnected";

        Select(window, 0);
        Command(window, 1002);
        EXPECT_EQ(Lines(window), Texts{"  0"}) << "collapsed";
        EXPECT_EQ(Enabled(host, window, ids), (std::vector<bool>{true, false}));
    });
}

// Command 1015 switches the setting over each time. It starts at 1, so the first command drops
// bert and the second brings him back; anna stays because she is connected.
TEST_F(WindowSchedule, AllMembersListsOrDropsTheMembersNotConnected) {
    AddBert();
    WriteIntegerSetting(kViewAllUsers, 1);
    InWindow([&](TestHost&, HWND window) {
        Select(window, 0);
        Command(window, 1001);
        EXPECT_EQ(Lines(window), (Texts{"  0", "  0anna", "  0bert"}));
        Command(window, 1015);
        EXPECT_EQ(Lines(window), (Texts{"  0", "  0anna"})) << "bert is not connected";
        Command(window, 1015);
        EXPECT_EQ(Lines(window), (Texts{"  0", "  0anna", "  0bert"}));
    });
}

TEST_F(WindowSchedule, AWorkgroupLeftExpandedIsExpandedAgainByTheNextWindow) {
    InWindow([&](TestHost&, HWND window) {
        Select(window, 0);
        Command(window, 1001);
    });
    // No line is selected and no command sent here, so the expanded state must have outlived the
    // first window.
    InWindow([&](TestHost&, HWND window) { EXPECT_EQ(Lines(window), (Texts{"  0", "  0anna"})); });
}

TEST_F(WindowSchedule, ConnectOnAWorkgroupNotAvailableOfflineDoesNothing) {
    SetSitePath((site_.Site() + "gone/").c_str());
    // The window is made by hand, since the box about the missing site has to be expected between
    // opening the host and making the window.
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        host.Open();
        script::ExpectBox(teamcal::kSiteMissingString.text).Then(script::Answer(IDOK));
        HWND window = host.MakeWindow();
        ASSERT_TRUE(window);
        testsupport::PumpMessages();
        Select(window, 0);
        Command(window, 1001);
        EXPECT_EQ(Lines(window), Texts{"  0"});
    });
}

TEST_F(WindowSchedule, DeleteGoesToTheViewOnlyWithTheFocusInTheGrid) {
    InWindow([&](TestHost&, HWND window) {
        SetFocus(List(window));
        Command(window, 1005);
        EXPECT_SCRIPT_DONE();  // nothing with the focus in the list
        SetFocus(Grid(window));
        // The view answers with this box when no appointment is selected, which shows that the
        // command got through to it this time.
        script::ExpectBox("Action could not be completed because there is no appointment selected.")
            .Then(script::Answer(IDOK));
        Command(window, 1005);
    });
}

TEST_F(WindowSchedule, TheHostsMessagesAndTheNetworkUpdateReloadTheShownDay) {
    InWindow([&](TestHost&, HWND window) {
        // The cells looked at below, up to slot 19, have to lie inside the grid, so the window
        // gets a size of its own.
        SetWindowPos(window, HWND(), 0, 0, 630, 340, SWP_NOMOVE | SWP_NOZORDER);
        Select(window, 0);
        Command(window, 1001);
        // The colour of an empty cell is taken from the screen, so the test needs no constant for
        // it.
        const COLORREF empty = Cell(window, 1, 9);
        Publish(testsupport::kUser, 8, 4, 1);
        EXPECT_EQ(Cell(window, 1, 9), empty) << "not read yet";
        SendMessage(window, 0x4E66, 0, 0);  // UM_REFRESHVIEW
        const COLORREF shown = Cell(window, 1, 9);
        EXPECT_NE(shown, empty) << "read again";

        // The two days use different slots, so a cell tells which day is shown: slot 15 is filled
        // only on the next day, slot 9 only on the host's.
        Publish(testsupport::kUser, 14, 4, 1, kHostToday + 1);
        SendMessage(window, MM_DATECHANGED, 0, kHostToday + 1);
        EXPECT_EQ(Cell(window, 1, 15), shown) << "the new day";
        EXPECT_EQ(Cell(window, 1, 9), empty);

        struct {
            // Pads the block up to the offset at which the module finds the colours.
            BYTE head[kDisplaySettingsColourOffset] = {};
            // An appointment of kind 1 takes the colour at index 1. The entries around it are
            // different, so reading the wrong one fails the test.
            COLORREF colours[8] = {RGB(9, 9, 9), RGB(10, 200, 30), RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9)};
        } settings;
        SendMessage(window, MM_COLORSCHANGED, 0, reinterpret_cast<LPARAM>(&settings));
        EXPECT_EQ(Cell(window, 1, 15), RGB(10, 200, 30)) << "in the host's new colour";

        // The view was on the next day until here. Slot 9 is filled only on the host's day, so its
        // colour shows that the row was read for that day.
        SendMessage(window, MM_APPOINTMENTCHANGED, 0, 0);
        EXPECT_EQ(Cell(window, 1, 9), RGB(10, 200, 30)) << "the own row of the host's day";

        Publish(testsupport::kUser, 18, 4, 1);
        SendMessage(window, UM_NETWORKUPDATE, 0, 0);
        EXPECT_EQ(Cell(window, 1, 19), RGB(10, 200, 30)) << "the network update reads it too";
    });
}

TEST_F(WindowSchedule, TheRowsAndColumnsTakeTheirSizeFromTheWindowsFont) {
    InWindow([&](TestHost&, HWND window) {
        HDC dc = GetDC(window);
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        ReleaseDC(window, dc);
        // The height is the font's plus its external leading: 13 and 0 give lines of 13. Cell
        // relies on this height to find a row.
        EXPECT_EQ(SendMessage(List(window), LB_GETITEMHEIGHT, 0, 0), metrics.tmHeight + metrics.tmExternalLeading);
    });
}

TEST_F(WindowSchedule, AppointmentInformationShowsTheRequestBehindTheSelectedAppointment) {
    constexpr LONG kRequestNumber = 77;
    WGAPPOINTMENT appointment;
    SetField(appointment.member, testsupport::kUser);
    SetField(appointment.description, "Budget");
    appointment.date = kHostToday;
    appointment.startSlot = 4;
    appointment.length = 4;
    appointment.kind = kGroupAppointmentKind;
    // The number is what ties the appointment to its request, so it is set before the request is
    // built from the appointment.
    appointment.requestNumber = kRequestNumber;
    ASSERT_TRUE(SaveWorkgroupAppointment(0, &appointment));
    WGREQUEST request(&appointment, "bert", nullptr, kAccessFull, kAttendanceMandatory, kActionNew, kStatusConfirmed,
                      kNoInviteeList);
    ASSERT_TRUE(StoreRequest(0, &request, HGLOBAL(), 0, HGLOBAL(), 0, FALSE));
    InWindow([&](TestHost& host, HWND window) {
        Select(window, 0);
        Command(window, 1001);
        Command(window, 40026);
        EXPECT_SCRIPT_DONE();  // nothing selected in the grid: nothing shown

        SendMessage(View(window), WM_HSCROLL, SB_LEFT, 0);
        HDC dc = GetDC(window);
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        ReleaseDC(window, dc);
        const int rowHeight = static_cast<int>(SendMessage(List(window), LB_GETITEMHEIGHT, 0, 0));
        // A point in anna's row, 2 pixels into slot 5, which lies inside the appointment's slots 4
        // to 7. It is right only after the scroll to the left above.
        const LPARAM point = MAKELPARAM(5 * metrics.tmMaxCharWidth + 2, rowHeight + rowHeight / 2);
        SendMessage(Grid(window), WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessage(Grid(window), WM_LBUTTONUP, 0, point);
        EXPECT_EQ(Enabled(host, window, {1005, 40026}), (std::vector<bool>{true, true})) << "a cell is selected";
        script::ExpectDialog(IDD_REQUEST_INFO).Inspect("the request", [](HWND dialog) {
            char text[64] = {};
            GetWindowText(dialog, text, sizeof text);
            EXPECT_STREQ(text, "View Group Appointment Information");
        }).Click(IDOK);
        Command(window, 40026);
    });
}

// A picture of the module window with the workgroup expanded and both members connected, the user
// with two appointments, for a person to look at.
TEST_F(WindowSchedule, APictureOfTheScheduleView) {
    AddBert();
    // The connect states are stored before the window is made, so it opens with the workgroup
    // expanded and needs no Connect command.
    WriteConnectState(0, "bert", 2, 2);
    WriteConnectState(0, nullptr, 1, 0);
    Publish(testsupport::kUser, 36, 6, 1);
    Publish(testsupport::kUser, 52, 4, kGroupAppointmentKind);
    Publish("bert", 40, 8, 1);
    const std::string path = testsupport::PicturePath("teamcal_schedule_view.png");  // made here, not in the child
    InWindow([&](TestHost& host, HWND window) {
        SetWindowPos(window, HWND(), 0, 0, 630, 340, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(Lines(window), (Texts{"  0", "  0anna", "  0bert"}));
        // The scroll position goes in the low word of lParam, not in wParam beside the scroll
        // code. It brings the appointments, in slots 36 to 55, into the picture.
        SendMessage(View(window), WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(28, 0));
        UpdateWindow(host.Frame());
        EXPECT_TRUE(layer::WriteWindowPicture(window, path)) << path;
    });
}

}  // namespace
