// The combo box: drop-down lists opened and picked from by real clicks and keys, the order of the
// notifications and what the parent sees when each arrives, cancelling, program messages that
// notify nothing, the edit of a drop-down combo, owner-drawn combos with strings, simple combos.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pump.h"
#include "win/controls.h"
#include "win/list_controls.h"
#include "win/owner_draw.h"
#include "win/windows.h"

namespace {

constexpr WORD kComboId = 301;
constexpr int kFieldHeight = (13 + 2) + 6;  // the default font's item with its margin, and the field's border
constexpr UINT kF4 = 0x73;

// A notification from a combo and what its parent saw of the combo when it came.
struct Seen {
    WORD code = 0;
    LRESULT selection = CB_ERR;
    std::string text;
    bool dropped = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{code " << s.code << ", selection " << s.selection << ", \"" << s.text << "\", "
               << (s.dropped ? "dropped" : "closed") << "}";
}

std::string TextOf(HWND hwnd) {
    std::string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

struct Parent {
    std::vector<Seen> seen;
    std::vector<WPARAM> ids;
    std::vector<HWND> senders;
    std::vector<MEASUREITEMSTRUCT> measures;
    std::vector<DELETEITEMSTRUCT> deletes;
    UINT fieldHeight = 0;  // WM_MEASUREITEM answers, 0: left alone
    UINT itemHeight = 0;
};

Parent& TheParent() {
    static Parent parent;
    return parent;
}

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Parent& p = TheParent();
    switch (message) {
        case WM_COMMAND: {
            const HWND combo = HandleFromWord<HWND>(LOWORD(lParam));
            p.ids.push_back(wParam);
            p.senders.push_back(combo);
            p.seen.push_back(Seen{HIWORD(lParam), SendMessage(combo, CB_GETCURSEL, 0, 0), TextOf(combo),
                                  SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0});
            return 0;
        }
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            p.measures.push_back(*m);
            const UINT answer = m->itemID == static_cast<UINT>(-1) ? p.fieldHeight : p.itemHeight;
            if (answer) m->itemHeight = answer;
            return TRUE;
        }
        case WM_DELETEITEM: p.deletes.push_back(*reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)); return TRUE;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::vector<WORD> Codes() {
    std::vector<WORD> codes;
    for (const Seen& s : TheParent().seen) codes.push_back(s.code);
    return codes;
}

LRESULT Add(HWND combo, const char* text) { return SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
LRESULT CurSel(HWND combo) { return SendMessage(combo, CB_GETCURSEL, 0, 0); }
bool Dropped(HWND combo) { return SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }

class ComboBox : public testing::Test {
protected:
    void SetUp() override {
        TheParent() = Parent{};
        WNDCLASS wc;
        wc.lpszClassName = "ComboParent";
        wc.lpfnWndProc = ParentProc;
        ASSERT_NE(RegisterClass(&wc), 0);
        parent_ = CreateWindow("ComboParent", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL, NULL, nullptr);
        ASSERT_TRUE(parent_);
    }

    // A combo 150 wide whose dropped list gets the rest of the 100 pixels given.
    HWND MakeCombo(DWORD style, const char* text = "") {
        HWND combo = CreateWindow("combobox", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 20, 20, 150, 100, parent_,
                                  ChildId(kComboId), NULL, nullptr);
        EXPECT_TRUE(combo);
        return combo;
    }

    HWND MakeFilledCombo(DWORD style) {
        HWND combo = MakeCombo(style);
        for (const char* text : {"Equipment", "Venue", "Other"}) Add(combo, text);
        return combo;
    }

    // The combo's pop-up list: the only one in these tests.
    static HWND ListOf(HWND) { return FindWindow("ComboLBox", nullptr); }

    static void ClickAt(POINT screen) {
        layer::input::Click(screen);
        testsupport::PumpMessages();
        layer::AdvanceClock(1000);  // the next click is a click of its own, not a double click
    }

    static void ClickCombo(HWND combo) { ClickAt(layer::input::CentreOf(combo)); }

    // A click on the drop-down button at the right end of the field.
    static void ClickButton(HWND combo) {
        RECT r{};
        GetWindowRect(combo, &r);
        ClickAt(POINT{r.right - 5, (r.top + r.bottom) / 2});
    }

    static void ClickItem(HWND list, int index) {
        RECT item{};
        ASSERT_EQ(SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)), TRUE);
        ClickAt(layer::input::ClientPointOnScreen(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2}));
    }

    static void Press(UINT key, UINT held = 0) {
        if (held) layer::input::KeyDown(held);
        layer::input::PressKey(key);
        if (held) layer::input::KeyUp(held);
        testsupport::PumpMessages();
    }

    HWND parent_;
};

TEST_F(ComboBox, DropDownListOpensBelowTheFieldAndAPickNotifiesInOrder) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    ClickCombo(combo);
    ASSERT_TRUE(Dropped(combo));
    HWND list = ListOf(combo);
    ASSERT_TRUE(list);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(GetWindow(list, GW_OWNER), parent_);
    EXPECT_TRUE(GetWindowLongPtr(list, GWL_STYLE) & WS_POPUP);
    EXPECT_FALSE(GetWindow(list, GW_CHILD));
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
    RECT field{};
    RECT dropped{};
    GetWindowRect(combo, &field);
    GetWindowRect(list, &dropped);
    EXPECT_EQ(field.bottom - field.top, kFieldHeight);
    EXPECT_EQ(dropped.left, field.left);
    EXPECT_EQ(dropped.top, field.bottom);
    EXPECT_EQ(dropped.right, field.right);
    EXPECT_EQ(dropped.bottom - dropped.top, 5 * 13 + 2) << "the rest of the height, in whole rows, with its border";
    EXPECT_EQ(TheParent().seen, (std::vector<Seen>{{CBN_SETFOCUS, CB_ERR, "", false}, {CBN_DROPDOWN, CB_ERR, "", false}}));

    TheParent().seen.clear();
    ClickItem(list, 1);
    const std::vector<Seen> expected = {
        {CBN_SELENDOK, 1, "Venue", false}, {CBN_CLOSEUP, 1, "Venue", false}, {CBN_SELCHANGE, 1, "Venue", false}};
    EXPECT_EQ(TheParent().seen, expected);
    for (std::size_t i = 0; i < TheParent().ids.size(); ++i) {
        EXPECT_EQ(TheParent().ids[i], kComboId);
        EXPECT_EQ(TheParent().senders[i], combo);
    }
    EXPECT_FALSE(Dropped(combo));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(TextOf(combo), "Venue");
}

TEST_F(ComboBox, PickingTheShownItemChangesNothing) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    SendMessage(combo, CB_SETCURSEL, 2, 0);
    ClickCombo(combo);
    TheParent().seen.clear();
    ClickItem(ListOf(combo), 2);
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(CurSel(combo), 2);
}

TEST_F(ComboBox, APressOffTheDroppedListCancels) {
    struct Case {
        const char* name;
        POINT (*where)(HWND combo);
    };
    const Case cases[] = {
        {"elsewhere on the parent", [](HWND) { return POINT{400, 300}; }},
        {"on the combo's own field", [](HWND combo) { return layer::input::CentreOf(combo); }},
        {"on another window's area of the screen", [](HWND) { return POINT{900, 700}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
        SendMessage(combo, CB_SETCURSEL, 2, 0);
        ClickCombo(combo);
        ASSERT_TRUE(Dropped(combo));
        TheParent().seen.clear();
        ClickAt(c.where(combo));
        EXPECT_EQ(TheParent().seen, (std::vector<Seen>{{CBN_SELENDCANCEL, 2, "Other", false}, {CBN_CLOSEUP, 2, "Other", false}}));
        EXPECT_FALSE(Dropped(combo));
        EXPECT_FALSE(IsWindowVisible(ListOf(combo)));
        EXPECT_FALSE(GetCapture());
        DestroyWindow(combo);
    }
}

TEST_F(ComboBox, AClickOnTheListBelowItsItemsKeepsItOpen) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST);
    Add(combo, "only");
    ClickCombo(combo);
    HWND list = ListOf(combo);
    RECT client{};
    GetClientRect(list, &client);
    TheParent().seen.clear();
    ClickAt(layer::input::ClientPointOnScreen(list, POINT{10, client.bottom - 3}));
    EXPECT_TRUE(Dropped(combo));
    EXPECT_TRUE(TheParent().seen.empty());
    EXPECT_EQ(GetCapture(), list);
    Press(VK_ESCAPE);
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(CurSel(combo), CB_ERR);
}

TEST_F(ComboBox, ProgramMessagesChangeTheSelectionAndTextWithoutNotifying) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    struct Step {
        const char* name;
        UINT message;
        WPARAM wParam;
        const char* text;  // lParam
        LRESULT result;
        LRESULT selection;
        const char* shown;
    };
    const Step steps[] = {
        {"set the selection", CB_SETCURSEL, 1, nullptr, 1, 1, "Venue"},
        {"select by prefix", CB_SELECTSTRING, static_cast<WPARAM>(-1), "oth", 2, 2, "Other"},
        {"select nothing", CB_SETCURSEL, static_cast<WPARAM>(-1), nullptr, CB_ERR, CB_ERR, ""},
        {"text that names an item selects it", WM_SETTEXT, 0, "equipment", TRUE, 0, "Equipment"},
        {"text that names none fails", WM_SETTEXT, 0, "nothing", CB_ERR, 0, "Equipment"},
        {"a prefix that matches none", CB_SELECTSTRING, static_cast<WPARAM>(-1), "x", CB_ERR, 0, "Equipment"},
        {"deleting the selected item", CB_DELETESTRING, 0, nullptr, 2, CB_ERR, ""},
        {"set again", CB_SETCURSEL, 0, nullptr, 0, 0, "Venue"},
        {"inserting before it moves it", CB_INSERTSTRING, 0, "First", 0, 1, "Venue"},
        {"emptying", CB_RESETCONTENT, 0, nullptr, CB_OKAY, CB_ERR, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(SendMessage(combo, step.message, step.wParam, reinterpret_cast<LPARAM>(step.text)), step.result);
        EXPECT_EQ(CurSel(combo), step.selection);
        EXPECT_EQ(TextOf(combo), step.shown);
    }
    EXPECT_TRUE(TheParent().seen.empty());
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBox, KeysMoveTheSelectionAndOpenAndCloseTheList) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    SetFocus(combo);
    TheParent().seen.clear();
    struct Step {
        const char* name;
        UINT key;
        UINT held;
        std::vector<Seen> seen;
    };
    const Step steps[] = {
        {"down selects the first item", VK_DOWN, 0, {{CBN_SELCHANGE, 0, "Equipment", false}}},
        {"down", VK_DOWN, 0, {{CBN_SELCHANGE, 1, "Venue", false}}},
        {"up", VK_UP, 0, {{CBN_SELCHANGE, 0, "Equipment", false}}},
        {"up at the top changes nothing", VK_UP, 0, {}},
        {"end", VK_END, 0, {{CBN_SELCHANGE, 2, "Other", false}}},
        {"home", VK_HOME, 0, {{CBN_SELCHANGE, 0, "Equipment", false}}},
        {"a letter", 'V', 0, {{CBN_SELCHANGE, 1, "Venue", false}}},
        {"F4 opens", kF4, 0, {{CBN_DROPDOWN, 1, "Venue", false}}},
        {"down in the open list", VK_DOWN, 0, {{CBN_SELCHANGE, 2, "Other", true}}},
        {"enter closes", VK_RETURN, 0, {{CBN_SELENDOK, 2, "Other", false}, {CBN_CLOSEUP, 2, "Other", false}}},
        {"alt+down opens", VK_DOWN, VK_MENU, {{CBN_DROPDOWN, 2, "Other", false}}},
        {"escape cancels", VK_ESCAPE, 0, {{CBN_SELENDCANCEL, 2, "Other", false}, {CBN_CLOSEUP, 2, "Other", false}}},
        {"F4 opens again", kF4, 0, {{CBN_DROPDOWN, 2, "Other", false}}},
        {"alt+up closes", VK_UP, VK_MENU, {{CBN_SELENDOK, 2, "Other", false}, {CBN_CLOSEUP, 2, "Other", false}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        TheParent().seen.clear();
        Press(step.key, step.held);
        EXPECT_EQ(TheParent().seen, step.seen);
    }
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(GetFocus(), combo);
}

TEST_F(ComboBox, LosingTheFocusClosesTheDroppedList) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    SetFocus(combo);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(Dropped(combo));
    TheParent().seen.clear();
    SetFocus(parent_);
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
    EXPECT_FALSE(GetCapture());
}

TEST_F(ComboBox, ADisabledComboDoesNotOpen) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    EnableWindow(combo, FALSE);
    ClickCombo(combo);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_TRUE(TheParent().seen.empty());
}

TEST_F(ComboBox, DropDownComboKeepsItsTextInAnEditChild) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWN);
    HWND edit = GetDlgItem(combo, kComboEditId);
    ASSERT_TRUE(edit);
    char className[16] = {};
    GetClassName(edit, className, sizeof className);
    EXPECT_STREQ(className, "edit");

    // A click on the edit part only gives the edit the focus; the button opens the list.
    RECT r{};
    GetWindowRect(combo, &r);
    ClickAt(POINT{r.left + 10, (r.top + r.bottom) / 2});
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(GetFocus(), edit);
    ClickButton(combo);
    ASSERT_TRUE(Dropped(combo));
    ClickItem(ListOf(combo), 2);
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(TextOf(edit), "Other");
    EXPECT_EQ(TextOf(combo), "Other");
    EXPECT_EQ(GetFocus(), edit);

    // Typing replaces the selected text and tells the parent of each change.
    TheParent().seen.clear();
    layer::input::Type("ab");
    testsupport::PumpMessages();
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE}));
    EXPECT_EQ(TextOf(combo), "ab");

    // The program's changes of the text do not.
    TheParent().seen.clear();
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    EXPECT_EQ(TextOf(combo), "Equipment");
    SetWindowText(combo, "free text");
    EXPECT_EQ(TextOf(edit), "free text");
    EXPECT_TRUE(TheParent().seen.empty());

    // Up and down in the edit move the selection; the limit holds for typing.
    Press(VK_DOWN);
    EXPECT_EQ(TheParent().seen, (std::vector<Seen>{{CBN_SELCHANGE, 1, "free text", false}}))
        << "the edit shows the new item only after telling";
    EXPECT_EQ(TextOf(combo), "Venue");
    EXPECT_EQ(SendMessage(combo, CB_LIMITTEXT, 3, 0), TRUE);
    SetWindowText(combo, "");
    layer::input::Type("abcdef");
    testsupport::PumpMessages();
    EXPECT_EQ(TextOf(combo), "abc");
    DWORD end = 99;
    SendMessage(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 2));
    EXPECT_EQ(SendMessage(combo, CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&end)), MAKELONG(1, 2));
    EXPECT_EQ(end, 2u);
}

TEST_F(ComboBox, AnEditComboShowsTheOldTextWhenAKeyChangesTheSelection) {
    struct Step {
        const char* name;
        UINT key;
        bool dropDownOnly;
        std::vector<Seen> seen;
        const char* shownAfter;
    };
    const Step steps[] = {
        {"down from no selection", VK_DOWN, false, {{CBN_SELCHANGE, 0, "", false}}, "Equipment"},
        {"down", VK_DOWN, false, {{CBN_SELCHANGE, 1, "Equipment", false}}, "Venue"},
        {"up", VK_UP, false, {{CBN_SELCHANGE, 0, "Venue", false}}, "Equipment"},
        {"page down", VK_NEXT, false, {{CBN_SELCHANGE, 2, "Equipment", false}}, "Other"},
        {"F4 opens", kF4, true, {{CBN_DROPDOWN, 2, "Other", false}}, "Other"},
        {"up in the open list", VK_UP, true, {{CBN_SELCHANGE, 1, "Other", true}}, "Venue"},
    };
    for (DWORD style : {CBS_DROPDOWN, CBS_SIMPLE}) {
        SCOPED_TRACE(style == CBS_DROPDOWN ? "drop-down" : "simple");
        HWND combo = MakeFilledCombo(style);
        SetFocus(combo);
        for (const Step& step : steps) {
            if (step.dropDownOnly && style == CBS_SIMPLE) continue;
            SCOPED_TRACE(step.name);
            TheParent().seen.clear();
            Press(step.key);
            EXPECT_EQ(TheParent().seen, step.seen);
            EXPECT_EQ(TextOf(combo), step.shownAfter);
        }
        DestroyWindow(combo);
    }
    // A click in a simple combo's list shows the pick before telling.
    HWND simple = MakeFilledCombo(CBS_SIMPLE);
    TheParent().seen.clear();
    ClickItem(GetDlgItem(simple, 1000), 2);
    EXPECT_EQ(TheParent().seen.back(), (Seen{CBN_SELCHANGE, 2, "Other", false}));
}

TEST_F(ComboBox, AnEditComboTypesTheCharactersSentToIt) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWN);
    for (char c : std::string("Ven")) SendMessage(combo, WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(TextOf(combo), "Ven");
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE,
                                          CBN_EDITUPDATE, CBN_EDITCHANGE}));
    EXPECT_EQ(CurSel(combo), CB_ERR) << "the list is not searched";
    HWND list = MakeFilledCombo(CBS_DROPDOWNLIST);
    SendMessage(list, WM_CHAR, 'V', 0);
    EXPECT_EQ(CurSel(list), 1) << "a drop-down list still selects by letter";
}

TEST_F(ComboBox, AnEditComboClearsItsSelectionWhenTheFocusLeaves) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWN);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    DWORD end = 0;
    EXPECT_EQ(SendMessage(combo, CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&end)), MAKELONG(0, 5))
        << "the focus selects the whole text";
    SetFocus(parent_);
    const auto selection = static_cast<DWORD>(SendMessage(combo, CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&end)));
    EXPECT_EQ(LOWORD(selection), HIWORD(selection)) << "nothing is selected";
    EXPECT_EQ(TextOf(combo), "Venue");
    SetFocus(combo);
    EXPECT_EQ(SendMessage(combo, CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&end)), MAKELONG(0, 5));
}

TEST_F(ComboBox, SettingTheFieldsItemHeightMakesTheFieldSixPixelsHigher) {
    struct Case {
        DWORD style;
        WORD height;
        LRESULT answer;
        int field;
    };
    const Case cases[] = {
        {CBS_DROPDOWNLIST, 20, CB_OKAY, 26},
        {CBS_DROPDOWN, 14, CB_OKAY, 20},
        {CBS_DROPDOWN, 0, CB_ERR, kFieldHeight},
        {CBS_DROPDOWNLIST, 256, CB_ERR, kFieldHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.height));
        HWND combo = MakeFilledCombo(c.style);
        EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 15) << "the font height and 2";
        EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), MAKELPARAM(c.height, 0)), c.answer);
        RECT r{};
        GetWindowRect(combo, &r);
        EXPECT_EQ(r.bottom - r.top, c.field);
        if (HWND edit = GetDlgItem(combo, kComboEditId)) {
            GetWindowRect(edit, &r);
            EXPECT_EQ(r.bottom - r.top, c.field) << "the edit fills the field";
        }
        EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), 13) << "the list's items keep theirs";
        DestroyWindow(combo);
    }
}

TEST_F(ComboBox, FocusLeavingTheEditIsTheCombosLoss) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWN);
    SetFocus(combo);
    EXPECT_EQ(GetFocus(), GetDlgItem(combo, kComboEditId));
    SetFocus(parent_);
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_SETFOCUS, CBN_KILLFOCUS}));
}

TEST_F(ComboBox, OwnerDrawnComboMeasuresTheFieldThenTheItemsAndKeepsStrings) {
    struct Case {
        const char* name;
        UINT fieldAnswer;
        UINT itemAnswer;
        int field;
        int item;
    };
    const Case cases[] = {
        {"the owner sets both heights", 18, 16, 18, 16},
        {"nobody answers: the field's item is the font height and its margin, the list's the font height", 0, 0, 15, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheParent().measures.clear();
        TheParent().fieldHeight = c.fieldAnswer;
        TheParent().itemHeight = c.itemAnswer;
        HWND combo = MakeCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT);
        for (const char* text : {"Venue", "equipment", "Other"}) Add(combo, text);
        ASSERT_EQ(TheParent().measures.size(), 2u);
        for (const MEASUREITEMSTRUCT& m : TheParent().measures) {
            EXPECT_EQ(m.CtlType, ODT_COMBOBOX);
            EXPECT_EQ(m.CtlID, kComboId);
        }
        EXPECT_EQ(TheParent().measures[0].itemID, static_cast<UINT>(-1)) << "the selection field first";
        EXPECT_EQ(TheParent().measures[1].itemID, 0u);
        EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), c.field);
        EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), c.item);
        RECT r{};
        GetWindowRect(combo, &r);
        EXPECT_EQ(r.bottom - r.top, c.field + 6);

        char text[32] = {};
        EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 5);
        EXPECT_STREQ(text, "Other");
        EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 0, 0), 9);
        EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("VENUE")), 2);
        SendMessage(combo, CB_SETCURSEL, 0, 0);
        EXPECT_EQ(TextOf(combo), "equipment");

        TheParent().deletes.clear();
        SendMessage(combo, CB_DELETESTRING, 1, 0);
        ASSERT_EQ(TheParent().deletes.size(), 1u);
        EXPECT_EQ(TheParent().deletes[0].CtlType, ODT_COMBOBOX);
        EXPECT_EQ(TheParent().deletes[0].hwndItem, combo);
        EXPECT_EQ(TheParent().deletes[0].itemID, 1u);
        DestroyWindow(combo);
    }
}

TEST_F(ComboBox, OwnerDrawnComboWithoutStringsKeepsItemData) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    int first = 0;
    int second = 0;
    Add(combo, reinterpret_cast<const char*>(&first));
    Add(combo, reinterpret_cast<const char*>(&second));
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 1, 0), reinterpret_cast<LRESULT>(&second));
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(TextOf(combo), "") << "no text to show";
    EXPECT_EQ(SendMessage(combo, CB_SETITEMDATA, 0, 42), TRUE) << "the list's answer";
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 0, 0), 42);
}

TEST_F(ComboBox, FindStringExactIgnoresCaseInASortedCombo) {
    HWND combo = MakeCombo(CBS_DROPDOWNLIST | CBS_SORT);
    for (const char* text : {"Venue", "equipment", "Other", "EQUIPMENT"}) Add(combo, text);
    struct Case {
        UINT message;
        WPARAM start;
        const char* text;
        LRESULT found;
    };
    const Case cases[] = {
        {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "Equipment", 0},
        {CB_FINDSTRINGEXACT, 0, "Equipment", 1},
        {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "other", 2},
        {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "Oth", CB_ERR},
        {CB_FINDSTRING, static_cast<WPARAM>(-1), "Oth", 2},
        {CB_FINDSTRING, 2, "v", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(combo, c.message, c.start, reinterpret_cast<LPARAM>(c.text)), c.found) << c.text;
    char text[32] = {};
    SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "equipment") << "equal texts keep the order they came in";
}

TEST_F(ComboBox, SimpleComboShowsItsListUnderTheField) {
    HWND combo = MakeFilledCombo(CBS_SIMPLE);
    HWND list = GetDlgItem(combo, 1000);
    ASSERT_TRUE(list);
    char className[16] = {};
    GetClassName(list, className, sizeof className);
    EXPECT_STREQ(className, "ComboLBox");
    EXPECT_TRUE(IsWindowVisible(list));
    RECT comboRect{};
    RECT listRect{};
    GetWindowRect(combo, &comboRect);
    GetWindowRect(list, &listRect);
    EXPECT_EQ(comboRect.bottom - comboRect.top, 100);
    EXPECT_EQ(listRect.top, comboRect.top + kFieldHeight);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);

    ClickItem(list, 1);
    EXPECT_EQ(Codes(), (std::vector<WORD>{CBN_SETFOCUS, CBN_SELCHANGE}));
    EXPECT_EQ(TextOf(combo), "Venue");
    EXPECT_EQ(GetFocus(), GetDlgItem(combo, kComboEditId));
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_FALSE(Dropped(combo));
}

TEST_F(ComboBox, TheDroppedListGoesWithItsCombo) {
    HWND combo = MakeFilledCombo(CBS_DROPDOWNLIST);
    ClickCombo(combo);
    HWND list = ListOf(combo);
    ASSERT_TRUE(list);
    DestroyWindow(combo);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_FALSE(GetCapture());

    HWND second = MakeFilledCombo(CBS_DROPDOWNLIST);
    HWND secondList = ListOf(second);
    DestroyWindow(parent_);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_FALSE(IsWindow(secondList));
}

}  // namespace
