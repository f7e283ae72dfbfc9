// Menus on a real X server: the menu demonstration runs on Xvfb, the test clicks and presses keys
// through XTest, and the screen with a menu open must be the one the same window shows in the
// test's own layer after the same input. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <functional>

#include "../menu_popup_rows.h"
#include "pump.h"
#include "scratch_directory.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/input.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/windows.h"
#include "x11_menu_demo.h"
#include "x_server_suite.h"

namespace {

using x11test::DifferingPixels;
using x11test::kWaitMs;
using x11test::PollUntil;

// The screen while a menu is up in the test's own layer after the input `open` makes, and where
// its pop-up's window is; the menu is closed with Esc once the picture is taken.
struct MenuScreen {
    layer::Picture shown;
    RECT popup{};
};

MenuScreen ExpectedMenuScreen(const std::function<void(HWND)>& open) {
    MenuScreen screen;
    const HWND window = x11menudemo::CreateMenuDemoWindow();
    testsupport::PumpMessages();
    layer::SetLiveUser([&] {
        if (screen.shown.width == 0) {
            screen.shown = layer::ScreenPicture();
            GetWindowRect(FindWindow("MenuPopup", nullptr), &screen.popup);
        }
        layer::input::PressKey(VK_ESCAPE);
    });
    open(window);
    testsupport::PumpMessages();
    layer::SetLiveUser({});
    layer::Reset();
    layer::UseVirtualClock();
    return screen;
}

layer::Picture ExpectedClosedScreen() {
    x11menudemo::CreateMenuDemoWindow();
    testsupport::PumpMessages();
    layer::Picture shown = layer::ScreenPicture();
    layer::Reset();
    layer::UseVirtualClock();
    return shown;
}

class X11MenusTest : public x11test::DemoProgramSuite {
protected:
    X11MenusTest() : DemoProgramSuite(X11_MENU_DEMO_PATH, "x11-menus") {}

    std::string WaitForOutput(const std::string& expected) {
        return PollUntil([&] { return x11test::ReadFile(outPath_) == expected; }) ? expected
                                                                                   : x11test::ReadFile(outPath_);
    }
};

TEST_F(X11MenusTest, MenusOpenByClickAndAltLetterChooseByClickAndEnterRefuseGreyAndCloseOnEsc) {
    const layer::Picture closed = ExpectedClosedScreen();
    POINT title{};
    const MenuScreen byClick = ExpectedMenuScreen([&](HWND w) {
        title = x11menudemo::OnMenuBar(w, 10);
        layer::input::Click(title);
    });
    const MenuScreen byAlt = ExpectedMenuScreen([](HWND) {
        layer::input::KeyDown(VK_MENU);
        layer::input::PressKey('F');
        layer::input::KeyUp(VK_MENU);
    });
    ASSERT_NE(byClick.shown.width, 0) << "the menu never came up in the test's own layer";
    ASSERT_GT(DifferingPixels(byClick.shown, closed), 0) << "the open menu shows on the screen";
    ASSERT_GT(DifferingPixels(byClick.shown, byAlt.shown), 0) << "Alt+F highlights the first item";

    ASSERT_EQ(DifferingPixels(WaitForScreen(closed), closed), 0) << x11test::ReadFile(errPath_);
    Server().Click(title);
    const layer::Picture open = WaitForScreen(byClick.shown);
    const std::string screenshot = testsupport::PicturePath("x11_menus_open_by_click.png");
    ASSERT_TRUE(layer::WritePicture(open, screenshot));
    EXPECT_EQ(DifferingPixels(open, byClick.shown), 0) << "see " << screenshot;
    Server().Click(menu_test::PopupRowPoint(byClick.popup, 0, 0));
    EXPECT_EQ(WaitForOutput("command 201\n"), "command 201\n");
    EXPECT_EQ(DifferingPixels(WaitForScreen(closed), closed), 0);

    Server().Press("f", "Alt_L");
    EXPECT_EQ(DifferingPixels(WaitForScreen(byAlt.shown), byAlt.shown), 0);
    Server().Press("Down");
    Server().Press("Return");
    EXPECT_EQ(WaitForOutput("command 201\ncommand 202\n"), "command 201\ncommand 202\n");

    // Purge is greyed: a click on it closes the menu and sends nothing.
    Server().Click(title);
    EXPECT_EQ(DifferingPixels(WaitForScreen(byClick.shown), byClick.shown), 0);
    Server().Click(menu_test::PopupRowPoint(byClick.popup, 2, 1));
    EXPECT_EQ(DifferingPixels(WaitForScreen(closed), closed), 0);

    Server().Press("f", "Alt_L");
    EXPECT_EQ(DifferingPixels(WaitForScreen(byAlt.shown), byAlt.shown), 0);
    Server().Press("Escape");
    EXPECT_EQ(DifferingPixels(WaitForScreen(closed), closed), 0);

    Server().RequestClose(Server().FindWindow(x11menudemo::kTitle));
    EXPECT_EQ(x11test::WaitForExit(demo_, kWaitMs), 0) << x11test::ReadFile(errPath_);
    EXPECT_EQ(x11test::ReadFile(outPath_), "command 201\ncommand 202\n");
}

}  // namespace
