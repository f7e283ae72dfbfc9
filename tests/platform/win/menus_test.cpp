// Menus: building from the tables and reading back, states by command and by position, editing,
// destroying, the menu bar of a window and the system menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_support.h"

namespace {

using namespace menu_test;

// The items of a menu on one line: "-" for a separator, "[x]" for checked, "(g)" greyed,
// "(d)" disabled, "{n}" a pop-up of n items, then the text and "=id" for commands.
std::string Items(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (!out.empty()) out += " | ";
        if ((state & MF_SEPARATOR) && !(state & MF_POPUP)) {
            out += "-";
            continue;
        }
        if (state & MF_CHECKED) out += "[x]";
        if (state & MF_GRAYED) out += "(g)";
        if (state & MF_DISABLED) out += "(d)";
        if (state & MF_POPUP) out += "{" + std::to_string(HIBYTE(static_cast<WORD>(state))) + "}";
        char text[64] = {};
        GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        out += text;
        if (!(state & MF_POPUP)) out += "=" + std::to_string(GetMenuItemID(menu, i));
    }
    return out;
}

class Menus : public MenuFrameTest {};

TEST_F(Menus, LoadMenuBuildsBarAndPopupsAsTheTablesSayWithTextsKeptVerbatim) {
    EXPECT_EQ(Items(bar), "{8}&File | {6}&Workgroup | {3}&Member | {3}&Help");
    EXPECT_EQ(Items(Popup(0)),
              "&New...=57600 | &Open...=57601 | - | &Change Password...=40029 | &Rebuild Files=40030 | "
              "&Purge Appointments...=40026 | - | E&xit\tAlt+F4=40007");
    EXPECT_EQ(Items(Popup(1)),
              "&Add...\tCtrl+W=40031 | &Edit...=40032 | &Delete=40033 | - | A&ssign\tShift+<=40027 | "
              "&Unassign\tShift+>=40028");
    EXPECT_EQ(Items(Popup(2)), "{2}&Add | &Edit...\tEnter=40020 | &Delete\tDel=40034");
    EXPECT_EQ(Items(GetSubMenu(Popup(2), 0)), "&User...\tCtrl+U=40018 | &Resource...\tCtrl+R=40019");
    EXPECT_EQ(Items(Popup(3)), "&Contents...\tF1=40022 | - | (g)&About Workgroup Administration...=40024");
    EXPECT_EQ(GetMenu(g_frame), bar);
}

TEST_F(Menus, QueriesByCommandSearchPopupsAndAnswerMissingItemsAsTheSystemDoes) {
    struct Case {
        const char* what;
        UINT item;
        UINT flags;
        UINT state;        // GetMenuState
        const char* text;  // GetMenuString
    };
    const Case cases[] = {
        {"command two pop-ups deep", kAddUser, MF_BYCOMMAND, MF_ENABLED, "&User...\tCtrl+U"},
        {"greyed command", kAbout, MF_BYCOMMAND, MF_GRAYED, "&About Workgroup Administration..."},
        {"bar pop-up by position", 2, MF_BYPOSITION, (3u << 8) | MF_POPUP, "&Member"},
        {"no such command", 12345, MF_BYCOMMAND, static_cast<UINT>(-1), ""},
        {"position past the end", 4, MF_BYPOSITION, static_cast<UINT>(-1), ""},
        {"pop-up handles are not commands", Popup(1).value(), MF_BYCOMMAND, static_cast<UINT>(-1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetMenuState(bar, c.item, c.flags), c.state);
        char text[64] = "unchanged";
        int length = GetMenuString(bar, c.item, text, sizeof text, c.flags);
        EXPECT_EQ(length, static_cast<int>(std::string(c.text).size()));
        if (length > 0) {
            EXPECT_STREQ(text, c.text);
        }
    }
    EXPECT_EQ(GetMenuState(Popup(0), 2, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(Popup(0), 2), 0u);
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuItemID(bar, -1), static_cast<UINT>(-1));
    EXPECT_FALSE(GetSubMenu(Popup(0), 0));

    char small[5];
    EXPECT_EQ(GetMenuString(bar, kAddUser, small, sizeof small, MF_BYCOMMAND), 4);
    EXPECT_STREQ(small, "&Use");
    EXPECT_EQ(GetMenuString(bar, kAddUser, nullptr, 0, MF_BYCOMMAND), 15);

    EXPECT_FALSE(LoadMenu(Instance(), MAKEINTRESOURCE(99)));
    EXPECT_FALSE(LoadMenu(NULL, MAKEINTRESOURCE(kMenuId)));
}

TEST_F(Menus, EnableAndCheckByCommandAndByPositionReturnThePreviousState) {
    HMENU member = Popup(2);
    struct Step {
        const char* what;
        std::function<BOOL()> call;
        BOOL previous;
        HMENU menu;       // where the item is read back
        UINT item;
        UINT flags;
        UINT stateAfter;  // GetMenuState afterwards
    };
    const std::vector<Step> steps = {
        {"grey a command inside a nested pop-up", [&] { return EnableMenuItem(bar, kAddUser, MF_GRAYED); },
         MF_ENABLED, bar, kAddUser, MF_BYCOMMAND, MF_GRAYED},
        {"enable it again", [&] { return EnableMenuItem(bar, kAddUser, MF_ENABLED); }, MF_GRAYED, bar, kAddUser,
         MF_BYCOMMAND, MF_ENABLED},
        {"enable an item greyed by the tables", [&] { return EnableMenuItem(bar, kAbout, MF_ENABLED); }, MF_GRAYED,
         bar, kAbout, MF_BYCOMMAND, MF_ENABLED},
        {"disable and grey", [&] { return EnableMenuItem(bar, kAddWorkgroup, MF_DISABLED | MF_GRAYED); },
         MF_ENABLED, bar, kAddWorkgroup, MF_BYCOMMAND, MF_DISABLED | MF_GRAYED},
        {"check by command", [&] { return CheckMenuItem(bar, kEditMember, MF_CHECKED); }, MF_UNCHECKED, member,
         1, MF_BYPOSITION, MF_CHECKED},
        {"greying keeps the check", [&] { return EnableMenuItem(member, 1, MF_BYPOSITION | MF_GRAYED); },
         MF_ENABLED, bar, kEditMember, MF_BYCOMMAND, MF_CHECKED | MF_GRAYED},
        {"uncheck by position", [&] { return CheckMenuItem(member, 1, MF_BYPOSITION | MF_UNCHECKED); }, MF_CHECKED,
         bar, kEditMember, MF_BYCOMMAND, MF_GRAYED},
        {"grey a bar pop-up by position", [&] { return EnableMenuItem(bar, 1, MF_BYPOSITION | MF_GRAYED); },
         MF_ENABLED, bar, 1, MF_BYPOSITION, (6u << 8) | MF_POPUP | MF_GRAYED},
        {"a pop-up's commands keep their own state", [&] { return EnableMenuItem(bar, kEditWorkgroup, MF_ENABLED); },
         MF_ENABLED, bar, kEditWorkgroup, MF_BYCOMMAND, MF_ENABLED},
        {"highlight a bar item", [&] { return HiliteMenuItem(g_frame, bar, 3, MF_BYPOSITION | MF_HILITE); }, TRUE,
         bar, 3, MF_BYPOSITION, (3u << 8) | MF_POPUP | MF_HILITE},
        {"no such command", [&] { return EnableMenuItem(bar, 12345, MF_GRAYED); }, -1, bar, 12345, MF_BYCOMMAND,
         static_cast<UINT>(-1)},
        {"no such position", [&] { return CheckMenuItem(bar, 9, MF_BYPOSITION | MF_CHECKED); }, -1, bar, 9,
         MF_BYPOSITION, static_cast<UINT>(-1)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.call(), s.previous);
        EXPECT_EQ(GetMenuState(s.menu, s.item, s.flags), s.stateAfter);
    }
    EXPECT_EQ(EnableMenuItem(HMENU::FromValue(0xFFF0), kAddUser, MF_GRAYED), -1);
}

TEST(MenuEditing, AppendInsertModifyDeleteAndRemoveItems) {
    HMENU bar = CreateMenu();
    HMENU numbers = CreatePopupMenu();
    ASSERT_TRUE(bar && numbers);
    EXPECT_NE(bar, numbers);
    ASSERT_TRUE(AppendMenu(numbers, MF_STRING, 110, "&One"));
    ASSERT_TRUE(AppendMenu(numbers, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(numbers, MF_STRING | MF_CHECKED, 130, "&Three"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, numbers, "&Numbers"));
    ASSERT_TRUE(AppendMenu(bar, MF_STRING | MF_HELP, 190, "&Help"));
    EXPECT_EQ(GetMenuState(bar, 190, MF_BYCOMMAND), MF_HELP);

    struct Step {
        const char* what;
        std::function<BOOL()> call;
        BOOL result;
        std::string numbersAfter;
    };
    const std::vector<Step> steps = {
        {"insert by command goes before it, inside its pop-up",
         [&] { return InsertMenu(bar, 130, MF_BYCOMMAND | MF_STRING, 120, "&Two"); }, TRUE,
         "&One=110 | - | &Two=120 | [x]&Three=130"},
        {"insert by position", [&] { return InsertMenu(numbers, 0, MF_BYPOSITION | MF_GRAYED, 100, "&Zero"); }, TRUE,
         "(g)&Zero=100 | &One=110 | - | &Two=120 | [x]&Three=130"},
        {"insert at -1 appends",
         [&] { return InsertMenu(numbers, static_cast<UINT>(-1), MF_BYPOSITION, 140, "&Four"); }, TRUE,
         "(g)&Zero=100 | &One=110 | - | &Two=120 | [x]&Three=130 | &Four=140"},
        {"modify changes id, text and state",
         [&] { return ModifyMenu(bar, 120, MF_BYCOMMAND | MF_DISABLED, 121, "T&wo\tCtrl+2"); }, TRUE,
         "(g)&Zero=100 | &One=110 | - | (d)T&wo\tCtrl+2=121 | [x]&Three=130 | &Four=140"},
        {"delete by command", [&] { return DeleteMenu(bar, 110, MF_BYCOMMAND); }, TRUE,
         "(g)&Zero=100 | - | (d)T&wo\tCtrl+2=121 | [x]&Three=130 | &Four=140"},
        {"remove by position counts the separator", [&] { return RemoveMenu(numbers, 2, MF_BYPOSITION); }, TRUE,
         "(g)&Zero=100 | - | [x]&Three=130 | &Four=140"},
        {"insert before a missing command fails", [&] { return InsertMenu(bar, 999, MF_BYCOMMAND, 1, "x"); }, FALSE,
         "(g)&Zero=100 | - | [x]&Three=130 | &Four=140"},
        {"modify a missing item fails", [&] { return ModifyMenu(numbers, 7, MF_BYPOSITION, 1, "x"); }, FALSE,
         "(g)&Zero=100 | - | [x]&Three=130 | &Four=140"},
        {"delete a missing item fails", [&] { return DeleteMenu(numbers, 999, MF_BYCOMMAND); }, FALSE,
         "(g)&Zero=100 | - | [x]&Three=130 | &Four=140"},
        {"a pop-up that is not a menu is refused",
         [&] { return AppendMenu(numbers, MF_POPUP, HMENU::FromValue(0xFFF0), "&Bad"); }, FALSE,
         "(g)&Zero=100 | - | [x]&Three=130 | &Four=140"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.call(), s.result);
        EXPECT_EQ(Items(numbers), s.numbersAfter);
    }
    EXPECT_EQ(Items(bar), "{4}&Numbers | &Help=190");
}

TEST(MenuEditing, DeleteAndModifyDestroyTheHeldPopupWhileRemoveLeavesIt) {
    HMENU bar = CreateMenu();
    HMENU kept = CreatePopupMenu();
    HMENU deleted = CreatePopupMenu();
    HMENU replaced = CreatePopupMenu();
    AppendMenu(bar, MF_POPUP, kept, "&Kept");
    AppendMenu(bar, MF_POPUP, deleted, "&Deleted");
    AppendMenu(bar, MF_POPUP, replaced, "&Replaced");

    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(kept));
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(deleted));
    EXPECT_TRUE(ModifyMenu(bar, 0, MF_BYPOSITION | MF_POPUP, replaced, "&Same pop-up"));
    EXPECT_TRUE(IsMenu(replaced));
    EXPECT_TRUE(ModifyMenu(bar, 0, MF_BYPOSITION | MF_STRING, 300, "&Command"));
    EXPECT_FALSE(IsMenu(replaced));
    EXPECT_EQ(Items(bar), "&Command=300");
}

TEST(MenuEditing, DestroyMenuTakesItsPopupsAlongAndStaleHandlesAreRejected) {
    HMENU bar = CreateMenu();
    HMENU outer = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    AppendMenu(inner, MF_STRING, 1, "&Deep");
    AppendMenu(outer, MF_POPUP, inner, "&Inner");
    AppendMenu(bar, MF_POPUP, outer, "&Outer");

    EXPECT_TRUE(DestroyMenu(bar));
    for (HMENU gone : {bar, outer, inner}) {
        EXPECT_FALSE(IsMenu(gone));
        EXPECT_EQ(GetMenuItemCount(gone), -1);
        EXPECT_FALSE(AppendMenu(gone, MF_STRING, 2, "x"));
    }
    EXPECT_FALSE(DestroyMenu(bar));
    HMENU fresh = CreateMenu();
    EXPECT_NE(fresh, bar);
    EXPECT_NE(fresh, outer);
    EXPECT_NE(fresh, inner);
    EXPECT_EQ(GetMenuItemCount(fresh), 0);
}

TEST_F(Menus, SetMenuChangesTheClientAreaAndSendsSize) {
    std::vector<LPARAM> sizes;
    g_program = [&](HWND, UINT msg, WPARAM, LPARAM lp) {
        if (msg == WM_SIZE) sizes.push_back(lp);
    };
    RECT withBar;
    GetClientRect(g_frame, &withBar);

    EXPECT_TRUE(SetMenu(g_frame, NULL));
    EXPECT_FALSE(GetMenu(g_frame));
    RECT withoutBar;
    GetClientRect(g_frame, &withoutBar);
    EXPECT_EQ(withoutBar.bottom - withBar.bottom, GetSystemMetrics(SM_CYMENU));
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], MAKELPARAM(static_cast<WORD>(withoutBar.right), static_cast<WORD>(withoutBar.bottom)));
    EXPECT_TRUE(IsMenu(bar));  // the old bar is the caller's

    HMENU other = CreateMenu();
    EXPECT_TRUE(SetMenu(g_frame, other));
    EXPECT_TRUE(SetMenu(g_frame, bar));  // one bar for another: same client area, no WM_SIZE
    EXPECT_EQ(GetMenu(g_frame), bar);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1], MAKELPARAM(static_cast<WORD>(withBar.right), static_cast<WORD>(withBar.bottom)));

    EXPECT_FALSE(SetMenu(g_frame, HMENU::FromValue(0xFFF0)));
    EXPECT_EQ(GetMenu(g_frame), bar);
    HWND child = CreateWindow("MenuTestFrame", "", WS_CHILD, 0, 0, 10, 10, g_frame, ChildId(5), Instance(), nullptr);
    ASSERT_TRUE(child);
    EXPECT_FALSE(SetMenu(child, other));
    EXPECT_FALSE(GetMenu(child));
}

TEST_F(Menus, SystemMenuIsTheWindowsOwnCopyUntilReverted) {
    HMENU system = GetSystemMenu(g_frame, FALSE);
    ASSERT_TRUE(system);
    EXPECT_EQ(Items(system), "&Restore=61728 | Mi&nimize=61472 | Ma&ximize=61488 | - | &Close\tAlt+F4=61536");
    EXPECT_EQ(GetSystemMenu(g_frame, FALSE), system);
    EXPECT_EQ(EnableMenuItem(system, SC_CLOSE, MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
    EXPECT_FALSE(GetSystemMenu(g_frame, TRUE));
    EXPECT_FALSE(IsMenu(system));
    HMENU fresh = GetSystemMenu(g_frame, FALSE);
    EXPECT_EQ(GetMenuState(fresh, SC_CLOSE, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_FALSE(GetSystemMenu(HWND::FromValue(0xFFF0), FALSE));
}

}  // namespace
