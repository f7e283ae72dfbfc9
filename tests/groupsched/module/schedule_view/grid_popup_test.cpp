// The appointment pop-up: held open by the right button over an appointment of a readable row,
// with the description, start time and length, at the mouse and inside the desktop, the mouse
// captured by the grid until the release.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "groupsched/module/schedule_view/appt_info_dlg.h"
#include "groupsched/module/schedule_view/grid_resources.h"
#include "test_pictures.h"

namespace gridtest {
namespace {

using layer::input::Button;

// Press and release are separate steps here, so that a test can look at the pop-up while the
// button is still down.
class GridPopup : public GridTest {
protected:
    // The point is in the grid's client coordinates and OnScreen turns it into the screen point
    // the mouse input needs. The messages are pumped before returning, so the caller can check the
    // result on its next line.
    void Press(CPoint client) {
        layer::input::MouseDown(OnScreen(client), Button::Right);
        testsupport::PumpMessages();
    }
    void Release(CPoint client) {
        layer::input::MouseUp(OnScreen(client), Button::Right);
        testsupport::PumpMessages();
    }
    static std::string Text(CWnd& dialog, int id) {
        CString text;
        dialog.GetDlgItemText(id, text);
        return std::string(text);
    }
};

// The slot is where the mouse goes down, which need not be the appointment's first slot. The texts
// for start and length stay empty where shown is false, because they are not compared then.
struct PopupCase {
    const char* what;
    SHORT access;
    Appt appointment;
    int slot;
    bool shown;
    const char* start = "";
    const char* length = "";
};

// A slot is a quarter of an hour counted from midnight: start 50 is 750 minutes, so 12:30pm, and
// length 3 is 45 minutes, written ":45" without an hour. That appointment covers slots 50 to 52,
// so the press at 52 meets its last slot, while slot 20 lies outside the slots 8 to 11 of its
// case.
const PopupCase kPopups[] = {
    {"read-only", 1, {8, 4, 0, "Review"}, 9, true, "2:00am", "1:00"},
    {"full access, under an hour", 2, {50, 3, 2, "Stand-up"}, 52, true, "12:30pm", ":45"},
    {"length 0 counts one slot", 1, {10, 0, 0, "Call"}, 10, true, "2:30am", ":15"},
    {"a long one", 1, {36, 10, 1, "Workshop"}, 44, true, "9:00am", "2:30"},
    {"view-only: none", 0, {8, 4, 0, "Review"}, 9, false},
    {"no appointment in the slot: none", 2, {8, 4, 0, "Review"}, 20, false},
    {"a hidden appointment: none", 2, {8, 4, 0, "Hidden", 0, 1}, 9, false},
};

// One grid serves the whole table: row 0 gets the access level and the single appointment of the
// case before each press, so no case builds on the data of the one before.
TEST_F(GridPopup, TheRightButtonHoldsAPopupWithTheAppointmentsDetails) {
    Make({{"Bob"}, {"Sales", kEntryWorkgroup, kWorkgroupExpanded, 2, {{8, 4}}}});
    for (const PopupCase& c : kPopups) {
        SCOPED_TRACE(c.what);
        entries[0]->accessLevel = c.access;
        SetAppointments(*entries[0], {c.appointment});
        const CPoint at = CellPoint(0, c.slot);
        Press(at);
        // A press that shows nothing must not take the capture either. Its release is still sent,
        // so that the next case starts with the button up.
        if (!c.shown) {
            EXPECT_EQ(grid.Popup(), nullptr);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
            Release(at);
            continue;
        }
        // This check has to be fatal, because the next line dereferences the pointer.
        ASSERT_NE(grid.Popup(), nullptr);
        CApptInfoDlg& popup = *grid.Popup();
        // The pointers are compared, not the contents: the pop-up refers to the entry's own
        // appointment object.
        EXPECT_EQ(popup.Appointment(), entries[0]->appointments[0]);
        EXPECT_TRUE(popup.IsWindowVisible());
        EXPECT_EQ(popup.GetParent(), nullptr) << "a pop-up of its own";
        EXPECT_EQ(Text(popup, IDC_APPT_INFO_DESCRIPTION), c.appointment.description);
        EXPECT_EQ(Text(popup, IDC_APPT_INFO_START), c.start);
        EXPECT_EQ(Text(popup, IDC_APPT_INFO_LENGTH), c.length);
        CRect placed;
        popup.GetWindowRect(&placed);
        // The pop-up's top left corner is exactly the mouse position only where the pop-up fits on
        // the desktop from there; otherwise it is moved, as ThePopupStaysInsideTheDesktop checks.
        const POINT screen = OnScreen(at);
        EXPECT_EQ(placed.left, screen.x);
        EXPECT_EQ(placed.top, screen.y);
        EXPECT_EQ(CWnd::GetCapture(), &grid);
        // The handle is kept because the release destroys the pop-up, after which only the handle
        // can still be asked about.
        const HWND window = popup.m_hWnd;

        Release(CPoint(at.x + 200, at.y + 50));  // wherever it goes up: the grid has the mouse
        EXPECT_EQ(grid.Popup(), nullptr);
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }
}

// The line has full access and an appointment under the mouse, so it is its kind alone that keeps
// the pop-up away.
TEST_F(GridPopup, AWorkgroupLineHasNoPopup) {
    Make({{"Sales", kEntryWorkgroup, kWorkgroupExpanded, 2, {{8, 4}}}});
    Press(CellPoint(0, 9));
    EXPECT_EQ(grid.Popup(), nullptr);
    Release(CellPoint(0, 9));
}

TEST_F(GridPopup, ThePopupIsTheTemplatesCaptionlessFrameWithItsLabels) {
    // The dialog is made here without a grid. The appointment is declared before the pop-up, so it
    // outlives the dialog that was given its address.
    WGAPPOINTMENT appointment;
    SetField(appointment.description, "Quarterly review");
    appointment.startSlot = 38;
    appointment.length = 6;
    CApptInfoDlg popup(&appointment);
    ASSERT_TRUE(popup.Create());
    EXPECT_FALSE(popup.IsWindowVisible()) << "hidden until shown";
    EXPECT_EQ(Text(popup, IDC_APPT_INFO_START), "9:30am");
    EXPECT_EQ(Text(popup, IDC_APPT_INFO_LENGTH), "1:30");
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so a result of 0 means that
    // neither is set.
    EXPECT_EQ(popup.GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(popup.GetStyle() & WS_POPUP, WS_POPUP);
    const struct {
        const char* label;
        int value;
    } labels[] = {{"Description:", IDC_APPT_INFO_DESCRIPTION},
                  {"Start Time:", IDC_APPT_INFO_START},
                  {"Duration:", IDC_APPT_INFO_LENGTH}};
    for (const auto& l : labels) {
        bool found = false;
        // The labels are found by their text among the dialog's children, the values by their
        // control ids. This ties each label to the value it must stand beside, on the same top
        // line.
        for (CWnd* child = popup.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
            CString text;
            child->GetWindowText(text);
            if (std::string(text) != l.label) continue;
            found = true;
            EXPECT_EQ(child->GetStyle() & SS_RIGHT, static_cast<DWORD>(SS_RIGHT)) << l.label;
            CRect label;
            CRect value;
            child->GetWindowRect(&label);
            popup.GetDlgItem(l.value)->GetWindowRect(&value);
            EXPECT_LT(label.right, value.left) << "the value right of its label";
            EXPECT_EQ(label.top, value.top);
        }
        // Without this check a label that is missing or worded differently would skip the
        // comparisons above and pass.
        EXPECT_TRUE(found) << l.label;
    }
    popup.ShowAt(CPoint(50, 50));
    testsupport::PumpMessages();
    EXPECT_TRUE(layer::WriteWindowPicture(popup.m_hWnd, testsupport::PicturePath("appointment_popup.png")));
    popup.DestroyWindow();
}

// The corner may go no further than the desktop's size less the pop-up's. On a desktop 1024 wide a
// pop-up 200 wide has its limit at 824: a mouse at 823 or 824 is taken as it is, and one at 1021
// gives 824. Each axis is limited by itself, and the same window is moved from case to case.
TEST_F(GridPopup, ThePopupStaysInsideTheDesktop) {
    WGAPPOINTMENT appointment;
    CApptInfoDlg popup(&appointment);
    ASSERT_TRUE(popup.Create());
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    CRect own;
    popup.GetWindowRect(&own);
    const int w = own.Width();
    const int h = own.Height();
    const int right = desktop.Width() - w;
    const int bottom = desktop.Height() - h;
    const struct {
        const char* what;
        POINT at;
        POINT placed;
    } cases[] = {
        {"inside", {100, 80}, {100, 80}},
        {"one short of the right edge's limit", {right - 1, 80}, {right - 1, 80}},
        {"at the right edge's limit", {right, 80}, {right, 80}},
        {"past the right edge", {desktop.Width() - 3, 80}, {right, 80}},
        {"past the bottom edge", {100, desktop.Height() - 1}, {100, bottom}},
        {"past both", {desktop.Width(), desktop.Height()}, {right, bottom}},
        {"one short of both limits", {right - 1, bottom - 1}, {right - 1, bottom - 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        popup.ShowAt(c.at);
        CRect placed;
        popup.GetWindowRect(&placed);
        EXPECT_EQ(placed, CRect(c.placed.x, c.placed.y, c.placed.x + w, c.placed.y + h));
        EXPECT_TRUE(popup.IsWindowVisible());
    }
    popup.DestroyWindow();
}

// The button is still down when the grid goes, so no release closes the pop-up: destroying the
// grid has to destroy it and give up the capture.
TEST_F(GridPopup, DestroyingTheGridWithThePopupUpClosesIt) {
    Make({{"Bob", kEntryUser, kMemberConnected, 1, {{8, 4, 0, "Review"}}}});
    Press(CellPoint(0, 9));
    ASSERT_NE(grid.Popup(), nullptr);
    const HWND window = grid.Popup()->m_hWnd;
    grid.DestroyWindow();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

}  // namespace
}  // namespace gridtest
