// The layer's screen on a real X server: the demonstration program runs on Xvfb, the test clicks
// and types through XTest, and the root window must show exactly the screen the same window makes
// in the test's own layer after the same input. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <memory>

#include "pump.h"
#include "scratch_directory.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/scripted_user.h"
#include "win/windows.h"
#include "win/x11_display.h"
#include "x11_demo_layout.h"
#include "x11_demo_window.h"
#include "x_server_suite.h"

namespace {

using x11demo::CentreOnScreen;
using x11demo::OnScreen;

using x11test::DifferingPixels;
using x11test::kScreenWidth;
using x11test::kWaitMs;
using x11test::PollUntil;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kButtonFace = RGB(192, 192, 192);

// The test's own layer as a test starts, once a picture of what the display must show was made.
void StartAfresh() {
    layer::Reset();
    layer::UseVirtualClock();
}

// What the screen shows once the demonstration window has had this input and its timer fired.
layer::Picture ExpectedScreen(const std::string& typed, bool clicked) {
    x11demo::CreateDemoWindow();
    layer::input::Type(typed);
    if (clicked) layer::input::Click(CentreOnScreen(x11demo::kButton));
    layer::AdvanceClock(x11demo::kTimerMs);
    layer::Picture screen = layer::ScreenPicture();
    StartAfresh();
    return screen;
}

// The screen while the demonstration's message box is up, where its OK button is, and the screen
// once OK was clicked: the scripted user answers the box in the test's own layer.
struct BoxScreens {
    layer::Picture withBox;
    POINT ok;
    layer::Picture answered;
};

BoxScreens ExpectedBoxScreens() {
    BoxScreens screens;
    x11demo::CreateDemoWindow();
    layer::AdvanceClock(x11demo::kTimerMs);
    layer::script::ExpectBox(x11demo::kBoxText)
        .Inspect("the box on the screen",
                 [&](HWND box) {
                     screens.withBox = layer::ScreenPicture();
                     screens.ok = layer::input::CentreOf(GetDlgItem(box, IDOK));
                 })
        .Click(IDOK);
    layer::input::Click(CentreOnScreen(x11demo::kBoxButton));
    testsupport::PumpMessages();
    screens.answered = layer::ScreenPicture();
    StartAfresh();
    return screens;
}

bool RegionsDiffer(const layer::Picture& a, const layer::Picture& b, const RECT& client) {
    for (int y = client.top; y < client.bottom; ++y)
        for (int x = client.left; x < client.right; ++x) {
            const POINT p = OnScreen(x, y);
            if (a.At(p.x, p.y) != b.At(p.x, p.y)) return true;
        }
    return false;
}

class X11DisplayTest : public x11test::DemoProgramSuite {
protected:
    X11DisplayTest() : DemoProgramSuite(X11_DEMO_PATH, "x11-display") {}

    void SetUp() override {
        DemoProgramSuite::SetUp();
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        screenshotPath_ = testsupport::PicturePath("x11_display_" + name + ".png");
    }

    // Waits until the demonstration window is up and drawn, and gives it the keyboard.
    ::Window WaitForDemoWindow() {
        return PollUntil([&] {
            const ::Window w = Server().FindWindow(x11demo::kTitle);
            if (w == 0) return ::Window{0};
            const POINT inside = OnScreen(5, 5);
            return Server().Screenshot().At(inside.x, inside.y) == kWhite ? w : ::Window{0};
        });
    }

    std::string screenshotPath_;
};

TEST_F(X11DisplayTest, ShowsTheScreenTakesClickAndKeysAndEndsWhenClosed) {
    const ::Window window = WaitForDemoWindow();
    ASSERT_NE(window, 0u) << x11test::ReadFile(errPath_);
    Server().Focus(window);
    Server().Type("Ab1");
    Server().Click(CentreOnScreen(x11demo::kButton));

    const layer::Picture expected = ExpectedScreen("Ab1", true);
    const layer::Picture shot = WaitForScreen(expected);
    ASSERT_TRUE(layer::WritePicture(shot, screenshotPath_));
    EXPECT_EQ(DifferingPixels(shot, expected), 0) << "see " << screenshotPath_;
    // The window's own colours at their places, and the renamed button unlike the one never clicked.
    EXPECT_EQ(shot.At(OnScreen(5, 5).x, OnScreen(5, 5).y), kWhite);
    const POINT face = OnScreen(x11demo::kButton.left + 6, x11demo::kButton.top + 6);
    EXPECT_EQ(shot.At(face.x, face.y), kButtonFace);
    EXPECT_TRUE(RegionsDiffer(shot, ExpectedScreen("Ab1", false), x11demo::kButton));
    EXPECT_TRUE(RegionsDiffer(shot, ExpectedScreen("", true), x11demo::kEdit));

    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(demo_, kWaitMs), 0) << x11test::ReadFile(errPath_);
    EXPECT_EQ(x11test::ReadFile(outPath_), "typed: Ab1\n");
}

TEST_F(X11DisplayTest, EndsWithTheQuitCodeOfTheProgram) {
    ASSERT_NE(WaitForDemoWindow(), 0u) << x11test::ReadFile(errPath_);
    Server().Click(CentreOnScreen(x11demo::kButton));
    const layer::Picture expected = ExpectedScreen("", true);
    EXPECT_EQ(DifferingPixels(WaitForScreen(expected), expected), 0);
    Server().Click(CentreOnScreen(x11demo::kButton));
    EXPECT_EQ(x11test::WaitForExit(demo_, kWaitMs), x11demo::kSecondClickExitCode) << x11test::ReadFile(errPath_);
    EXPECT_EQ(x11test::ReadFile(outPath_), "typed: \n");
}

// A modal loop waits for the person at the display: the box stays up until its OK is clicked.
TEST_F(X11DisplayTest, MessageBoxStaysUpUntilThePersonAnswersIt) {
    const BoxScreens expected = ExpectedBoxScreens();
    ASSERT_NE(expected.withBox.width, 0) << "the box never came up in the test's own layer";
    const ::Window window = WaitForDemoWindow();
    ASSERT_NE(window, 0u) << x11test::ReadFile(errPath_);
    Server().Click(CentreOnScreen(x11demo::kBoxButton));
    const layer::Picture withBox = WaitForScreen(expected.withBox);
    ASSERT_TRUE(layer::WritePicture(withBox, screenshotPath_));
    EXPECT_EQ(DifferingPixels(withBox, expected.withBox), 0) << "see " << screenshotPath_;
    EXPECT_GT(DifferingPixels(expected.withBox, expected.answered), 0) << "the box shows on the screen";
    Server().Click(expected.ok);
    EXPECT_EQ(DifferingPixels(WaitForScreen(expected.answered), expected.answered), 0);
    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(demo_, kWaitMs), 0) << x11test::ReadFile(errPath_);
}

// Without a display the program ends at once with a failure and says why.
TEST(X11DisplayWithoutServer, FailsClearlyWhenNoDisplayCanBeOpened) {
    const ScratchDirectory scratch("x11-display");
    const std::string errPath = scratch / "demo.err";
    const pid_t demo = x11test::StartProgram({X11_DEMO_PATH}, "", "/dev/null", errPath);
    ASSERT_GT(demo, 0);
    EXPECT_EQ(x11test::WaitForExit(demo, kWaitMs), layer::x11::kDisplayUnavailable & 0xFF);
    EXPECT_NE(x11test::ReadFile(errPath).find("cannot open X display"), std::string::npos)
        << x11test::ReadFile(errPath);
}

}  // namespace
