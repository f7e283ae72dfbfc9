// The system menu worked by a person: Alt+Space opens it in a pop-up window below the caption's left
// end, its first item lit; the keys move and choose as in the menu bar's pop-ups, and a chosen item
// reaches the window as WM_SYSCOMMAND, the default handling of which closes, minimizes or
// maximizes it. Items the window's state does not allow are grey and refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menu_test_support.h"
#include "win/message_queue.h"

namespace {

using namespace menu_test;

class SystemMenu : public MenuFrameTest {
protected:
    // Runs the steps one at each idle notice of the menu loop, and keeps the system commands the
    // frame gets (other than the one that opened the menu).
    void AtIdleNotices(std::vector<std::function<void()>> steps) {
        g_program = [this, steps = std::move(steps), next = std::size_t{0}](HWND, UINT msg, WPARAM wp, LPARAM) mutable {
            if (msg == WM_ENTERIDLE && next < steps.size()) steps[next++]();
            if (msg == WM_SYSCOMMAND && (wp & 0xFFF0) != SC_KEYMENU) commands.push_back(wp & 0xFFF0);
        };
    }
    static void PressAltSpace() {
        Chord({VK_MENU}, VK_SPACE);
        Pump();
    }
    std::vector<WPARAM> commands;
};

TEST_F(SystemMenu, AltSpaceOpensItBelowTheCaptionWithItsFirstItemLit) {
    RECT popup{};
    std::vector<std::string> seen;
    AtIdleNotices({[&] {
        HWND window = FindWindow("MenuPopup", nullptr);
        GetWindowRect(window, &popup);
        for (const std::string& line : g_log)
            if (line.rfind("enteridle", 0) != 0) seen.push_back(line);
        layer::input::PressKey(VK_ESCAPE);
    }});
    PressAltSpace();
    POINT client{0, 0};
    ClientToScreen(g_frame, &client);
    EXPECT_EQ(popup.left, client.x);
    EXPECT_EQ(popup.top, client.y - GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(seen, (std::vector<std::string>{"initmenu menu " + std::to_string(GetSystemMenu(g_frame, FALSE).value()),
                                              "initmenupopup menu " +
                                                  std::to_string(GetSystemMenu(g_frame, FALSE).value()) + " 0",
                                              "select 61728 in menu " +
                                                  std::to_string(GetSystemMenu(g_frame, FALSE).value())}));
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(FindWindow("MenuPopup", nullptr));
    EXPECT_TRUE(IsWindow(g_frame));
}

TEST_F(SystemMenu, AChosenItemIsAWindowsSystemCommandAndAGreyOneRefuses) {
    struct Case {
        const char* what;
        std::vector<UINT> keys;  // pressed once the menu is up, one at each idle notice
        std::vector<WPARAM> commands;
        bool closed;
        bool iconic;
        bool zoomed;
    };
    // In this order: the last one closes the window.
    const std::vector<Case> cases = {
        {"Down to Minimize and Enter", {VK_DOWN, VK_RETURN}, {SC_MINIMIZE}, false, true, false},
        {"Maximize by its letter", {'X'}, {SC_MAXIMIZE}, false, false, true},
        {"Restore of a normal window is grey", {'R'}, {}, false, false, false},
        {"Esc closes the menu", {VK_ESCAPE}, {}, false, false, false},
        {"Close by its letter", {'C'}, {SC_CLOSE}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowWindow(g_frame, SW_RESTORE);
        SetFocus(g_frame);
        commands.clear();
        std::vector<std::function<void()>> steps;
        for (UINT key : c.keys) steps.push_back([key] { layer::input::PressKey(key); });
        AtIdleNotices(std::move(steps));
        PressAltSpace();
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(!IsWindow(g_frame), c.closed);
        if (IsWindow(g_frame)) {
            EXPECT_EQ(IsIconic(g_frame) != FALSE, c.iconic);
            EXPECT_EQ(IsZoomed(g_frame) != FALSE, c.zoomed);
        }
        EXPECT_FALSE(FindWindow("MenuPopup", nullptr));
    }
}

TEST_F(SystemMenu, AWindowAModalDisablesKeepsItClosed) {
    bool opened = false;
    g_program = [&](HWND, UINT msg, WPARAM, LPARAM) { opened = opened || msg == WM_INITMENUPOPUP; };
    EnableWindow(g_frame, FALSE);
    PressAltSpace();
    EXPECT_FALSE(opened);
    EnableWindow(g_frame, TRUE);
}

}  // namespace
