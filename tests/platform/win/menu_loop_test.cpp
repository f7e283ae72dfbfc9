// The menu loop of a command chosen from a window's menu bar: the messages on the way, the
// judging of the item after the program's WM_INITMENUPOPUP handler, the MSGF_MENU filter hook,
// help presses and what the recording keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_support.h"
#include "win/scripted_user.h"

namespace {

using namespace menu_test;

std::vector<std::string> g_hooked;

std::string MessageName(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return "keydown";
        case WM_KEYUP: return "keyup";
        case WM_USER: return "user";
        case WM_PAINT: return "paint";
        default: return std::to_string(message);
    }
}

// Logs what the MSGF_MENU filter sees; swallows WM_USER with wParam 8.
LRESULT CALLBACK MenuFilter(int code, WPARAM, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code != MSGF_MENU) return 0;
    g_hooked.push_back(MessageName(msg->message) + " " + std::to_string(msg->wParam));
    return msg->message == WM_USER && msg->wParam == 8;
}

class MenuLoop : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        g_hooked.clear();
    }

    // What the scripted user does for "choose this command" outside any modal loop (window NULL:
    // the active window's bar) or in a dialog that has a bar.
    static std::string Choose(UINT command, bool help = false, HWND window = NULL) {
        layer::script::ModalInfo info;
        info.kind = layer::script::ModalKind::Dialog;
        info.window = window;
        return (help ? layer::script::MenuItemHelp(command) : layer::script::PickMenuItem(command)).perform(info);
    }

    static std::vector<layer::RecordedEvent> MenuEvents() { return layer::RecordedOf("menu"); }
};

TEST_F(MenuLoop, AnEnabledCommandOpensEachPopupOnTheWayThenPostsItsCommandAfterTheMenuCloses) {
    EXPECT_EQ(Choose(kAddUser, false, g_frame), "");
    const std::vector<std::string> opened = {
        "initmenu bar",
        "select &Member in bar",
        "initmenupopup &Member 2",
        "enteridle 2 frame",
        "select &Add in &Member",
        "initmenupopup &Add 0",
        "enteridle 2 frame",
        "select 40018 in &Add",
        "enteridle 2 frame",
        "menu closed",
    };
    EXPECT_EQ(g_log, opened);  // the command is posted, not sent

    Pump();
    std::vector<std::string> all = opened;
    all.push_back("command 40018 menu");
    EXPECT_EQ(g_log, all);

    std::vector<layer::RecordedEvent> events = MenuEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].caption, "chosen");
    EXPECT_EQ(events[0].window, g_frame);
    EXPECT_EQ(events[0].text, "&User...\tCtrl+U");
    EXPECT_EQ(events[0].value, kAddUser);
}

TEST_F(MenuLoop, GreyedAndDisabledItemsCloseTheMenuWithNoCommand) {
    struct Case {
        const char* what;
        UINT command;
        UINT setState;  // EnableMenuItem before choosing, or ~0u to leave the tables' state
        const char* outcome;
        const char* lastLine;  // the last line after pumping
    };
    const Case cases[] = {
        {"greyed by the tables", kAbout, ~0u, "greyed", "menu closed"},
        {"greyed by the program", kPurge, MF_GRAYED, "greyed", "menu closed"},
        {"disabled but drawn normally", kEditWorkgroup, MF_DISABLED, "greyed", "menu closed"},
        {"enabled", kNew, ~0u, "chosen", "command 57600 menu"},
        {"enabled again by the program", kAbout, MF_ENABLED, "chosen", "command 40024 menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_log.clear();
        layer::ClearRecording();
        if (c.setState != ~0u) EnableMenuItem(bar, c.command, c.setState);
        EXPECT_EQ(Choose(c.command), "");  // the active window's bar
        Pump();
        ASSERT_FALSE(g_log.empty());
        EXPECT_EQ(g_log.front(), "initmenu bar");
        EXPECT_EQ(g_log.back(), c.lastLine);
        std::vector<layer::RecordedEvent> events = MenuEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].caption, c.outcome);
        EXPECT_EQ(events[0].value, c.command);
    }
}

TEST_F(MenuLoop, TheItemIsJudgedAfterTheProgramSetItsStateInWmInitMenuPopup) {
    bool siteOpen = false;
    std::vector<std::string> statesSeen;
    g_program = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg != WM_INITMENUPOPUP || LOWORD(lp) != 1) return;
        HMENU workgroup = HandleFromWord<HMENU>(static_cast<WORD>(wp));
        statesSeen.push_back(std::to_string(GetMenuState(workgroup, kAddWorkgroup, MF_BYCOMMAND)));
        EnableMenuItem(workgroup, kAddWorkgroup, siteOpen ? MF_ENABLED : MF_GRAYED);
    };

    EXPECT_EQ(Choose(kAddWorkgroup), "");
    Pump();
    EXPECT_EQ(g_log.back(), "menu closed");
    EXPECT_EQ(GetMenuState(bar, kAddWorkgroup, MF_BYCOMMAND), MF_GRAYED);

    siteOpen = true;
    g_log.clear();
    EXPECT_EQ(Choose(kAddWorkgroup), "");
    Pump();
    EXPECT_EQ(g_log.back(), "command 40031 menu");
    EXPECT_EQ(statesSeen, (std::vector<std::string>{"0", "1"}));  // greyed when the second menu opened

    std::vector<layer::RecordedEvent> events = MenuEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].caption, "greyed");
    EXPECT_EQ(events[0].flags, MF_GRAYED);
    EXPECT_EQ(events[1].caption, "chosen");
    EXPECT_EQ(events[1].flags, MF_ENABLED);
}

TEST_F(MenuLoop, QueuedMessagesPassTheMenuFilterAndAreDispatchedUnlessSwallowed) {
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, MenuFilter, NULL, NULL);
    ASSERT_TRUE(hook);
    PostMessage(g_frame, WM_USER, 7, 0);
    PostMessage(g_frame, WM_USER, 8, 0);

    EXPECT_EQ(Choose(kNew), "");
    // The pop-up's window paints in the menu's loop too: when it opens, and when the item lights.
    EXPECT_EQ(g_hooked, (std::vector<std::string>{"user 7", "user 8", "paint 0", "paint 0"}));
    const std::vector<std::string> expected = {
        "initmenu bar", "select &File in bar", "initmenupopup &File 0", "user 7", "enteridle 2 frame",
        "select 57600 in &File", "enteridle 2 frame", "menu closed",
    };
    EXPECT_EQ(g_log, expected);
    EXPECT_TRUE(UnhookWindowsHookEx(hook));
}

TEST_F(MenuLoop, AQuitArrivingWhileTheMenuIsUpClosesItAndStaysQueued) {
    PostQuitMessage(3);
    EXPECT_EQ(Choose(kNew), "");
    EXPECT_EQ(g_log, (std::vector<std::string>{"initmenu bar", "select &File in bar", "initmenupopup &File 0",
                                               "menu closed"}));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, NULL, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_TRUE(MenuEvents().empty());
}

TEST_F(MenuLoop, HelpPressesF1ThroughTheMenuFilterAndClosesTheMenuWithoutACommand) {
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, MenuFilter, NULL, NULL);
    std::vector<bool> f1DownAtIdle;
    g_program = [&](HWND, UINT msg, WPARAM, LPARAM) {
        if (msg == WM_ENTERIDLE) f1DownAtIdle.push_back(GetKeyState(VK_F1) < 0);
    };

    EXPECT_EQ(Choose(kAddWorkgroup, true), "");
    Pump();
    EXPECT_EQ(g_hooked, (std::vector<std::string>{"paint 0", "paint 0", "keydown 112", "keyup 112"}));
    EXPECT_EQ(f1DownAtIdle, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(g_log.back(), "menu closed");
    EXPECT_FALSE(GetKeyState(VK_F1) < 0);

    std::vector<layer::RecordedEvent> events = MenuEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].caption, "help");
    EXPECT_EQ(events[0].text, "&Add...\tCtrl+W");
    EXPECT_EQ(events[0].value, kAddWorkgroup);
    UnhookWindowsHookEx(hook);
}

TEST_F(MenuLoop, AProgramThatAnswersF1AtIdleWithEnterGetsTheHighlightedCommand) {
    // The administration program's way into help mode: F1 seen down when the menu goes idle sets
    // the mode and posts Enter, so the menu closes on the item and its command arrives.
    bool helpMode = false;
    g_program = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
        if (msg == WM_ENTERIDLE && wp == MSGF_MENU && GetKeyState(VK_F1) < 0) {
            helpMode = true;
            PostMessage(hwnd, WM_KEYDOWN, VK_RETURN, 0);
        }
    };
    struct Case {
        UINT command;
        const char* last;
        std::vector<std::string> outcomes;
    };
    const Case cases[] = {
        {kAddWorkgroup, "command 40031 menu", {"help", "chosen"}},
        {kAbout, "menu closed", {"help", "greyed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        helpMode = false;
        g_log.clear();
        layer::ClearRecording();
        EXPECT_EQ(Choose(c.command, true), "");
        Pump();
        EXPECT_TRUE(helpMode);
        EXPECT_EQ(g_log.back(), c.last);
        std::vector<std::string> outcomes;
        for (const layer::RecordedEvent& e : MenuEvents()) outcomes.push_back(e.caption);
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_FALSE(GetKeyState(VK_F1) < 0);  // the key came up after the menu closed
    }
}

TEST_F(MenuLoop, ACommandThatIsNotOnTheBarOrOfADisabledWindowFailsBeforeAnyMenuOpens) {
    std::string failure = Choose(kNotOnTheMenu);
    EXPECT_NE(failure.find("40099"), std::string::npos) << failure;
    EXPECT_NE(failure.find("not on the menu bar"), std::string::npos) << failure;

    EnableWindow(g_frame, FALSE);  // as under a modal dialog
    failure = Choose(kNew, false, g_frame);
    EXPECT_NE(failure.find("is disabled"), std::string::npos) << failure;
    EnableWindow(g_frame, TRUE);

    SetMenu(g_frame, NULL);
    failure = Choose(kNew, false, g_frame);
    EXPECT_NE(failure.find("has no menu bar"), std::string::npos) << failure;
    EXPECT_TRUE(g_log.empty());  // no menu message for any of them
    EXPECT_TRUE(MenuEvents().empty());
}

}  // namespace
