// Owner-drawn list boxes and buttons: the owner gets WM_DRAWITEM with the item's context,
// rectangle, data, action and state; the owner below fills selected items with the highlight,
// puts a small picture on each with a transparent colour (the mask BitBlt sequence) and leaves
// the focus rectangle to the default handling. The drawing log and the picture must agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "pump.h"
#include "test_pictures.h"
#include "win/controls.h"
#include "win/gdi.h"
#include "win/list_controls.h"
#include "win/owner_draw.h"
#include "win/windows.h"

namespace {

constexpr int kListId = 40;
constexpr int kButtonId = 41;
constexpr int kItemHeight = 16;
constexpr int kMark = 8;      // the picture: 8 x 8, a 4 x 4 green square on the transparent colour
constexpr int kMarkLeft = 4;  // where the owner puts it in each item
const COLORREF kTransparent = RGB(255, 0, 255);
const COLORREF kGreen = RGB(0, 160, 0);

struct Drawn {
    UINT type, id, item, action, state;
    HWND control;
    RECT rect;
    ULONG_PTR data;
};

std::vector<Drawn>& DrawRequests() {
    static std::vector<Drawn> drawn;
    return drawn;
}

// The picture with its transparent colour drawn through a mask: invert in, cut the mask's shape
// out, invert back, so that only the colour pixels that are not transparent change the item.
void DrawMark(HDC dc, int x, int y) {
    HDC colour = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, kMark, kMark);
    HGDIOBJ oldPicture = SelectObject(colour, picture);
    RECT all{0, 0, kMark, kMark};
    HBRUSH magenta = CreateSolidBrush(kTransparent), green = CreateSolidBrush(kGreen);
    FillRect(colour, &all, magenta);
    RECT square{2, 2, 6, 6};
    FillRect(colour, &square, green);
    HDC mask = CreateCompatibleDC(dc);
    HBITMAP maskBits = CreateBitmap(kMark, kMark, 1, 1, nullptr);
    HGDIOBJ oldMask = SelectObject(mask, maskBits);
    SetBkColor(colour, kTransparent);
    BitBlt(mask, 0, 0, kMark, kMark, colour, 0, 0, SRCCOPY);
    COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, x, y, kMark, kMark, colour, 0, 0, SRCINVERT);
    BitBlt(dc, x, y, kMark, kMark, mask, 0, 0, SRCAND);
    BitBlt(dc, x, y, kMark, kMark, colour, 0, 0, SRCINVERT);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
    SelectObject(mask, oldMask);
    SelectObject(colour, oldPicture);
    DeleteDC(mask);
    DeleteDC(colour);
    DeleteObject(maskBits);
    DeleteObject(picture);
    DeleteObject(magenta);
    DeleteObject(green);
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MEASUREITEM: reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kItemHeight; return TRUE;
        case WM_DRAWITEM: {
            const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            DrawRequests().push_back({d.CtlType, d.CtlID, d.itemID, d.itemAction, d.itemState, d.hwndItem, d.rcItem,
                                      d.itemData});
            if (d.itemAction == ODA_FOCUS) break;  // the default draws the focus rectangle
            bool selected = (d.itemState & ODS_SELECTED) != 0;
            FillRect(d.hDC, &d.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            DrawMark(d.hDC, d.rcItem.left + kMarkLeft, d.rcItem.top + (kItemHeight - kMark) / 2);
            return TRUE;
        }
        default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<std::pair<UINT, UINT>> ActionsOn(UINT item) {
    std::vector<std::pair<UINT, UINT>> out;
    for (const Drawn& d : DrawRequests())
        if (d.item == item) out.emplace_back(d.action, d.state);
    return out;
}

using Pair = std::pair<UINT, UINT>;

class OwnerDrawnList : public testing::Test {
protected:
    void SetUp() override {
        DrawRequests().clear();
        WNDCLASS wc;
        wc.lpszClassName = "OwnerDrawTestOwner";
        wc.lpfnWndProc = OwnerProc;
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        ASSERT_NE(RegisterClass(&wc), 0);
        owner = CreateWindow("OwnerDrawTestOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, NULL, HMENU(), NULL,
                             nullptr);
        list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_NOTIFY, 10, 10,
                            120, 4 * kItemHeight + 2, owner, ChildId(kListId), NULL, nullptr);
        for (ULONG_PTR data : {1001u, 1002u, 1003u, 1004u})
            SendMessage(list, LB_ADDSTRING, 0, static_cast<LPARAM>(data));
        SendMessage(list, LB_SETCURSEL, 1, 0);
        SetFocus(list);
        testsupport::PumpMessages();
    }
    // An item's rectangle in the picture of the owner (the list's client starts inside its border).
    RECT InPicture(int item) const { return RECT{11, 11 + item * kItemHeight, 129, 11 + (item + 1) * kItemHeight}; }
    COLORREF At(const layer::Picture& p, int item, int x, int y) const {
        RECT r = InPicture(item);
        return p.At(r.left + x, r.top + y);
    }

    HWND owner;
    HWND list;
};

TEST_F(OwnerDrawnList, PaintingAsksForEveryItemThenTheFocus) {
    ASSERT_EQ(DrawRequests().size(), 5u);
    for (UINT i = 0; i < 4; ++i) {
        const Drawn& d = DrawRequests()[i];
        EXPECT_EQ(d.type, ODT_LISTBOX);
        EXPECT_EQ(d.id, static_cast<UINT>(kListId));
        EXPECT_EQ(d.item, i);
        EXPECT_EQ(d.action, ODA_DRAWENTIRE);
        EXPECT_EQ(d.state, i == 1 ? ODS_SELECTED : 0u);
        EXPECT_EQ(d.control, list);
        EXPECT_EQ(d.data, 1001u + i);
        EXPECT_TRUE(d.rect == (RECT{0, static_cast<int>(i) * kItemHeight, 118, static_cast<int>(i + 1) * kItemHeight}));
    }
    EXPECT_EQ(DrawRequests()[4].item, 1u);
    EXPECT_EQ(DrawRequests()[4].action, ODA_FOCUS);
    EXPECT_EQ(DrawRequests()[4].state, ODS_SELECTED | ODS_FOCUS);
}

TEST_F(OwnerDrawnList, TheLogAndThePictureAgree) {
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(list);
    // Per item: its fill, then the three transfers of the mask sequence onto it.
    std::vector<std::string> calls;
    std::vector<int> fillTops, rops;
    for (const layer::DrawingRecord& r : log) {
        if (r.call == "FillRect" && r.object == HandleWord(GetSysColorBrush(COLOR_HIGHLIGHT)))
            fillTops.push_back(r.args[1]);
        if (r.call == "BitBlt") rops.push_back(r.args[6]);
    }
    EXPECT_EQ(fillTops, std::vector<int>{kItemHeight}) << "the selected item alone on the highlight";
    ASSERT_EQ(rops.size(), 12u);
    const std::vector<int> maskSequence{static_cast<int>(SRCINVERT), static_cast<int>(SRCAND),
                                        static_cast<int>(SRCINVERT)};
    for (std::size_t i = 0; i < rops.size(); i += 3)
        EXPECT_EQ((std::vector<int>{rops[i], rops[i + 1], rops[i + 2]}), maskSequence) << "item " << i / 3;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().call, "DrawFocusRect");
    EXPECT_EQ(log.back().args, (std::vector<int>{0, kItemHeight, 118, 2 * kItemHeight}));

    layer::Picture p = layer::WindowPicture(owner);
    ASSERT_TRUE(layer::WriteWindowPicture(owner, testsupport::PicturePath("owner_list.png")));
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT), white = GetSysColor(COLOR_WINDOW);
    const int markTop = (kItemHeight - kMark) / 2;
    for (int item = 0; item < 4; ++item) {
        COLORREF ground = item == 1 ? highlight : white;
        EXPECT_EQ(At(p, item, 60, 8), ground) << item;
        EXPECT_EQ(At(p, item, kMarkLeft + 3, markTop + 3), kGreen) << "the picture's square, item " << item;
        EXPECT_EQ(At(p, item, kMarkLeft + 1, markTop + 1), ground) << "its transparent colour, item " << item;
    }
    int dots = 0;
    for (int x = 0; x < 118; ++x) dots += At(p, 1, x, 0) != highlight;
    EXPECT_GT(dots, 30) << "the dotted focus rectangle along the selected item's top";
    for (int x = 0; x < 118; ++x) EXPECT_NE(At(p, 0, x, 15), highlight);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) ASSERT_NE(p.At(x, y), kTransparent) << x << "," << y;
}

TEST_F(OwnerDrawnList, ChangesAskForTheChangedItemsOnly) {
    DrawRequests().clear();
    SendMessage(list, LB_SETCURSEL, 2, 0);
    testsupport::PumpMessages();
    EXPECT_EQ(ActionsOn(0), std::vector<Pair>{});
    EXPECT_EQ(ActionsOn(1), (std::vector<Pair>{{ODA_FOCUS, ODS_SELECTED}, {ODA_SELECT, 0}}));
    EXPECT_EQ(ActionsOn(2), (std::vector<Pair>{{ODA_SELECT, ODS_SELECTED}, {ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}}));
    layer::Picture p = layer::WindowPicture(owner);
    for (int x = 0; x < 118; ++x) EXPECT_EQ(At(p, 1, x, 0), GetSysColor(COLOR_WINDOW)) << "no focus left on item 1";
    EXPECT_EQ(At(p, 2, 60, 8), GetSysColor(COLOR_HIGHLIGHT));

    DrawRequests().clear();
    SetFocus(owner);
    testsupport::PumpMessages();
    EXPECT_EQ(ActionsOn(2), (std::vector<Pair>{{ODA_FOCUS, ODS_SELECTED}}));
    p = layer::WindowPicture(owner);
    for (int x = 0; x < 118; ++x) EXPECT_EQ(At(p, 2, x, 0), GetSysColor(COLOR_HIGHLIGHT)) << "the focus went";
}

// The owner invalidating an item (with erase) gets that item drawn again whole; when the focus
// comes back to the list in the same paint, the item is drawn whole as well as the focus.
TEST_F(OwnerDrawnList, AnItemTheOwnerInvalidatesIsDrawnAgainWhole) {
    const RECT item3{0, 3 * kItemHeight, 118, 4 * kItemHeight - 1};
    DrawRequests().clear();
    InvalidateRect(list, &item3, TRUE);
    testsupport::PumpMessages();
    for (int item = 0; item < 3; ++item) EXPECT_EQ(ActionsOn(item), std::vector<Pair>{}) << item;
    EXPECT_EQ(ActionsOn(3), (std::vector<Pair>{{ODA_DRAWENTIRE, 0}}));

    SetFocus(owner);
    testsupport::PumpMessages();
    DrawRequests().clear();
    InvalidateRect(list, &item3, TRUE);
    SetFocus(list);
    testsupport::PumpMessages();
    EXPECT_EQ(ActionsOn(3), (std::vector<Pair>{{ODA_DRAWENTIRE, 0}}));
    ASSERT_FALSE(ActionsOn(1).empty());
    EXPECT_EQ(ActionsOn(1).back(), (Pair{ODA_FOCUS, ODS_SELECTED | ODS_FOCUS})) << "the focus drawn last";
}

TEST_F(OwnerDrawnList, AnOwnerDrawnButtonIsDrawnWholeThenByChange) {
    HWND button = CreateWindow("button", "Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 140, 10, 40, 20, owner,
                               ChildId(kButtonId), NULL, nullptr);
    EnableWindow(button, FALSE);
    testsupport::PumpMessages();
    EnableWindow(button, TRUE);
    DrawRequests().clear();
    testsupport::PumpMessages();
    SetFocus(button);
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    ASSERT_EQ(DrawRequests().size(), 3u);
    const Drawn& whole = DrawRequests()[0];
    EXPECT_EQ(whole.type, ODT_BUTTON);
    EXPECT_EQ(whole.id, static_cast<UINT>(kButtonId));
    EXPECT_EQ(whole.action, ODA_DRAWENTIRE);
    EXPECT_EQ(whole.state, 0u);
    EXPECT_TRUE(whole.rect == (RECT{0, 0, 40, 20}));
    EXPECT_EQ(DrawRequests()[1].action, ODA_FOCUS);
    EXPECT_EQ(DrawRequests()[1].state, ODS_FOCUS);
    EXPECT_EQ(DrawRequests()[2].action, ODA_SELECT);
    EXPECT_EQ(DrawRequests()[2].state, ODS_SELECTED | ODS_FOCUS);
}

TEST_F(OwnerDrawnList, ADisabledOwnerDrawnButtonSaysSo) {
    HWND button = CreateWindow("button", "Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | WS_DISABLED, 140, 10, 40, 20,
                               owner, ChildId(kButtonId), NULL, nullptr);
    DrawRequests().clear();
    InvalidateRect(button, nullptr, TRUE);
    testsupport::PumpMessages();
    ASSERT_EQ(DrawRequests().size(), 1u);
    EXPECT_EQ(DrawRequests()[0].state, ODS_DISABLED);
}

TEST_F(OwnerDrawnList, AnOwnerDrawnDropDownListHasItsOwnerDrawTheField) {
    constexpr int kComboId = 42;
    HWND combo = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 140, 40,
                              56, 80, owner, ChildId(kComboId), NULL, nullptr);
    for (ULONG_PTR data : {7u, 8u}) SendMessage(combo, CB_ADDSTRING, 0, static_cast<LPARAM>(data));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    DrawRequests().clear();
    testsupport::PumpMessages();
    std::vector<Drawn> field;
    for (const Drawn& d : DrawRequests())
        if (d.id == static_cast<UINT>(kComboId)) field.push_back(d);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].type, ODT_COMBOBOX);
    EXPECT_EQ(field[0].control, combo);
    EXPECT_EQ(field[0].item, 1u);
    EXPECT_EQ(field[0].action, ODA_DRAWENTIRE);
    EXPECT_EQ(field[0].state, ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(field[0].data, 8u);
    RECT client{};
    GetClientRect(combo, &client);
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_TRUE(field[0].rect == (RECT{1, 1, client.right - button, client.bottom - 1}))
        << "inside the field's outline";
    EXPECT_EQ(layer::WindowPicture(owner).At(140 + 20, 40 + client.bottom / 2), GetSysColor(COLOR_HIGHLIGHT))
        << "the owner's fill";
}

}  // namespace
