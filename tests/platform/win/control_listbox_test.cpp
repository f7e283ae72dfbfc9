// The list box: sorted and unsorted insertion, the owner's WM_COMPAREITEM/WM_MEASUREITEM/
// WM_DELETEITEM/WM_VKEYTOITEM, item data, the top index and scroll bar, selection by real clicks
// and keys in single, multiple and extended lists, searches, and the notifications the parent gets.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "control_test_parent.h"
#include "win/list_controls.h"
#include "win/owner_draw.h"

namespace {

constexpr WORD kListId = 201;
constexpr int kRow = 13;  // the item height of the default font

// What the owner of owner-drawn lists saw, and how it answers.
struct Owner {
    UINT measuredHeight = 0;  // 0: leaves WM_MEASUREITEM alone
    std::vector<MEASUREITEMSTRUCT> measures;
    std::vector<COMPAREITEMSTRUCT> compares;
    std::vector<DELETEITEMSTRUCT> deletes;
    std::vector<std::pair<WPARAM, LPARAM>> keys;
    LRESULT keyAnswer = -1;
};

Owner& TheOwner() {
    static Owner owner;
    return owner;
}

// The records an owner-drawn list without strings holds: the owner orders them by key.
struct Record {
    int key;
};

int KeyOf(ULONG_PTR data) { return reinterpret_cast<const Record*>(data)->key; }

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Owner& o = TheOwner();
    switch (message) {
        case WM_COMMAND: Notices().push_back(Notice{message, wParam, lParam}); return 0;
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            o.measures.push_back(*m);
            if (o.measuredHeight) m->itemHeight = o.measuredHeight + m->itemID;  // variable lists differ by item
            return TRUE;
        }
        case WM_COMPAREITEM: {
            const auto* c = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
            o.compares.push_back(*c);
            const int first = KeyOf(c->itemData1);
            const int second = KeyOf(c->itemData2);
            return first < second ? -1 : (first > second ? 1 : 0);
        }
        case WM_DELETEITEM: o.deletes.push_back(*reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)); return TRUE;
        case WM_VKEYTOITEM: o.keys.emplace_back(wParam, lParam); return o.keyAnswer;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::string TextAt(HWND list, int index) {
    std::string text(static_cast<std::size_t>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)), '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

std::vector<std::string> Texts(HWND list) {
    std::vector<std::string> texts;
    for (int i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) texts.push_back(TextAt(list, i));
    return texts;
}

LRESULT Add(HWND list, const char* text) { return SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }

void AddNumbered(HWND list, int count) {
    for (int i = 0; i < count; ++i) Add(list, ("item " + std::to_string(10 + i)).c_str());
}

std::vector<int> SelectedItems(HWND list) {
    std::vector<int> out(static_cast<std::size_t>(SendMessage(list, LB_GETCOUNT, 0, 0)));
    out.resize(static_cast<std::size_t>(
        SendMessage(list, LB_GETSELITEMS, static_cast<WPARAM>(out.size()), reinterpret_cast<LPARAM>(out.data()))));
    return out;
}

LRESULT Top(HWND list) { return SendMessage(list, LB_GETTOPINDEX, 0, 0); }
LRESULT CurSel(HWND list) { return SendMessage(list, LB_GETCURSEL, 0, 0); }
LRESULT Caret(HWND list) { return SendMessage(list, LB_GETCARETINDEX, 0, 0); }
LRESULT Anchor(HWND list) { return SendMessage(list, LB_GETANCHORINDEX, 0, 0); }

// The item's rectangle; LB_GETITEMRECT answers TRUE when some of it is shown, else 0.
RECT ItemRect(HWND list, int index, LRESULT shown = TRUE) {
    RECT r{};
    EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)), shown);
    return r;
}

class ListBox : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        TheOwner() = Owner{};
        WNDCLASS wc;
        wc.lpszClassName = "ListOwner";
        wc.lpfnWndProc = OwnerProc;
        ASSERT_NE(RegisterClass(&wc), 0);
        // Beside the recording parent, so that clicks on its lists reach them.
        owner_ = CreateWindow("ListOwner", "owner", WS_POPUP | WS_VISIBLE, 660, 0, 360, 480, NULL, NULL, NULL, nullptr);
        ASSERT_TRUE(owner_);
    }

    // A list `rows` items high, without a border, in the recording parent.
    HWND MakeList(DWORD style, int rows = 4) { return Make("listbox", "", style, RECT{10, 10, 110, 10 + rows * kRow}, kListId); }

    // A list whose owner answers the owner-draw messages.
    HWND MakeOwned(DWORD style, int height = 4 * kRow) {
        HWND list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 100, height, owner_,
                                 ChildId(kListId), NULL, nullptr);
        EXPECT_TRUE(list);
        return list;
    }

    // The person clicks the middle of an item shown, holding shift and control as asked. The clock
    // then moves on so that the next click on the same spot is not a double click.
    static void ClickItem(HWND list, int index, bool shift = false, bool control = false) {
        const RECT r = ItemRect(list, index);
        const POINT p = layer::input::ClientPointOnScreen(list, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        if (shift) layer::input::KeyDown(VK_SHIFT);
        if (control) layer::input::KeyDown(VK_CONTROL);
        layer::input::Click(p);
        if (control) layer::input::KeyUp(VK_CONTROL);
        if (shift) layer::input::KeyUp(VK_SHIFT);
        testsupport::PumpMessages();
        layer::AdvanceClock(1000);
    }

    static void Press(UINT key, bool shift = false) {
        if (shift) layer::input::KeyDown(VK_SHIFT);
        layer::input::PressKey(key);
        if (shift) layer::input::KeyUp(VK_SHIFT);
        testsupport::PumpMessages();
    }

    static std::size_t Count(WORD code) {
        const std::vector<WORD> codes = CommandCodes();
        return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code));
    }

    HWND owner_;
};

TEST_F(ListBox, SortedListOrdersWithoutRegardToCaseAndPutsEqualTextsAfterExistingOnes) {
    struct Case {
        const char* name;
        std::vector<const char*> added;
        std::vector<LRESULT> positions;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"case is ignored", {"banana", "Apple", "cherry", "apple"}, {0, 0, 2, 1}, {"Apple", "apple", "banana", "cherry"}},
        {"upper case does not sort first", {"alpha", "Zeta", "Beta"}, {0, 1, 1}, {"alpha", "Beta", "Zeta"}},
        // '_' is 0x5F, below 'b' (0x62) but above 'B' (0x42): the letters compare folded.
        {"letters fold before the compare", {"aB", "a_b"}, {0, 0}, {"a_b", "aB"}},
        {"a prefix sorts first", {"abc", "ab", "abcd", "a"}, {0, 0, 2, 0}, {"a", "ab", "abc", "abcd"}},
        {"bytes above 0x7F compare unsigned", {"\xE9t\xE9", "zebra", "Abc"}, {0, 0, 0}, {"Abc", "zebra", "\xE9t\xE9"}},
        {"empty text first", {"b", "", "a"}, {0, 0, 1}, {"", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND list = MakeList(LBS_SORT);
        std::vector<LRESULT> positions;
        for (const char* text : c.added) positions.push_back(Add(list, text));
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(Texts(list), c.order);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, EqualTextsKeepTheOrderTheyCameIn) {
    HWND list = MakeList(LBS_SORT);
    Add(list, "m");
    const char* same[] = {"same", "SAME", "Same", "sAmE"};
    for (std::size_t i = 0; i < std::size(same); ++i) {
        const LRESULT at = Add(list, same[i]);
        EXPECT_EQ(at, static_cast<LRESULT>(1 + i)) << same[i];
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(100 + i));
    }
    EXPECT_EQ(Add(list, "a"), 0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "m", "same", "SAME", "Same", "sAmE"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(2 + i), 0), 100 + i);
}

TEST_F(ListBox, InsertStringNeverSortsAndAtMinusOneAppends) {
    struct Case {
        const char* name;
        WPARAM index;
        LRESULT expected;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"-1 appends", static_cast<WPARAM>(-1), 3, {"b", "d", "f", "A"}},
        {"-1 as a 16-bit word appends", 0xFFFF, 3, {"b", "d", "f", "A"}},
        {"0 goes first", 0, 0, {"A", "b", "d", "f"}},
        {"an index inside", 2, 2, {"b", "d", "A", "f"}},
        {"the count appends", 3, 3, {"b", "d", "f", "A"}},
        {"past the count fails", 4, LB_ERR, {"b", "d", "f"}},
        {"below -1 fails", static_cast<WPARAM>(-2), LB_ERR, {"b", "d", "f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND list = MakeList(LBS_SORT);
        for (const char* text : {"f", "b", "d"}) Add(list, text);
        EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, c.index, reinterpret_cast<LPARAM>("A")), c.expected);
        EXPECT_EQ(Texts(list), c.order);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, ExtendedSelectionFollowsShiftAndControlClicksAndShiftArrows) {
    HWND list = MakeList(LBS_EXTENDEDSEL | LBS_NOTIFY, 8);
    AddNumbered(list, 8);
    struct Step {
        const char* name;
        enum { Click, ShiftClick, ControlClick, ShiftControlClick, Key, ShiftKey } how;
        int what;  // the item clicked or the key pressed
        std::vector<int> selected;
        int caret;
        int anchor;
    };
    const Step steps[] = {
        {"click selects one", Step::Click, 2, {2}, 2, 2},
        {"shift+click selects from the anchor", Step::ShiftClick, 5, {2, 3, 4, 5}, 5, 2},
        {"control+click toggles one off", Step::ControlClick, 3, {2, 4, 5}, 3, 3},
        {"control+click toggles one on", Step::ControlClick, 7, {2, 4, 5, 7}, 7, 7},
        {"shift+click drops what lies outside the range", Step::ShiftClick, 5, {5, 6, 7}, 5, 7},
        {"shift+click upwards from the new anchor", Step::ShiftClick, 1, {1, 2, 3, 4, 5, 6, 7}, 1, 7},
        {"plain click starts again", Step::Click, 4, {4}, 4, 4},
        {"shift+control+click adds a range", Step::ShiftControlClick, 6, {4, 5, 6}, 6, 4},
        {"click", Step::Click, 4, {4}, 4, 4},
        {"shift+down extends", Step::ShiftKey, VK_DOWN, {4, 5}, 5, 4},
        {"shift+down again", Step::ShiftKey, VK_DOWN, {4, 5, 6}, 6, 4},
        {"shift+up shrinks the range", Step::ShiftKey, VK_UP, {4, 5}, 5, 4},
        {"shift+home", Step::ShiftKey, VK_HOME, {0, 1, 2, 3, 4}, 0, 4},
        {"plain down selects one", Step::Key, VK_DOWN, {1}, 1, 1},
        {"shift+end", Step::ShiftKey, VK_END, {1, 2, 3, 4, 5, 6, 7}, 7, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Notices().clear();
        const std::vector<int> before = SelectedItems(list);
        switch (step.how) {
            case Step::Click: ClickItem(list, step.what); break;
            case Step::ShiftClick: ClickItem(list, step.what, true); break;
            case Step::ControlClick: ClickItem(list, step.what, false, true); break;
            case Step::ShiftControlClick: ClickItem(list, step.what, true, true); break;
            case Step::Key: Press(static_cast<UINT>(step.what)); break;
            case Step::ShiftKey: Press(static_cast<UINT>(step.what), true); break;
        }
        EXPECT_EQ(SelectedItems(list), step.selected);
        EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), static_cast<LRESULT>(step.selected.size()));
        EXPECT_EQ(Caret(list), step.caret);
        EXPECT_EQ(Anchor(list), step.anchor);
        EXPECT_EQ(Count(LBN_SELCHANGE), before == step.selected ? 0u : 1u);
    }
    EXPECT_EQ(GetFocus(), list);
}

TEST_F(ListBox, MultipleSelectionTogglesOnClicksAndSpaceAndKeysMoveOnlyTheCaret) {
    HWND list = MakeList(LBS_MULTIPLESEL | LBS_NOTIFY, 6);
    AddNumbered(list, 6);
    ClickItem(list, 1);
    ClickItem(list, 4);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{1, 4}));
    ClickItem(list, 1);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{4}));
    ClickItem(list, 4, true, true);  // shift and control change nothing here
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{}));
    EXPECT_EQ(Count(LBN_SELCHANGE), 4u);

    Notices().clear();
    Press(VK_UP);
    Press(VK_UP, true);
    EXPECT_EQ(Caret(list), 2);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{}));
    EXPECT_EQ(Count(LBN_SELCHANGE), 0u);
    Press(VK_SPACE);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{2}));
    Press(VK_SPACE);
    EXPECT_EQ(SelectedItems(list), (std::vector<int>{}));
    EXPECT_EQ(Count(LBN_SELCHANGE), 2u);
}

TEST_F(ListBox, TopIndexStaysWhereTheRemainingItemsFillTheList) {
    struct Case {
        const char* name;
        int items;
        WPARAM asked;
        LRESULT answer;
        LRESULT top;
    };
    const Case cases[] = {
        {"inside the range", 10, 3, LB_OKAY, 3},
        {"the last full page", 10, 6, LB_OKAY, 6},
        {"past the last full page", 10, 8, LB_OKAY, 6},
        {"the last item", 10, 9, LB_OKAY, 6},
        {"past the end fails", 10, 10, LB_ERR, 2},
        {"far past the end fails", 10, 500, LB_ERR, 2},
        {"-1 fails", 10, static_cast<WPARAM>(-1), LB_ERR, 2},
        {"fewer items than rows", 3, 2, LB_OKAY, 0},
        {"exactly a page", 4, 1, LB_OKAY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND list = MakeList(WS_VSCROLL);
        AddNumbered(list, c.items);
        SendMessage(list, LB_SETTOPINDEX, 2, 0);
        EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, c.asked, 0), c.answer);
        EXPECT_EQ(Top(list), c.top);
        int low = -1;
        int high = -1;
        GetScrollRange(list, SB_VERT, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, std::max(c.items - 4, 0));
        EXPECT_EQ(GetScrollPos(list, SB_VERT), c.top);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, TopIndexFollowsDeletionsAndTheItemRectsFollowTheTop) {
    HWND list = MakeList(WS_VSCROLL);
    AddNumbered(list, 10);
    SendMessage(list, LB_SETTOPINDEX, 6, 0);
    EXPECT_EQ(ItemRect(list, 6), (RECT{0, 0, 100 - GetSystemMetrics(SM_CXVSCROLL), kRow}));
    EXPECT_EQ(ItemRect(list, 8).top, 2 * kRow);
    EXPECT_EQ(ItemRect(list, 4, 0).top, -2 * kRow) << "above the top: not shown";
    for (int i = 0; i < 3; ++i) SendMessage(list, LB_DELETESTRING, 0, 0);
    EXPECT_EQ(Top(list), 3);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 3);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(Top(list), 0);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBox, HeightIsTrimmedToWholeRowsUnlessNoIntegralHeight) {
    struct Case {
        const char* name;
        DWORD style;
        int height;
        int windowHeight;
        LRESULT lastTop;  // of 10 items
    };
    const Case cases[] = {
        {"trimmed down to four rows", 0, 4 * kRow + 8, 4 * kRow, 6},
        {"a border is outside the rows", WS_BORDER, 3 * kRow + 2 + 5, 3 * kRow + 2, 7},
        {"never less than one row", 0, 5, kRow, 9},
        {"no integral height keeps it; only full rows count", LBS_NOINTEGRALHEIGHT, 4 * kRow + 8, 4 * kRow + 8, 6},
        {"lower than a row, the last item can still be the top", LBS_NOINTEGRALHEIGHT, 5, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND list = Make("listbox", "", c.style, RECT{10, 10, 110, 10 + c.height}, kListId);
        RECT window{};
        GetWindowRect(list, &window);
        EXPECT_EQ(window.bottom - window.top, c.windowHeight);
        AddNumbered(list, 10);
        SendMessage(list, WM_VSCROLL, SB_BOTTOM, 0);
        EXPECT_EQ(Top(list), c.lastTop);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, KeysMoveTheSelectionAndKeepItShown) {
    HWND list = MakeList(LBS_NOTIFY);
    AddNumbered(list, 10);
    SetFocus(list);
    struct Step {
        UINT key;
        LRESULT selected;
        LRESULT top;
    };
    const Step steps[] = {
        {VK_DOWN, 0, 0},   // nothing selected: the first item
        {VK_DOWN, 1, 0}, {VK_DOWN, 2, 0}, {VK_DOWN, 3, 0},
        {VK_DOWN, 4, 1},   // one past the page scrolls one row
        {VK_END, 9, 6},
        {VK_UP, 8, 6},
        {VK_PRIOR, 5, 5},  // a page is the rows shown less one
        {VK_PRIOR, 2, 2},
        {VK_HOME, 0, 0},
        {VK_HOME, 0, 0},   // no change, no notification
        {VK_NEXT, 3, 0},
        {VK_NEXT, 6, 3},
        {VK_RIGHT, 7, 4},
        {VK_LEFT, 6, 4},
    };
    LRESULT previous = LB_ERR;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << step.key << " to " << std::dec << step.selected);
        Notices().clear();
        Press(step.key);
        EXPECT_EQ(CurSel(list), step.selected);
        EXPECT_EQ(Top(list), step.top);
        EXPECT_EQ(Count(LBN_SELCHANGE), step.selected == previous ? 0u : 1u);
        previous = step.selected;
    }
}

TEST_F(ListBox, LettersSelectTheNextItemStartingWithThem) {
    HWND list = MakeList(0);
    for (const char* text : {"apple", "Banana", "berry", "cherry", "blue"}) Add(list, text);
    SetFocus(list);
    const std::pair<const char*, LRESULT> steps[] = {{"b", 1}, {"b", 2}, {"B", 4}, {"b", 1}, {"c", 3}, {"z", 3}};
    for (const auto& [typed, selected] : steps) {
        layer::input::Type(typed);
        testsupport::PumpMessages();
        EXPECT_EQ(CurSel(list), selected) << typed;
    }
}

TEST_F(ListBox, ScrollBarRequestsMoveTheTopIndex) {
    HWND list = MakeList(WS_VSCROLL);
    AddNumbered(list, 12);  // the last top is 8
    struct Step {
        WPARAM code;
        int pos;
        LRESULT top;
    };
    const Step steps[] = {
        {SB_LINEUP, 0, 0},       {SB_LINEDOWN, 0, 1},   {SB_PAGEDOWN, 0, 5}, {SB_PAGEDOWN, 0, 8},
        {SB_LINEDOWN, 0, 8},     {SB_PAGEUP, 0, 4},     {SB_THUMBPOSITION, 6, 6}, {SB_THUMBTRACK, 2, 2},
        {SB_THUMBPOSITION, 40, 8}, {SB_TOP, 0, 0},      {SB_BOTTOM, 0, 8},   {SB_ENDSCROLL, 0, 8},
    };
    for (const Step& step : steps) {
        SendMessage(list, WM_VSCROLL, step.code, MAKELPARAM(static_cast<WORD>(step.pos), HandleWord(list)));
        EXPECT_EQ(Top(list), step.top) << "code " << step.code;
        EXPECT_EQ(GetScrollPos(list, SB_VERT), step.top) << "code " << step.code;
    }
}

TEST_F(ListBox, OwnerDrawnListWithoutStringsIsOrderedByTheOwnersCompare) {
    HWND list = MakeOwned(LBS_OWNERDRAWFIXED | LBS_SORT);
    Record records[] = {{50}, {20}, {80}, {20}, {10}, {65}};
    std::vector<const Record*> order;  // what the list should hold, kept by the same rule
    for (Record& r : records) {
        TheOwner().compares.clear();
        const std::vector<const Record*> existing = order;
        const LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&r));
        const auto expected = std::upper_bound(order.begin(), order.end(), &r,
                                               [](const Record* a, const Record* b) { return a->key < b->key; });
        EXPECT_EQ(at, expected - order.begin()) << "key " << r.key;
        order.insert(expected, &r);
        EXPECT_EQ(TheOwner().compares.empty(), existing.empty());
        for (const COMPAREITEMSTRUCT& c : TheOwner().compares) {
            EXPECT_EQ(c.CtlType, ODT_LISTBOX);
            EXPECT_EQ(c.CtlID, kListId);
            EXPECT_EQ(c.hwndItem, list);
            ASSERT_LT(c.itemID1, existing.size());
            EXPECT_EQ(c.itemData1, reinterpret_cast<ULONG_PTR>(existing[c.itemID1])) << "item 1 is the existing item";
            EXPECT_EQ(c.itemID2, static_cast<UINT>(-1));
            EXPECT_EQ(c.itemData2, reinterpret_cast<ULONG_PTR>(&r)) << "item 2 is the new item";
        }
    }
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(std::size(records)));
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, i, 0), reinterpret_cast<LRESULT>(order[i]));
        // Without strings, the text of an item is its data.
        ULONG_PTR text = 0;
        EXPECT_EQ(SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text)), static_cast<LRESULT>(sizeof text));
        EXPECT_EQ(text, reinterpret_cast<ULONG_PTR>(order[i]));
        EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, i, 0), static_cast<LRESULT>(sizeof text));
    }
    // The two records with key 20 kept the order they came in.
    EXPECT_EQ(order[1], &records[1]);
    EXPECT_EQ(order[2], &records[3]);
    // Searches match the data itself.
    EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&records[2])), 5);
    EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&records[5])), 4);
}

TEST_F(ListBox, OwnerDrawnListWithStringsSortsByTextAndAsksNoOwner) {
    HWND list = MakeOwned(LBS_OWNERDRAWFIXED | LBS_SORT | LBS_HASSTRINGS);
    for (const char* text : {"Venue", "equipment", "Other"}) Add(list, text);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"equipment", "Other", "Venue"}));
    EXPECT_TRUE(TheOwner().compares.empty());
}

TEST_F(ListBox, ItemDataStaysWithItsItem) {
    HWND list = MakeList(LBS_SORT);
    int first = 1;
    double second = 2;
    std::string third = "3";
    const std::pair<const char*, ULONG_PTR> items[] = {
        {"m", reinterpret_cast<ULONG_PTR>(&first)},
        {"x", reinterpret_cast<ULONG_PTR>(&second)},
        {"c", reinterpret_cast<ULONG_PTR>(&third)},
        {"p", static_cast<ULONG_PTR>(0x123456789ABCDEF0ull)},
    };
    for (const auto& [text, data] : items)
        EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(Add(list, text)), static_cast<LPARAM>(data)), TRUE);
    SendMessage(list, LB_DELETESTRING, 0, 0);  // "c"
    SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("a"));
    const std::pair<std::string, ULONG_PTR> expected[] = {
        {"a", 0}, {"m", reinterpret_cast<ULONG_PTR>(&first)}, {"p", 0x123456789ABCDEF0ull}, {"x", reinterpret_cast<ULONG_PTR>(&second)}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAt(list, i), expected[i].first);
        EXPECT_EQ(static_cast<ULONG_PTR>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)), expected[i].second);
    }
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 4, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 4, 1), LB_ERR);
}

TEST_F(ListBox, OwnerDrawnFixedListIsMeasuredOnceAtCreation) {
    TheOwner().measuredHeight = 20;
    HWND list = MakeOwned(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 70);
    ASSERT_EQ(TheOwner().measures.size(), 1u);
    const MEASUREITEMSTRUCT& m = TheOwner().measures[0];
    EXPECT_EQ(m.CtlType, ODT_LISTBOX);
    EXPECT_EQ(m.CtlID, kListId);
    EXPECT_EQ(m.itemID, 0u);
    EXPECT_EQ(m.itemHeight, static_cast<UINT>(kRow)) << "the owner is offered the font height";
    AddNumbered(list, 6);
    SendMessage(list, LB_DELETESTRING, 1, 0);
    EXPECT_EQ(TheOwner().measures.size(), 1u);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(ItemRect(list, 2), (RECT{0, 40, 100, 60}));
    RECT window{};
    GetWindowRect(list, &window);
    EXPECT_EQ(window.bottom - window.top, 60) << "trimmed to three rows of 20";
    SendMessage(list, LB_SETTOPINDEX, 4, 0);
    EXPECT_EQ(Top(list), 2);
}

TEST_F(ListBox, OwnerDrawnFixedListWithoutAMeasureHandlerUsesTheFontHeight) {
    HWND plain = MakeOwned(0);
    HWND owned = MakeOwned(LBS_OWNERDRAWFIXED);
    EXPECT_EQ(TheOwner().measures.size(), 1u);
    EXPECT_EQ(SendMessage(owned, LB_GETITEMHEIGHT, 0, 0), SendMessage(plain, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(SendMessage(owned, LB_GETITEMHEIGHT, 0, 0), kRow);
}

TEST_F(ListBox, VariableListsMeasureEachNewItem) {
    TheOwner().measuredHeight = 10;  // item i is 10 + i high
    HWND list = MakeOwned(LBS_OWNERDRAWVARIABLE, 40);
    Record a{1}, b{2}, c{3};
    for (Record* r : {&a, &b, &c}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(r));
    ASSERT_EQ(TheOwner().measures.size(), 3u);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(TheOwner().measures[i].itemID, i);
        EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, i, 0), static_cast<LRESULT>(10 + i));
    }
    EXPECT_EQ(TheOwner().measures[1].itemData, reinterpret_cast<ULONG_PTR>(&b));
    EXPECT_EQ(ItemRect(list, 2), (RECT{0, 21, 100, 33}));
    RECT window{};
    GetWindowRect(list, &window);
    EXPECT_EQ(window.bottom - window.top, 40) << "variable lists keep their height";
}

TEST_F(ListBox, OwnerDrawnListsTellTheOwnerOfEveryItemThatGoes) {
    HWND list = MakeOwned(LBS_OWNERDRAWFIXED);
    Record r[5] = {{0}, {1}, {2}, {3}, {4}};
    for (Record& each : r) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&each));
    SendMessage(list, LB_DELETESTRING, 1, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < 2; ++i) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&r[i]));
    DestroyWindow(list);
    const std::vector<std::pair<UINT, const Record*>> expected = {
        {1, &r[1]}, {0, &r[0]}, {1, &r[2]}, {2, &r[3]}, {3, &r[4]}, {0, &r[0]}, {1, &r[1]}};
    ASSERT_EQ(TheOwner().deletes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DELETEITEMSTRUCT& d = TheOwner().deletes[i];
        EXPECT_EQ(d.CtlType, ODT_LISTBOX);
        EXPECT_EQ(d.CtlID, kListId);
        EXPECT_EQ(d.hwndItem, list);
        EXPECT_EQ(d.itemID, expected[i].first) << i;
        EXPECT_EQ(d.itemData, reinterpret_cast<ULONG_PTR>(expected[i].second)) << i;
    }
}

TEST_F(ListBox, ListsWantingKeysAskTheOwnerFirst) {
    struct Case {
        const char* name;
        LRESULT answer;
        LRESULT selected;
    };
    const Case cases[] = {
        {"-2: the owner handled it", -2, 2},
        {"-1: the list moves on", -1, 3},
        {"an index: the list goes there", 5, 5},
        {"an index past the end: nothing", 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheOwner().keys.clear();
        TheOwner().keyAnswer = c.answer;
        HWND list = MakeOwned(LBS_WANTKEYBOARDINPUT | LBS_HASSTRINGS, 8 * kRow);
        AddNumbered(list, 8);
        SendMessage(list, LB_SETCURSEL, 2, 0);
        SetFocus(list);
        Press(VK_DOWN);
        EXPECT_EQ(CurSel(list), c.selected);
        ASSERT_EQ(TheOwner().keys.size(), 1u);
        EXPECT_EQ(TheOwner().keys[0].first, VK_DOWN);
        EXPECT_EQ(TheOwner().keys[0].second, MAKELPARAM(HandleWord(list), 2)) << "the list and its caret";
        DestroyWindow(list);
    }
}

TEST_F(ListBox, DoubleClickOnAnItemNotifiesTheParent) {
    HWND list = MakeList(LBS_NOTIFY);
    AddNumbered(list, 4);
    EXPECT_TRUE(GetClassLongPtr(list, GCL_STYLE) & CS_DBLCLKS);
    const RECT r = ItemRect(list, 2);
    layer::input::DoubleClick(layer::input::ClientPointOnScreen(list, POINT{20, (r.top + r.bottom) / 2}));
    testsupport::PumpMessages();
    EXPECT_EQ(CommandCodes(), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(Notices()[2], Command(list, LBN_DBLCLK));
    EXPECT_EQ(CurSel(list), 2);
}

TEST_F(ListBox, APressBelowTheLastItemActsOnTheLastItem) {
    struct Case {
        const char* name;
        int items;
        std::vector<WORD> codes;
        LRESULT selected;
    };
    const Case cases[] = {
        {"a double click below three items", 3, {LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}, 2},
        {"an empty list has nothing to act on", 0, {LBN_SETFOCUS}, LB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND list = MakeList(LBS_NOTIFY, 6);
        AddNumbered(list, c.items);
        Notices().clear();
        layer::input::DoubleClick(layer::input::ClientPointOnScreen(list, POINT{20, 5 * kRow + 3}));
        testsupport::PumpMessages();
        layer::AdvanceClock(1000);
        EXPECT_EQ(CommandCodes(), c.codes);
        EXPECT_EQ(CurSel(list), c.selected);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, ListsWithoutNotifyTellOnlyOfTheFocus) {
    HWND list = MakeList(0);
    AddNumbered(list, 4);
    const RECT r = ItemRect(list, 1);
    layer::input::DoubleClick(layer::input::ClientPointOnScreen(list, POINT{20, (r.top + r.bottom) / 2}));
    testsupport::PumpMessages();
    SetFocus(parent_);
    EXPECT_EQ(CommandCodes(), (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));
    EXPECT_EQ(CurSel(list), 1);
}

TEST_F(ListBox, OnlyTheUsersChangesNotifySelChange) {
    HWND list = MakeList(LBS_NOTIFY);
    AddNumbered(list, 4);
    SendMessage(list, LB_SETCURSEL, 1, 0);
    SendMessage(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("item 12"));
    SendMessage(list, LB_DELETESTRING, 2, 0);
    SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("new"));
    EXPECT_EQ(CurSel(list), LB_ERR);
    SendMessage(list, LB_SETCURSEL, 3, 0);
    EXPECT_TRUE(Notices().empty());

    ClickItem(list, 3);  // already selected
    EXPECT_EQ(Count(LBN_SELCHANGE), 0u);
    ClickItem(list, 0);
    EXPECT_EQ(Count(LBN_SELCHANGE), 1u);
    EXPECT_EQ(Notices().back(), Command(list, LBN_SELCHANGE));
    EXPECT_EQ(GetFocus(), list) << "a click takes the focus";
    EXPECT_EQ(CurSel(list), 0);
}

TEST_F(ListBox, LosingTheFocusDuringAPressLetsTheMouseGoAndTellsTheChange) {
    struct Case {
        const char* name;
        int pressed;
        std::vector<WORD> codes;
    };
    const Case cases[] = {
        {"a press that moved the selection", 2, {LBN_SELCHANGE, LBN_KILLFOCUS}},
        {"a press on the selected item", 1, {LBN_KILLFOCUS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND list = MakeList(LBS_NOTIFY);
        AddNumbered(list, 4);
        SendMessage(list, LB_SETCURSEL, 1, 0);
        const RECT r = ItemRect(list, c.pressed);
        const POINT at = layer::input::ClientPointOnScreen(list, POINT{20, (r.top + r.bottom) / 2});
        layer::input::MouseDown(at);
        testsupport::PumpMessages();
        ASSERT_EQ(GetCapture(), list);
        Notices().clear();
        SetFocus(parent_);
        EXPECT_FALSE(GetCapture());
        EXPECT_EQ(CommandCodes(), c.codes);
        layer::input::MouseUp(at);
        testsupport::PumpMessages();
        layer::AdvanceClock(1000);
        EXPECT_EQ(CommandCodes(), c.codes) << "the release later tells nothing more";
        EXPECT_EQ(CurSel(list), c.pressed);
        DestroyWindow(list);
    }
}

TEST_F(ListBox, TheAnchorIsUnsetUntilTheUserSelectsAndProgramsLeaveIt) {
    HWND single = MakeList(LBS_NOTIFY);
    AddNumbered(single, 5);
    struct Step {
        const char* name;
        enum { Program, Click, Key } how;
        int what;  // the item LB_SETCURSEL selects (-1: no message), the item clicked, or the key
        LRESULT anchor;
    };
    const Step steps[] = {
        {"no anchor in a new list", Step::Program, -1, LB_ERR},
        {"LB_SETCURSEL sets none", Step::Program, 2, LB_ERR},
        {"a click sets it", Step::Click, 1, 1},
        {"LB_SETCURSEL leaves it", Step::Program, 3, 1},
        {"a key moves it with the selection", Step::Key, VK_DOWN, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        switch (step.how) {
            case Step::Program:
                if (step.what >= 0) SendMessage(single, LB_SETCURSEL, static_cast<WPARAM>(step.what), 0);
                break;
            case Step::Click: ClickItem(single, step.what); break;
            case Step::Key: Press(static_cast<UINT>(step.what)); break;
        }
        EXPECT_EQ(Anchor(single), step.anchor);
    }
    SendMessage(single, LB_RESETCONTENT, 0, 0);
    AddNumbered(single, 2);
    EXPECT_EQ(Anchor(single), LB_ERR) << "an emptied list starts again without one";
    DestroyWindow(single);

    // In an extended list a program's selection leaves the range where the person started it.
    HWND extended = MakeList(LBS_EXTENDEDSEL | LBS_NOTIFY, 8);
    AddNumbered(extended, 8);
    EXPECT_EQ(Anchor(extended), LB_ERR);
    ClickItem(extended, 2);
    SendMessage(extended, LB_SETCURSEL, 6, 0);
    SendMessage(extended, LB_SETSEL, TRUE, 7);
    EXPECT_EQ(Anchor(extended), 2);
    ClickItem(extended, 4, true);
    EXPECT_EQ(SelectedItems(extended), (std::vector<int>{2, 3, 4}));
}

TEST_F(ListBox, ItemRectsAnswerWhetherTheItemIsShown) {
    HWND list = MakeList(0, 4);
    AddNumbered(list, 10);
    SendMessage(list, LB_SETTOPINDEX, 3, 0);
    struct Case {
        int index;
        LRESULT shown;
        int top;
    };
    const Case cases[] = {
        {3, TRUE, 0}, {6, TRUE, 3 * kRow}, {7, 0, 4 * kRow}, {9, 0, 6 * kRow}, {2, 0, -kRow}, {0, 0, -3 * kRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ItemRect(list, c.index, c.shown).top, c.top) << "the rectangle is given either way";
    }
    RECT r{};
    EXPECT_EQ(SendMessage(list, LB_GETITEMRECT, 10, reinterpret_cast<LPARAM>(&r)), LB_ERR);
    HWND tall = MakeList(LBS_NOINTEGRALHEIGHT, 4);
    SetWindowPos(tall, NULL, 0, 0, 100, 4 * kRow + 5, SWP_NOMOVE | SWP_NOZORDER);
    AddNumbered(tall, 6);
    EXPECT_EQ(ItemRect(tall, 4, TRUE).top, 4 * kRow) << "partly shown";
}

TEST_F(ListBox, DraggingWithTheButtonDownMovesTheSelectionAndNotifiesOnce) {
    HWND list = MakeList(LBS_NOTIFY);
    AddNumbered(list, 4);
    auto at = [&](int index) {
        const RECT r = ItemRect(list, index);
        return layer::input::ClientPointOnScreen(list, POINT{20, (r.top + r.bottom) / 2});
    };
    layer::input::MouseDown(at(0));
    layer::input::MouseMove(at(1));
    layer::input::MouseMove(at(3));
    testsupport::PumpMessages();
    EXPECT_EQ(CurSel(list), 3);
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(Count(LBN_SELCHANGE), 0u);
    layer::input::MouseUp(at(3));
    testsupport::PumpMessages();
    EXPECT_EQ(Count(LBN_SELCHANGE), 1u);
    EXPECT_FALSE(GetCapture());
}

TEST_F(ListBox, SearchesIgnoreCaseStartAfterTheGivenItemAndWrap) {
    HWND list = MakeList(0);
    for (const char* text : {"Venue", "equipment", "Other", "EQUIPMENT", "venues"}) Add(list, text);
    struct Case {
        UINT message;
        WPARAM start;
        const char* text;
        LRESULT found;
    };
    const Case cases[] = {
        {LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "equipment", 1},
        {LB_FINDSTRINGEXACT, 1, "equipment", 3},
        {LB_FINDSTRINGEXACT, 3, "Equipment", 1},  // wraps past the end
        {LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "venue", 0},
        {LB_FINDSTRINGEXACT, 0, "VENUE", 0},      // the start item itself comes last
        {LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "equip", LB_ERR},
        {LB_FINDSTRINGEXACT, 99, "other", 2},     // a start out of range searches from the top
        {LB_FINDSTRING, static_cast<WPARAM>(-1), "equip", 1},
        {LB_FINDSTRING, 0, "VEN", 4},
        {LB_FINDSTRING, 4, "ven", 0},
        {LB_FINDSTRING, static_cast<WPARAM>(-1), "venues!", LB_ERR},
        {LB_FINDSTRING, 2, "", 3},                // every item starts with nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(list, c.message, c.start, reinterpret_cast<LPARAM>(c.text)), c.found)
            << "0x" << std::hex << c.message << std::dec << " from " << static_cast<int>(c.start) << " for " << c.text;
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, 1, reinterpret_cast<LPARAM>("eq")), 3);
    EXPECT_EQ(CurSel(list), 3);
    EXPECT_EQ(SendMessage(list, LB_SELECTSTRING, 1, reinterpret_cast<LPARAM>("zz")), LB_ERR);
    EXPECT_EQ(CurSel(list), 3);
}

TEST_F(ListBox, SelectionMessagesBelongToTheirKindOfList) {
    HWND single = MakeList(0);
    HWND multiple = MakeList(LBS_MULTIPLESEL);
    for (HWND list : {single, multiple}) AddNumbered(list, 5);
    struct Case {
        const char* name;
        HWND list;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    };
    int buffer[8] = {};
    const Case cases[] = {
        {"SETSEL on a single list", single, LB_SETSEL, TRUE, 1, LB_ERR},
        {"GETSELCOUNT on a single list", single, LB_GETSELCOUNT, 0, 0, LB_ERR},
        {"GETSELITEMS on a single list", single, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(buffer), LB_ERR},
        {"SELITEMRANGE on a single list", single, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 2), LB_ERR},
        {"SETCURSEL -1 clears and answers LB_ERR", single, LB_SETCURSEL, static_cast<WPARAM>(-1), 0, LB_ERR},
        {"SETCURSEL out of range", single, LB_SETCURSEL, 5, 0, LB_ERR},
        {"SETCURSEL on a multiple list", multiple, LB_SETCURSEL, 1, 0, LB_ERR},
        {"SETSEL of every item", multiple, LB_SETSEL, TRUE, -1, LB_OKAY},
        {"SETSEL off for one", multiple, LB_SETSEL, FALSE, 2, LB_OKAY},
        {"SELITEMRANGE off", multiple, LB_SELITEMRANGE, FALSE, MAKELPARAM(3, 4), LB_OKAY},
        {"SELITEMRANGE past the items", multiple, LB_SELITEMRANGE, FALSE, MAKELPARAM(5, 9), LB_OKAY},
        {"SELITEMRANGE past the items, backwards", multiple, LB_SELITEMRANGE, TRUE, MAKELPARAM(9, 7), LB_OKAY},
        {"SETSEL out of range", multiple, LB_SETSEL, TRUE, 5, LB_ERR},
        {"GETSEL out of range", multiple, LB_GETSEL, 5, 0, LB_ERR},
        {"GETSELCOUNT", multiple, LB_GETSELCOUNT, 0, 0, 2},
        {"GETSEL of a selected item", multiple, LB_GETSEL, 1, 0, 1},
        {"GETSEL of another", multiple, LB_GETSEL, 2, 0, 0},
        {"GETSELITEMS with room for one", multiple, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(buffer), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SendMessage(c.list, c.message, c.wParam, c.lParam), c.result) << c.name;
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(SelectedItems(multiple), (std::vector<int>{0, 1}));
    EXPECT_EQ(CurSel(single), LB_ERR);
}

TEST_F(ListBox, DialogCodeFontAndTabStops) {
    HWND list = MakeList(LBS_USETABSTOPS);
    EXPECT_EQ(SendMessage(list, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
    const int stops[] = {40, 80};
    EXPECT_EQ(SendMessage(list, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops)), TRUE);
    EXPECT_EQ(SendMessage(MakeList(0), LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops)), FALSE);
    const HFONT font = HFONT::FromValue(77);
    SendMessage(list, WM_SETFONT, font.value(), TRUE);
    EXPECT_EQ(SendMessage(list, WM_GETFONT, 0, 0), font.value());
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), kRow);
    EXPECT_EQ(SendMessage(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(300, 0)), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(26, 0)), LB_OKAY);
    AddNumbered(list, 5);
    EXPECT_EQ(ItemRect(list, 1), (RECT{0, 26, 100, 52}));
}

TEST_F(ListBox, ItemFromPointFindsTheItemOrTheNearest) {
    HWND list = MakeList(0);
    AddNumbered(list, 6);
    SendMessage(list, LB_SETTOPINDEX, 1, 0);
    const std::pair<POINT, LRESULT> cases[] = {
        {{5, 0}, MAKELONG(1, 0)},
        {{5, kRow * 2 + 3}, MAKELONG(3, 0)},
        {{5, -4}, MAKELONG(1, 1)},
        {{150, kRow + 1}, MAKELONG(2, 1)},
        {{5, kRow * 4 + 2}, MAKELONG(4, 1)},
    };
    for (const auto& [p, expected] : cases)
        EXPECT_EQ(SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y))), expected)
            << p.x << "," << p.y;
}

}  // namespace
