// The module window as the host makes and closes it, and OPENMODULE's part in it.
#include <gtest/gtest.h>

#include <string>

#include "groupsched/data/state/local_directory.h"
#include "module_window_probe.h"
#include "scratch_home.h"
#include "test_host.h"
#include "win/gdi_screen.h"
#include "win/paths.h"

namespace {

using testsupport::HostMessage;
using testsupport::InChild;
using testsupport::MessagesOf;
using testsupport::TestHost;

// The tests compare with this as a mask: further style bits on the window are allowed, but a
// missing one of these fails.
constexpr DWORD kModuleStyle = 0x52CF0000;

class ModuleWindow : public testing::Test {
protected:
    // Built anew for each test in the test's own process, before InChild runs the body; the host
    // only gets the path of the settings file in it.
    testsupport::ScratchHome home_;
};

TEST_F(ModuleWindow, OpeningAsksForTheSettingsFileAndNeedsNothingElseOfTheHost) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        EXPECT_FALSE(host.MakeWindow()) << "no window before OPENMODULE: there is no parent for it";
        EXPECT_EQ(host.Open(), 1);
        const auto asked = MessagesOf(host.Messages(), HM_GETINIFILE);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].wParam, 80u);
        EXPECT_NE(asked[0].lParam, 0);
        EXPECT_EQ(host.Close(), 0);
    });
}

// Only the second case adds anything: "/tmp" becomes "/tmp/", while "/" and "/tmp/" already end in
// a separator and must come back as they are. A plain append would give "//" for the root. The
// test runs without InChild and does not set the directory back.
TEST(LocalDirectory, IsTheCurrentDirectoryWithOneSeparatorAfterIt) {
    struct Case {
        const char* current;
        const char* local;
    } cases[] = {{"/", "/"}, {"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(layer::SetCurrentDirectory(c.current));
        EXPECT_EQ(teamcal::CurrentDirectoryWithSeparator(), c.local) << c.current;
    }
}

TEST_F(ModuleWindow, IsAnMdiChildOfTheHostsClientInTheHostsRectangle) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        HWND window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        EXPECT_EQ(GetParent(window), host.Client());
        char title[64] = {};
        GetWindowText(window, title, sizeof title);
        EXPECT_STREQ(title, "Group Scheduling");
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & kModuleStyle, kModuleStyle);
        EXPECT_TRUE(IsWindowVisible(window));
        RECT placed;
        GetWindowRect(window, &placed);
        // GetWindowRect answers in screen coordinates. Mapping both corners, taken as two points,
        // into the client window makes the numbers below independent of where the frame stands: a
        // left of 10 and a right of 410 mean a width of 400.
        MapWindowPoints(HWND(), host.Client(), reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, 10);
        EXPECT_EQ(placed.top, 20);
        EXPECT_EQ(placed.right, 410);
        EXPECT_EQ(placed.bottom, 320);
        // Compared whole, not as a mask, so an additional class style bit fails here too.
        EXPECT_EQ(static_cast<UINT>(GetClassLongPtr(window, GCL_STYLE)), CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS);
        EXPECT_EQ(HCURSOR::FromValue(static_cast<WORD>(GetClassLongPtr(window, GCL_HCURSOR))), LoadCursor(HINSTANCE(), IDC_ARROW));
        const layer::PictureResource* icon = layer::PictureOfIcon(HICON::FromValue(static_cast<WORD>(GetClassLongPtr(window, GCL_HICON))));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->id, 140);

        RECT client;
        GetClientRect(window, &client);
        // The middle is worked out in the window's own client coordinates, but WindowFromPoint
        // wants screen coordinates, hence the mapping to the null window.
        POINT middle{client.right / 2, client.bottom / 2};
        MapWindowPoints(window, HWND(), &middle, 1);
        HWND grid = GetDlgItem(GetDlgItem(window, testsupport::kScheduleViewId), 1008);
        ASSERT_TRUE(grid);
        EXPECT_EQ(WindowFromPoint(middle), grid) << "the schedule view's grid fills the middle";
    });
}

TEST_F(ModuleWindow, AWindowThatCannotBeMadeGivesZeroAndLeavesNoModuleWindow) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        // The module stays open but loses the MDI client that the new window would be a child of,
        // so the creation has to fail.
        DestroyWindow(host.Client());
        layer::ClearRecording();
        EXPECT_FALSE(host.MakeWindow());
        // Help gives 1 with or without a module window, so its result proves nothing about the
        // window; the recording on the next line does.
        EXPECT_EQ(host.Help(1001), 1);
        EXPECT_TRUE(layer::RecordedOf("help").empty()) << "no module window took the help";
        EXPECT_TRUE(MessagesOf(host.Messages(), HM_MODULEWINDOWCLOSED).empty());
    });
}

TEST_F(ModuleWindow, KeepsTheHostsStyleBits) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        host.Params()->style = WS_VSCROLL;
        HWND window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        // Both sets of bits must survive together: a creation that replaced the style instead of
        // combining it would lose one of them.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & (kModuleStyle | WS_VSCROLL),
                  kModuleStyle | WS_VSCROLL);
    });
}

TEST_F(ModuleWindow, ClosingTellsTheHostItsNumberAndTheWindowCanBeMadeAgain) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        // Two rounds on the same opened module, with 7 and then 3: the second shows that a window
        // can be made after a close, and that the number is read afresh and not remembered from
        // the first.
        for (SHORT number : {SHORT{7}, SHORT{3}}) {
            host.Params()->windowNumber = number;
            // Without this the close message of window 7 would still be in the list when window 3
            // is checked for having sent none.
            host.Messages().clear();
            HWND window = host.MakeWindowWithoutSite();
            ASSERT_TRUE(window) << number;
            EXPECT_TRUE(MessagesOf(host.Messages(), HM_MODULEWINDOWCLOSED).empty());
            // Drops what the creation recorded, so the single help entry found below comes from
            // the closing.
            layer::ClearRecording();
            SendMessage(host.Client(), WM_MDIDESTROY, window.value(), 0);
            EXPECT_FALSE(IsWindow(window));
            EXPECT_EQ(MessagesOf(host.Messages(), HM_MODULEWINDOWCLOSED),
                      (std::vector<HostMessage>{{HM_MODULEWINDOWCLOSED, static_cast<WPARAM>(number), -1}}));
            const auto help = layer::RecordedOf("help");
            ASSERT_EQ(help.size(), 1u);
            EXPECT_EQ(help[0].flags, HELP_QUIT);
            EXPECT_EQ(host.Help(1001), 1);
            EXPECT_EQ(layer::RecordedOf("help").size(), 1u) << "no help once the window is gone";
        }
    });
}

TEST_F(ModuleWindow, MenuCommandsRunAsCommandsAndTheHostsOwnCommandsAreLeftAlone) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        HMENU menu = host.Menu();
        SetMenu(host.Frame(), menu);
        HWND window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        EXPECT_EQ(SendMessage(window, MM_MENUCOMMAND, 1003, 0), SendMessage(window, WM_COMMAND, 1003, 0));
        EXPECT_EQ(SendMessage(window, MM_UPDATEMENUSTATE, 0, 0), 0);
        // GetMenuState gives all bits set for an id the menu does not have, MF_GRAYED among them,
        // so a missing command fails this check as well as a greyed one.
        for (UINT id : {124u, 510u, 502u, 500u, 523u, 603u})
            EXPECT_EQ(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED, 0u) << "the host's own command " << id;
    });
}

}  // namespace
