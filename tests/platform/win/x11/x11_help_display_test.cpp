// The help window on a real X server: F1 in the help demonstration's dialog, pressed through XTest,
// opens the layer's help window on the display, and Esc closes it; the root window must show
// exactly the screens the same dialog makes in the test's own layer with the same keys. Skipped
// where Xvfb is not installed.
#include <gtest/gtest.h>

#include <string>

#include "scratch_directory.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/help_topics.h"
#include "win/scripted_user.h"
#include "win/windows.h"
#include "x11_help_demo.h"
#include "x_server_suite.h"

namespace {

using x11test::DifferingPixels;
using x11test::kWaitMs;
using x11test::PollUntil;

// The screens of the dialog before F1, with the help window, and once Esc closed it, where the
// dialog's OK is, and the text the help window showed.
struct HelpScreens {
    layer::Picture dialog;
    layer::Picture withHelp;
    layer::Picture closed;
    POINT ok{};
    std::string helpText;
};

HelpScreens ExpectedHelpScreens() {
    HelpScreens screens;
    const HWND window = x11help::CreateHelpDemoWindow();
    layer::SetLiveUser([] {});
    layer::script::ExpectDialogCaption(x11help::kDialogCaption)
        .Inspect("the dialog",
                 [&](HWND dialog) {
                     screens.dialog = layer::ScreenPicture();
                     screens.ok = layer::input::CentreOf(GetDlgItem(dialog, IDOK));
                     layer::input::PressKey(VK_F1);
                 })
        .Inspect("the help window",
                 [&](HWND) {
                     screens.withHelp = layer::ScreenPicture();
                     char text[256] = {};
                     GetDlgItemText(layer::help::HelpWindow(), 1, text, sizeof text);
                     screens.helpText = text;
                     layer::input::PressKey(VK_ESCAPE);
                 })
        .Inspect("the help closed", [&](HWND) { screens.closed = layer::ScreenPicture(); })
        .Click(IDOK);
    SendMessage(window, x11help::kOpenDialog, 0, 0);
    layer::SetLiveUser({});
    layer::Reset();
    layer::UseVirtualClock();
    return screens;
}

class X11HelpDisplayTest : public x11test::DemoProgramSuite {
protected:
    X11HelpDisplayTest() : DemoProgramSuite(X11_HELP_DEMO_PATH, "x11-help") {}
};

TEST_F(X11HelpDisplayTest, FOneInADialogOpensTheHelpWindowAndEscClosesIt) {
    const HelpScreens expected = ExpectedHelpScreens();
    ASSERT_NE(expected.withHelp.width, 0) << "the help window never came up in the test's own layer";
    EXPECT_EQ(expected.helpText, "Help file: DEMO.HLP\nContext: 4210\nTopic: Demonstration dialog");
    EXPECT_GT(DifferingPixels(expected.dialog, expected.withHelp), 0) << "the help window shows on the screen";
    EXPECT_EQ(DifferingPixels(expected.dialog, expected.closed), 0) << "nothing of it stays once closed";

    EXPECT_EQ(DifferingPixels(WaitForScreen(expected.dialog), expected.dialog), 0) << x11test::ReadFile(errPath_);
    const ::Window window = Server().FindWindow(x11help::kTitle);
    ASSERT_NE(window, 0u);
    Server().Focus(window);
    Server().Press("F1");
    const layer::Picture withHelp = WaitForScreen(expected.withHelp);
    const std::string screenshotPath = testsupport::PicturePath("x11_help_window.png");
    ASSERT_TRUE(layer::WritePicture(withHelp, screenshotPath));
    EXPECT_EQ(DifferingPixels(withHelp, expected.withHelp), 0) << "see " << screenshotPath;

    Server().Press("Escape");
    EXPECT_EQ(DifferingPixels(WaitForScreen(expected.closed), expected.closed), 0);
    Server().Click(expected.ok);
    EXPECT_EQ(x11test::WaitForExit(demo_, kWaitMs), x11help::kHelpDemoExitCode) << x11test::ReadFile(errPath_);
}

}  // namespace
