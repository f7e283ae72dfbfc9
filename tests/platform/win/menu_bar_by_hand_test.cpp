// The menu bar worked by a person's mouse and keys: Alt, F10 and Alt with a mnemonic take it, a
// press on a title opens its pop-up in a window of its own, the arrows, letters, Enter and a
// release on an item choose, Esc and a press elsewhere close; the owner gets the same menu
// messages as when the scripted user walks the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu_popup_rows.h"
#include "menu_test_support.h"
#include "win/gdi_screen.h"
#include "win/message_queue.h"
#include "win/scripted_user.h"

namespace {

using namespace menu_test;

// The log without its idle notices, which come once per turn of the loop.
int Width(const RECT& r) { return r.right - r.left; }

std::vector<std::string> WithoutIdle(const std::vector<std::string>& log) {
    std::vector<std::string> kept;
    std::copy_if(log.begin(), log.end(), std::back_inserter(kept),
                 [](const std::string& line) { return line.rfind("enteridle", 0) != 0; });
    return kept;
}

std::string LastMenuOutcome() {
    const std::vector<layer::RecordedEvent> events = layer::RecordedOf("menu");
    return events.empty() ? "" : events.back().caption + " " + std::to_string(events.back().value);
}

HWND OpenPopupWindow() { return FindWindow("MenuPopup", nullptr); }

// The screen rectangles of the open pop-ups' windows, the one with more rows first.
std::vector<RECT> OpenPopupRects() {
    std::vector<RECT> rects;
    for (HWND top = GetTopWindow(HWND()); top; top = GetWindow(top, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassName(top, name, sizeof name);
        RECT r{};
        if (std::string(name) == "MenuPopup" && IsWindowVisible(top) && GetWindowRect(top, &r)) rects.push_back(r);
    }
    std::sort(rects.begin(), rects.end(),
              [](const RECT& a, const RECT& b) { return a.bottom - a.top > b.bottom - b.top; });
    return rects;
}

class MenuBarByHand : public MenuFrameTest {
protected:
    // A screen point on the menu bar, `x` pixels from its left end ("&File" is at 10).
    static POINT OnBar(int x) {
        POINT origin{0, 0};
        ClientToScreen(g_frame, &origin);
        return POINT{origin.x + x, origin.y - GetSystemMetrics(SM_CYMENU) / 2};
    }
    // The middle of a row of the open pop-up, below `rows` items and `separators` separators.
    static POINT PopupRow(int rows, int separators) {
        RECT r{};
        GetWindowRect(OpenPopupWindow(), &r);
        return PopupRowPoint(r, rows, separators);
    }
    // Runs the steps one at each idle notice of the menu loop, from the first: the pop-up is up
    // by then, and each step's input has been worked when the next runs.
    static void AtIdleNotices(std::vector<std::function<void()>> steps) {
        g_program = [steps = std::move(steps), next = std::size_t{0}](HWND, UINT msg, WPARAM, LPARAM) mutable {
            if (msg == WM_ENTERIDLE && next < steps.size()) steps[next++]();
        };
    }
};

TEST_F(MenuBarByHand, KeysTakeTheBarMoveThroughItAndChooseOrClose) {
    struct Case {
        const char* what;
        std::function<void()> press;
        std::vector<std::string> log;
        std::string outcome;  // the menu's recorded end and item id
    };
    const std::vector<Case> cases = {
        {"Alt+F opens File on its first item; Down and Enter choose Open",
         [] {
             Chord({VK_MENU}, 'F');
             layer::input::PressKey(VK_DOWN);
             layer::input::PressKey(VK_RETURN);
         },
         {"initmenu bar", "select &File in bar", "initmenupopup &File 0", "select 57600 in &File",
          "select 57601 in &File", "menu closed", "command 57601 menu"},
         "chosen 57601"},
        {"an item's letter chooses it",
         [] {
             Chord({VK_MENU}, 'F');
             layer::input::PressKey('O');
         },
         {"initmenu bar", "select &File in bar", "initmenupopup &File 0", "select 57600 in &File",
          "select 57601 in &File", "menu closed", "command 57601 menu"},
         "chosen 57601"},
        {"a greyed item's letter refuses: the menu closes with no command",
         [] {
             Chord({VK_MENU}, 'H');
             layer::input::PressKey('A');
         },
         {"initmenu bar", "select &Help in bar", "initmenupopup &Help 3", "select 40022 in &Help",
          "select 40024 in &Help", "menu closed"},
         "greyed 40024"},
        {"Esc closes",
         [] {
             Chord({VK_MENU}, 'W');
             layer::input::PressKey(VK_ESCAPE);
         },
         {"initmenu bar", "select &Workgroup in bar", "initmenupopup &Workgroup 1", "select 40031 in &Workgroup",
          "menu closed"},
         "cancelled 0"},
        {"Alt alone selects the bar; Right moves, Enter opens, Enter chooses",
         [] {
             layer::input::PressKey(VK_MENU);
             layer::input::PressKey(VK_RIGHT);
             layer::input::PressKey(VK_RETURN);
             layer::input::PressKey(VK_RETURN);
         },
         {"initmenu bar", "select &File in bar", "select &Workgroup in bar", "select &Workgroup in bar",
          "initmenupopup &Workgroup 1", "select 40031 in &Workgroup", "menu closed", "command 40031 menu"},
         "chosen 40031"},
        {"F10 selects the bar; Left goes round to Help, Down opens it",
         [] {
             layer::input::PressKey(VK_F10);
             layer::input::PressKey(VK_LEFT);
             layer::input::PressKey(VK_DOWN);
             layer::input::PressKey(VK_UP);
             layer::input::PressKey(VK_RETURN);
         },
         {"initmenu bar", "select &File in bar", "select &Help in bar", "select &Help in bar",
          "initmenupopup &Help 3", "select 40022 in &Help", "select 40024 in &Help", "menu closed"},
         "greyed 40024"},
        {"Right in an open pop-up opens the next title's",
         [] {
             Chord({VK_MENU}, 'F');
             layer::input::PressKey(VK_RIGHT);
             layer::input::PressKey(VK_ESCAPE);
         },
         {"initmenu bar", "select &File in bar", "initmenupopup &File 0", "select 57600 in &File",
          "select &Workgroup in bar", "initmenupopup &Workgroup 1", "select 40031 in &Workgroup", "menu closed"},
         "cancelled 0"},
        {"Right on a pop-up item opens its pop-up beside it; Enter chooses there",
         [] {
             Chord({VK_MENU}, 'M');
             layer::input::PressKey(VK_RIGHT);
             layer::input::PressKey(VK_DOWN);
             layer::input::PressKey(VK_RETURN);
         },
         {"initmenu bar", "select &Member in bar", "initmenupopup &Member 2", "select &Add in &Member",
          "select &Add in &Member", "initmenupopup &Add 0", "select 40018 in &Add", "select 40019 in &Add",
          "menu closed", "command 40019 menu"},
         "chosen 40019"},
        {"Left closes the inner pop-up and goes back to its item",
         [] {
             Chord({VK_MENU}, 'M');
             layer::input::PressKey('A');
             layer::input::PressKey(VK_LEFT);
             layer::input::PressKey(VK_DOWN);
             layer::input::PressKey(VK_RETURN);
         },
         {"initmenu bar", "select &Member in bar", "initmenupopup &Member 2", "select &Add in &Member",
          "select &Add in &Member", "initmenupopup &Add 0", "select 40018 in &Add", "select &Add in &Member",
          "select 40020 in &Member",
          "menu closed", "command 40020 menu"},
         "chosen 40020"},
        {"Alt with a letter no title has does nothing", [] { Chord({VK_MENU}, 'Q'); }, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        g_log.clear();
        c.press();
        Pump();
        EXPECT_EQ(WithoutIdle(g_log), c.log);
        EXPECT_EQ(LastMenuOutcome(), c.outcome);
        EXPECT_FALSE(OpenPopupWindow());
        EXPECT_FALSE(GetCapture());
    }
}

TEST_F(MenuBarByHand, APressOnATitleOpensItsPopupInAWindowBelowIt) {
    RECT popup{};
    bool visible = false;
    AtIdleNotices({[&] {
        visible = IsWindowVisible(OpenPopupWindow());
        GetWindowRect(OpenPopupWindow(), &popup);
        layer::input::PressKey(VK_ESCAPE);
    }});
    layer::input::Click(OnBar(10));
    Pump();
    EXPECT_TRUE(visible);
    POINT clientTop{0, 0};
    ClientToScreen(g_frame, &clientTop);
    EXPECT_EQ(popup.top, clientTop.y);  // just below the bar's line
    // Eight items, two of them separators, and the border.
    EXPECT_EQ(popup.bottom - popup.top, 6 * GetSystemMetrics(SM_CYMENU) + 2 * 8 + 2);
    EXPECT_EQ(WithoutIdle(g_log),
              (std::vector<std::string>{"initmenu bar", "select &File in bar", "initmenupopup &File 0",
                                        "menu closed"}));
    EXPECT_FALSE(OpenPopupWindow());
}

TEST_F(MenuBarByHand, TheMouseChoosesRefusesAGreyedItemAndClosesOffTheMenu) {
    struct Case {
        const char* what;
        std::vector<std::function<void()>> steps;  // once File's pop-up is up
        std::vector<std::string> tail;  // the log after File opened
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {"a click on an item chooses it", {[] { layer::input::Click(PopupRow(1, 0)); }},
         {"select 57601 in &File", "menu closed", "command 57601 menu"}, "chosen 57601"},
        {"a click on a greyed item refuses",
         {[] { layer::input::PressKey(VK_LEFT); }, [] { layer::input::Click(PopupRow(1, 1)); }},
         {"select &Help in bar", "initmenupopup &Help 3", "select 40022 in &Help", "select 40024 in &Help",
          "menu closed"},
         "greyed 40024"},
        {"a click off the menu closes it",
         {[] { layer::input::Click(layer::input::ClientPointOnScreen(g_frame, POINT{380, 250})); }},
         {"menu closed"}, "cancelled 0"},
        {"a click on the open title closes it", {[] { layer::input::Click(OnBar(10)); }}, {"menu closed"},
         "cancelled 0"},
        {"Enter chooses the item the mouse is on",
         {[] {
             layer::input::MouseMove(PopupRow(2, 1));
             layer::input::PressKey(VK_RETURN);
         }},
         {"select 40029 in &File", "menu closed", "command 40029 menu"}, "chosen 40029"},
    };
    const std::vector<std::string> opened = {"initmenu bar", "select &File in bar", "initmenupopup &File 0"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        g_log.clear();
        AtIdleNotices(c.steps);
        layer::input::Click(OnBar(10));
        Pump();
        std::vector<std::string> log = opened;
        log.insert(log.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(WithoutIdle(g_log), log);
        EXPECT_EQ(LastMenuOutcome(), c.outcome);
        EXPECT_FALSE(OpenPopupWindow());
    }
}

TEST_F(MenuBarByHand, MovingAlongTheBarMovesTheOpenMenuFromTitleToTitle) {
    AtIdleNotices({[] {
        for (int x = 10; x < 390; x += 4) layer::input::MouseMove(OnBar(x));
        layer::input::PressKey(VK_ESCAPE);
    }});
    layer::input::Click(OnBar(10));
    Pump();
    std::vector<std::string> opened;
    for (const std::string& line : g_log)
        if (line.rfind("initmenupopup", 0) == 0) opened.push_back(line);
    EXPECT_EQ(opened, (std::vector<std::string>{"initmenupopup &File 0", "initmenupopup &Workgroup 1",
                                                "initmenupopup &Member 2", "initmenupopup &Help 3"}));
}

TEST_F(MenuBarByHand, TheMouseOpensAPopupItemsPopupBesideItAndChoosesThere) {
    RECT member{};
    RECT add{};
    AtIdleNotices({[&] {
                       GetWindowRect(OpenPopupWindow(), &member);
                       layer::input::MouseMove(PopupRow(0, 0));
                   },
                   [&] {
                       GetWindowRect(OpenPopupWindow(), &add);
                       layer::input::Click(PopupRowPoint(add, 1, 0));
                   }});
    Chord({VK_MENU}, 'M');
    Pump();
    EXPECT_EQ(add.left, member.right - 1);
    EXPECT_EQ(WithoutIdle(g_log),
              (std::vector<std::string>{"initmenu bar", "select &Member in bar", "initmenupopup &Member 2",
                                        "select &Add in &Member", "select &Add in &Member", "initmenupopup &Add 0",
                                        "select 40019 in &Add", "menu closed", "command 40019 menu"}));
    EXPECT_FALSE(OpenPopupWindow());
}

// Counts the pixels of a colour in a rectangle of the screen.
int CountOf(const layer::Picture& screen, const RECT& r, COLORREF colour) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) count += screen.At(x, y) == colour;
    return count;
}

TEST_F(MenuBarByHand, ThePopupDrawsTheHighlightCheckMarksSeparatorsGreyAndAcceleratorTexts) {
    CheckMenuItem(bar, kOpen, MF_BYCOMMAND | MF_CHECKED);
    EnableMenuItem(bar, kRebuild, MF_BYCOMMAND | MF_GRAYED);
    layer::Picture screen;
    RECT popup{};
    AtIdleNotices({[&] {
        screen = layer::ScreenPicture();
        GetWindowRect(OpenPopupWindow(), &popup);
    }});
    Chord({VK_MENU}, 'F');  // File opens on New, highlighted
    Pump();
    ASSERT_GT(screen.width, 0);
    const int row = GetSystemMetrics(SM_CYMENU);
    // The row below `rows` items and `separators` separators, inside the border.
    auto rowRect = [&](int rows, int separators, int left, int right) {
        const int top = popup.top + 1 + rows * row + separators * 8;
        return RECT{left, top, right, top + row};
    };
    const int inLeft = popup.left + 1;
    const int inRight = popup.right - 1;
    const COLORREF text = GetSysColor(COLOR_MENUTEXT);

    const RECT newRow = rowRect(0, 0, inLeft, inRight);
    EXPECT_GT(CountOf(screen, newRow, GetSysColor(COLOR_HIGHLIGHT)), Width(newRow) * row / 2) << "New is highlighted";
    EXPECT_GT(CountOf(screen, rowRect(1, 0, inLeft, inLeft + 14), text), 4) << "Open is checked";
    EXPECT_EQ(CountOf(screen, rowRect(2, 1, inLeft, inLeft + 14), text), 0) << "Change Password is not";
    const int separatorY = popup.top + 1 + 2 * row + 4;
    EXPECT_EQ(CountOf(screen, RECT{inLeft, separatorY, inRight, separatorY + 1}, GetSysColor(COLOR_WINDOWFRAME)),
              inRight - inLeft);
    const RECT rebuild = rowRect(3, 1, inLeft, inRight);
    EXPECT_GT(CountOf(screen, rebuild, GetSysColor(COLOR_GRAYTEXT)), 10) << "Rebuild is grey";
    EXPECT_EQ(CountOf(screen, rebuild, text), 0);
    // The accelerator texts' column, at the right.
    const int accelLeft = inRight - 50;
    EXPECT_GT(CountOf(screen, rowRect(5, 2, accelLeft, inRight), text), 10) << "Exit's Alt+F4";
    EXPECT_EQ(CountOf(screen, rowRect(4, 1, accelLeft, inRight), text), 0) << "Purge has no accelerator text";
}

// The administration program's help mode: F1 seen down when the menu goes idle sets the mode and
// posts Enter, so the menu closes on the item and its command arrives. The F1 goes through the
// MSGF_MENU filter first.
TEST_F(MenuBarByHand, F1OnAnItemGoesThroughTheMenuFilterAndTheProgramsIdleHelpMode) {
    std::vector<std::string> filtered;
    static std::vector<std::string>* seen = nullptr;
    seen = &filtered;
    HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM, LPARAM lParam) -> LRESULT {
            const MSG* msg = reinterpret_cast<const MSG*>(lParam);
            if (code == MSGF_MENU && msg->message == WM_KEYDOWN) seen->push_back(std::to_string(msg->wParam));
            return 0;
        },
        NULL, NULL);
    bool helpMode = false;
    g_program = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
        if (msg == WM_ENTERIDLE && wp == MSGF_MENU && GetKeyState(VK_F1) < 0 && !helpMode) {
            helpMode = true;
            PostMessage(hwnd, WM_KEYDOWN, VK_RETURN, 0);
        }
    };
    Chord({VK_MENU}, 'F');
    layer::input::PressKey(VK_DOWN);
    layer::input::PressKey(VK_F1);
    Pump();
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(helpMode);
    EXPECT_EQ(filtered, (std::vector<std::string>{"40", "112", "13"}));
    EXPECT_EQ(g_log.back(), "command 57601 menu");
    std::vector<std::string> outcomes;
    for (const layer::RecordedEvent& e : layer::RecordedOf("menu")) outcomes.push_back(e.caption);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"help", "chosen"}));
}

// The scripted user's walk to a command opens the same pop-up windows the person's keys do: the
// screen while it is at Member/Add/User is the screen after Alt+M and A, which light the same
// items; when the menu closes, its windows go.
TEST_F(MenuBarByHand, TheScriptedWalkShowsThePopupsThePersonsKeysShow) {
    layer::Picture byHand;
    AtIdleNotices({[] { layer::input::PressKey('A'); },
                   [&] {
                       byHand = layer::ScreenPicture();
                       layer::input::PressKey(VK_ESCAPE);
                   }});
    Chord({VK_MENU}, 'M');
    Pump();
    ASSERT_GT(byHand.width, 0);
    g_program = nullptr;
    Pump();

    layer::Picture scripted;
    std::size_t shown = 0;
    EXPECT_EQ(layer::script::WhileMenuOpenAt(g_frame, kAddUser,
                                             [&] {
                                                 scripted = layer::ScreenPicture();
                                                 shown = OpenPopupRects().size();
                                                 return std::string();
                                             }),
              "");
    EXPECT_EQ(shown, 2u);
    ASSERT_EQ(scripted.width, byHand.width);
    ASSERT_EQ(scripted.height, byHand.height);
    EXPECT_TRUE(scripted.pixels == byHand.pixels);
    EXPECT_TRUE(OpenPopupRects().empty());
    EXPECT_EQ(layer::script::WhileMenuOpenAt(g_frame, kAddUser, [] { return std::string("seen"); }), "seen");
}

// Near the screen's right or bottom edge the pop-ups open so that they stay on the screen: Member's
// moves left or above its title, and Add's opens on the left side of Member's.
TEST_F(MenuBarByHand, PopupsNearTheScreensEdgesStayOnTheScreen) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* what;
        POINT frame;
        bool addOnTheLeft;
        bool memberAboveTheBar;
    };
    const std::vector<Case> cases = {
        {"in the middle: below the title and to the right", {100, 100}, false, false},
        {"at the right edge", {width - 240, 100}, true, false},
        {"past the right edge", {width - 130, 100}, true, false},
        {"at the bottom edge", {100, height - 60}, false, true},
        {"in the bottom right corner", {width - 240, height - 60}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveWindow(g_frame, c.frame.x, c.frame.y, 400, 300, TRUE);
        Pump();
        POINT clientTop{0, 0};
        ClientToScreen(g_frame, &clientTop);
        const int barTop = clientTop.y - GetSystemMetrics(SM_CYMENU);
        std::vector<RECT> popups;
        EXPECT_EQ(layer::script::WhileMenuOpenAt(g_frame, kAddUser,
                                                 [&] {
                                                     popups = OpenPopupRects();
                                                     return std::string();
                                                 }),
                  "");
        ASSERT_EQ(popups.size(), 2u);
        for (const RECT& r : popups) {
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, width);
            EXPECT_LE(r.bottom, height);
        }
        const RECT& member = popups[0];
        const RECT& add = popups[1];
        if (c.addOnTheLeft)
            EXPECT_EQ(add.right, member.left + 1);
        else
            EXPECT_EQ(add.left, member.right - 1);
        if (c.memberAboveTheBar)
            EXPECT_LE(member.bottom, barTop);
        else
            EXPECT_EQ(member.top, clientTop.y);
    }
}

}  // namespace
