// How the view draws: the small pictures of users, resources and workgroups with their blue
// background left out, the arrow buttons in their states, and a picture of the whole main window
// for a person to look at.
#include <algorithm>

#include "admin/controls/admin_pictures.h"
#include "admin/controls/admin_resources.h"
#include "admin/controls/owner_combo_box.h"
#include "admin/controls/owner_drawn_item.h"
#include "frame_fixture.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;

const SiteContents kTwoWorkgroups{{"Sales", "Support"},
                                  {"Ann", "Bob", "Carl"},
                                  {"Beamer:Ann", "Room 1:Bob"},
                                  {"Ann>Sales", "Beamer>Sales", "Bob>Support"}};

class ViewPicture : public AdminFrameTest {
protected:
    // The colour of the main window's picture at a point of the control's client area.
    COLORREF ColourAt(HWND control, int x, int y) {
        Pump();
        const layer::Picture picture = layer::WindowPicture(frame_->m_hWnd);
        POINT point{x, y};
        ::ClientToScreen(control, &point);
        CRect window;
        frame_->GetWindowRect(&window);
        return picture.At(point.x - window.left, point.y - window.top);
    }
    // Whether the colour appears in the control's client area left of x = 20, where the lists
    // draw their small pictures.
    bool PictureColourShown(HWND control, COLORREF colour) {
        Pump();
        const layer::Picture picture = layer::WindowPicture(frame_->m_hWnd);
        CRect client, window;
        ::GetClientRect(control, &client);
        frame_->GetWindowRect(&window);
        for (int y = 0; y < client.Height(); ++y) {
            for (int x = 0; x < 20; ++x) {
                POINT point{x, y};
                ::ClientToScreen(control, &point);
                if (picture.At(point.x - window.left, point.y - window.top) == colour) return true;
            }
        }
        return false;
    }
    // The pixels of the small picture drawn at the item's corner that differ from the bitmap
    // itself, its blue background showing the given colour instead.
    int PictureMismatches(HWND control, const RECT& item, WORD bitmapId, COLORREF background) {
        Pump();
        const layer::Picture picture = layer::WindowPicture(frame_->m_hWnd);
        CRect window;
        frame_->GetWindowRect(&window);
        HBITMAP bitmap = ::LoadBitmap(AdminResources(), MAKEINTRESOURCE(bitmapId));
        HDC source = ::CreateCompatibleDC(HDC());
        HGDIOBJ old = ::SelectObject(source, bitmap);
        BITMAP size;
        ::GetObject(bitmap, sizeof size, &size);
        int mismatches = 0;
        for (int y = 0; y < size.bmHeight; ++y) {
            for (int x = 0; x < size.bmWidth; ++x) {
                const COLORREF own = ::GetPixel(source, x, y);
                POINT point{item.left + 2 + x, item.top + 2 + y};
                ::ClientToScreen(control, &point);
                mismatches += picture.At(point.x - window.left, point.y - window.top) !=
                              (own == kListPictureBackground ? background : own);
            }
        }
        ::SelectObject(source, old);
        ::DeleteDC(source);
        ::DeleteObject(bitmap);
        return mismatches;
    }
    // The colour of the arrow button's picture at a point of the 28 x 23 picture, stretched.
    COLORREF ArrowColourAt(const CButton& button, int x, int y) {
        CRect client;
        button.GetClientRect(&client);
        return ColourAt(button.m_hWnd, x * client.Width() / 28, y * client.Height() / 23);
    }
};

// Inside the person's body and inside the equipment's screen, and the pictures' corner, which is
// the blue background and left out.
constexpr POINT kPersonBody{5, 8};
constexpr POINT kEquipmentScreen{5, 4};
constexpr COLORREF kBodyColour = RGB(192, 0, 0);
constexpr COLORREF kScreenColour = RGB(0, 128, 128);

TEST_F(ViewPicture, UsersShowThePersonAndResourcesTheEquipment) {
    OpenSite(MakeSite("site", {{}, {"Ann", "Bob"}, {"Beamer:Ann"}, {}}));
    CMemberListBox& list = view_->m_unassignedList;
    ASSERT_EQ(MemberEntries(list), (Names{"Ann/0", "Beamer/1", "Bob/0"}));
    for (int i = 0; i < list.GetCount(); ++i) {
        SCOPED_TRACE(i);
        CRect item;
        list.GetItemRect(i, &item);
        const bool resource = list.GetItemData(i) != 0;
        const POINT inside = resource ? kEquipmentScreen : kPersonBody;
        EXPECT_EQ(ColourAt(list.m_hWnd, item.left + 2 + inside.x, item.top + 2 + inside.y),
                  resource ? kScreenColour : kBodyColour);
        const COLORREF background = ::GetSysColor(i == list.GetCurSel() ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        EXPECT_EQ(ColourAt(list.m_hWnd, item.left + 2, item.top + 2), background) << "no blue background";
    }
}

// A row the person selects keeps its picture on the highlight: every pixel of the bitmap keeps its
// colour and only its blue background shows the highlight; the row left keeps it on the window
// colour.
TEST_F(ViewPicture, SelectedRowsKeepTheirPicturesOnTheHighlight) {
    OpenSite(MakeSite("site", kTwoWorkgroups));
    struct Case {
        int list;
        const char* member;
        WORD bitmapId;
    } const cases[] = {
        {IDC_UNASSIGNED_MEMBERS, "Carl", IDB_USER},
        {IDC_UNASSIGNED_MEMBERS, "Room 1", IDB_RESOURCE},
        {IDC_ASSIGNED_MEMBERS, "Beamer", IDB_RESOURCE},
        {IDC_ASSIGNED_MEMBERS, "Ann", IDB_USER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        CListBox* list = static_cast<CListBox*>(view_->GetDlgItem(c.list));
        const int before = list->GetCurSel();
        OnForm(script::SelectItemText(c.list, c.member));
        const int index = list->FindStringExact(-1, c.member);
        ASSERT_EQ(list->GetCurSel(), index);
        CRect item;
        list->GetItemRect(index, &item);
        EXPECT_EQ(PictureMismatches(list->m_hWnd, item, c.bitmapId, ::GetSysColor(COLOR_HIGHLIGHT)), 0);
        if (before >= 0 && before != index) {
            list->GetItemRect(before, &item);
            const WORD left = list->GetItemData(before) != 0 ? IDB_RESOURCE : IDB_USER;
            EXPECT_EQ(PictureMismatches(list->m_hWnd, item, left, ::GetSysColor(COLOR_WINDOW)), 0);
        }
    }
    // A row reached by the arrow key is drawn the same way.
    CListBox& unassigned = view_->m_unassignedList;
    OnForm(script::SelectItemText(IDC_UNASSIGNED_MEMBERS, "Bob"));
    OnForm(script::Key(VK_DOWN));
    const int reached = unassigned.FindStringExact(-1, "Carl");
    ASSERT_EQ(unassigned.GetCurSel(), reached);
    CRect row;
    unassigned.GetItemRect(reached, &row);
    EXPECT_EQ(PictureMismatches(unassigned.m_hWnd, row, IDB_USER, ::GetSysColor(COLOR_HIGHLIGHT)), 0);

    // The workgroup field shows its picture whole on the highlight while it has the focus.
    view_->m_workgroupList.SetFocus();
    int fewest = 1000;
    for (int y = -2; y < 6; ++y)
        for (int x = -2; x < 6; ++x)
            fewest = std::min(fewest, PictureMismatches(view_->m_workgroupList.m_hWnd, CRect(x, y, x + 20, y + 16),
                                                        IDB_WORKGROUP, ::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(fewest, 0);
}

// The workgroup list shows the two persons once it has entries; the resource dialog's owner list
// shows the person only for an entry, never in an empty selection field.
TEST_F(ViewPicture, TheDropDownListsShowTheirPictures) {
    constexpr COLORREF kSecondPerson = RGB(192, 192, 0);
    EXPECT_FALSE(PictureColourShown(view_->m_workgroupList.m_hWnd, kSecondPerson));
    OpenSite(MakeSite("site", {{"Sales"}, {"Ann"}, {}, {}}));
    EXPECT_TRUE(PictureColourShown(view_->m_workgroupList.m_hWnd, kSecondPerson));

    // The owner list goes where Assigned Members stood.
    view_->m_assignedList.ShowWindow(SW_HIDE);
    COwnerComboBox owners;
    ASSERT_TRUE(owners.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | WS_VISIBLE,
                              CRect(10, 250, 200, 350), view_, 2000));
    owners.AddString("Ann");
    owners.Invalidate();
    EXPECT_FALSE(PictureColourShown(owners.m_hWnd, kBodyColour)) << "nothing selected";
    owners.SetCurSel(0);
    owners.Invalidate();
    EXPECT_TRUE(PictureColourShown(owners.m_hWnd, kBodyColour));
    owners.DestroyWindow();
}

// Both member lists end inside the main window's client area, with the form's margin below them,
// at the window's own size and after the person makes it taller or shorter.
TEST_F(ViewPicture, TheMemberListsEndInsideTheWindow) {
    OpenSite(MakeSite("site", kTwoWorkgroups));
    CRect start;
    frame_->GetWindowRect(&start);
    for (const int change : {0, 80, -60}) {
        SCOPED_TRACE(change);
        frame_->MoveWindow(start.left, start.top, start.Width(), start.Height() + change, TRUE);
        Pump();
        CRect client, form;
        frame_->GetClientRect(&client);
        frame_->ClientToScreen(&client);
        view_->GetClientRect(&form);
        view_->ClientToScreen(&form);
        for (CListBox* list : {static_cast<CListBox*>(&view_->m_assignedList),
                               static_cast<CListBox*>(&view_->m_unassignedList)}) {
            CRect place;
            list->GetWindowRect(&place);
            EXPECT_GE(place.top, client.top);
            EXPECT_LE(place.bottom, client.bottom);
            EXPECT_LE(place.bottom, form.bottom);
            EXPECT_GE(place.right, place.left);
            // The lists use the height there is: less than two rows are left below them.
            EXPECT_GT(place.bottom, form.bottom - 2 * kOwnerDrawnRowHeight - (place.left - form.left));
        }
    }
}

// The arrows' symbol: grey while disabled, black once there is something to move.
TEST_F(ViewPicture, TheArrowButtonsShowTheirState) {
    const POINT unassignTriangle{13, 11}, assignTriangle{14, 11};
    const COLORREF grey = RGB(128, 128, 128), black = RGB(0, 0, 0);
    EXPECT_EQ(ArrowColourAt(view_->m_unassignButton, unassignTriangle.x, unassignTriangle.y), grey);
    EXPECT_EQ(ArrowColourAt(view_->m_assignButton, assignTriangle.x, assignTriangle.y), grey);
    OpenSite(MakeSite("site", {{"Sales"}, {"Ann", "Bob"}, {}, {"Ann>Sales"}}));
    ASSERT_TRUE(view_->m_assignButton.IsWindowEnabled());
    ASSERT_TRUE(view_->m_unassignButton.IsWindowEnabled());
    EXPECT_EQ(ArrowColourAt(view_->m_unassignButton, unassignTriangle.x, unassignTriangle.y), black);
    EXPECT_EQ(ArrowColourAt(view_->m_assignButton, assignTriangle.x, assignTriangle.y), black);
}

TEST_F(ViewPicture, TheProgramsPicturesHaveTheirSizes) {
    struct Case {
        WORD id;
        int width, height;
    };
    const Case cases[] = {{IDB_UNASSIGN_NORMAL, 28, 23}, {IDB_UNASSIGN_FOCUS, 28, 23}, {IDB_UNASSIGN_PRESSED, 28, 23},
                          {IDB_UNASSIGN_DISABLED, 28, 23}, {IDB_ASSIGN_NORMAL, 28, 23}, {IDB_ASSIGN_FOCUS, 28, 23},
                          {IDB_ASSIGN_PRESSED, 28, 23}, {IDB_ASSIGN_DISABLED, 28, 23}, {IDB_USER, 12, 12},
                          {IDB_RESOURCE, 12, 12}, {IDB_WORKGROUP, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HBITMAP picture = ::LoadBitmap(AdminResources(), MAKEINTRESOURCE(c.id));
        ASSERT_TRUE(picture);
        BITMAP size;
        ::GetObject(picture, sizeof size, &size);
        EXPECT_EQ(size.bmWidth, c.width);
        EXPECT_EQ(size.bmHeight, c.height);
        ::DeleteObject(picture);
    }
}

TEST_F(ViewPicture, TheMainWindowWithASiteOpen) {
    OpenSite(MakeSite("site", kTwoWorkgroups));
    view_->m_unassignedList.SetFocus();
    const std::string path = testsupport::PicturePath("crewdesk_main_window.png");
    Pump();
    ASSERT_TRUE(layer::WriteWindowPicture(frame_->m_hWnd, path));
    std::printf("main window picture: %s\n", path.c_str());
}

}  // namespace
