// The host program corvan on a real X server: `corvan --display` shows on Xvfb exactly the screen
// the same home gives headless (the frame with its caption and menu bar), and ends with 0 when
// its X window is closed. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

#include "crewdesk_scripts.h"
#include "scratch_directory.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/gdi_screen.h"
#include "win/profile.h"
#include "x_server_suite.h"

namespace {

using x11test::DifferingPixels;
using x11test::kScreenWidth;
using x11test::kWaitMs;
using x11test::PollUntil;

constexpr const char* kXWindowTitle = "Corvan";
constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
// A point of the frame's caption bar, and the menu bar's first item ("File"), in screen pixels.
constexpr POINT kCaption{200, 10};
constexpr RECT kFirstMenuItem{8, 25, 32, 38};
constexpr COLORREF kMenuText = RGB(0, 0, 0);

int PixelsOf(const layer::Picture& picture, const RECT& area, COLORREF colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += picture.At(x, y) == colour;
    return count;
}

class CorvanDisplayTest : public x11test::XServerSuite {
protected:
    void SetUp() override {
        XServerSuite::SetUp();
        if (!Ready()) return;
        scratch_ = testsupport::MakeScratchDirectory("corvan-display");
    }
    void TearDown() override {
        x11test::Stop(corvan_);
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }

    // corvan on a fresh home of the scratch directory with no module; its output into files.
    pid_t StartCorvan(const std::string& home, const std::vector<std::string>& extra, const std::string& display) {
        std::vector<std::string> argv = {CORVAN_PROGRAM, "--home", scratch_ + "/" + home, "--no-modules", "--user",
                                         "Display Test"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return x11test::StartProgram(argv, display, scratch_ + "/" + home + ".out", scratch_ + "/" + home + ".err");
    }
    std::string Output(const std::string& home) const {
        return x11test::ReadFile(scratch_ + "/" + home + ".out") + x11test::ReadFile(scratch_ + "/" + home + ".err");
    }

    // The screen the same kind of home shows headless, as corvan's own picture of it (`what` is
    // the picture line's: the screen, or the screen with a menu open). The display runs on the
    // real clock, so the headless frame is given today as its day.
    layer::Picture HeadlessScreen(const std::string& what = "screen") {
        const std::string script = scratch_ + "/headless.script", picture = scratch_ + "/headless.png";
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char today[16];
        std::strftime(today, sizeof today, "%Y-%m-%d", &local);
        std::ofstream(script) << "date " << today << "\npicture " << what << " " << picture << "\n";
        const pid_t headless = StartCorvan("headless", {"--script", script}, "");
        EXPECT_EQ(x11test::WaitForExit(headless, kWaitMs), 0) << Output("headless");
        return layer::ReadPicture(picture).value_or(layer::Picture{});
    }

    std::string scratch_;
    pid_t corvan_ = -1;
};

TEST_F(CorvanDisplayTest, ShowsTheFrameOnTheDisplayAndEndsWhenItsWindowIsClosed) {
    const layer::Picture expected = HeadlessScreen();
    ASSERT_EQ(expected.width, kScreenWidth);
    ASSERT_EQ(expected.At(kCaption.x, kCaption.y), kActiveCaption) << "the headless frame has no active caption";

    corvan_ = StartCorvan("display", {"--display"}, Server().DisplayName());
    ASSERT_GT(corvan_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    layer::Picture shot;
    PollUntil([&] {
        shot = Server().Screenshot();
        return DifferingPixels(shot, expected) == 0;
    });
    const std::string picture = testsupport::PicturePath("corvan_display.png");
    ASSERT_TRUE(layer::WritePicture(shot, picture));
    EXPECT_EQ(shot.At(kCaption.x, kCaption.y), kActiveCaption);
    EXPECT_GT(PixelsOf(shot, kFirstMenuItem, kMenuText), 0) << "no menu bar text";
    EXPECT_EQ(DifferingPixels(shot, expected), 0) << "see " << picture;

    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(corvan_, kWaitMs), 0) << Output("display");
    corvan_ = -1;
}

// The host's menu bar answers the person: a click on File and Alt+F open its pop-up over the
// frame, Alt+F showing the screen the scripted user's walk to its first item pictures headless;
// Esc closes it and the frame is as before.
TEST_F(CorvanDisplayTest, ItsMenuOpensByClickAndByAltLetterAndEscClosesIt) {
    const layer::Picture expected = HeadlessScreen();
    ASSERT_EQ(expected.width, kScreenWidth);
    corvan_ = StartCorvan("display", {"--display"}, Server().DisplayName());
    ASSERT_GT(corvan_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    auto waitUntil = [&](bool sameAsFrame) {
        layer::Picture shot;
        PollUntil([&] {
            shot = Server().Screenshot();
            return (DifferingPixels(shot, expected) == 0) == sameAsFrame;
        });
        return shot;
    };
    ASSERT_EQ(DifferingPixels(waitUntil(true), expected), 0) << Output("display");
    // Below the title, where the pop-up shows its text over the frame's empty client.
    const RECT belowTitle{kFirstMenuItem.left, kFirstMenuItem.bottom + 4, kFirstMenuItem.left + 60,
                          kFirstMenuItem.bottom + 30};

    Server().Click(
        POINT{(kFirstMenuItem.left + kFirstMenuItem.right) / 2, (kFirstMenuItem.top + kFirstMenuItem.bottom) / 2});
    const layer::Picture open = waitUntil(false);
    const std::string picture = testsupport::PicturePath("corvan_display_file_menu.png");
    ASSERT_TRUE(layer::WritePicture(open, picture));
    EXPECT_GT(PixelsOf(open, belowTitle, kMenuText), 0) << "no pop-up text below File; see " << picture;
    Server().Press("Escape");
    EXPECT_EQ(DifferingPixels(waitUntil(true), expected), 0);

    // Alt+F opens File on its first item, Exit: the screen of the scripted user's walk to Exit.
    const layer::Picture atExit = HeadlessScreen("menu \"File/Exit\"");
    ASSERT_GT(DifferingPixels(atExit, expected), 0) << "no open menu in the headless picture";
    Server().Press("f", "Alt_L");
    const layer::Picture byKeys = waitUntil(false);
    EXPECT_GT(PixelsOf(byKeys, belowTitle, kMenuText), 0);
    EXPECT_EQ(DifferingPixels(WaitForScreen(atExit), atExit), 0);
    Server().Press("Escape");
    EXPECT_EQ(DifferingPixels(waitUntil(true), expected), 0);

    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(corvan_, kWaitMs), 0) << Output("display");
    corvan_ = -1;
}

// A user's first session by hand, on a site crewdesk made: corvan on a fresh home with TEAMCAL,
// Alt+M and Enter open Group Scheduling, Enter answers that the group files are not found, Alt+N
// and Enter choose Locate Group Files; in the chooser, which starts in the home's modules
// directory, Down and Enter go up twice and Down three times and Enter into the site, then Tab
// twice and Enter take it; the log-in is typed and Enter logs in. Alt+F4 ends corvan with 0, and
// the home keeps the site and the log-in: run again headless, it logs in by itself and lists the
// workgroup and its member.
TEST_F(CorvanDisplayTest, AFreshHomeLocatesTheSiteThroughTheMenuAndLogsIn) {
    const std::string world = scratch_ + "/world";
    std::filesystem::create_directories(world + "/site");
    const std::string makeSite = scratch_ + "/site.script";
    std::ofstream(makeSite) << testsupport::FileNewScript() << testsupport::AddWorkgroupScript("Sales")
                            << "menu \"Member/Add/User...\"\ndialog 107\n  type 1000 \"Ann Lee\"\n"
                               "  type 1006 \"annpw\"\n  type 1007 \"annpw\"\n  click 1\nend\n"
                            << "select 1003 \"Ann Lee\"\nclick 1005\n";
    const pid_t crewdesk = x11test::StartProgram({CREWDESK_PROGRAM, "--script", makeSite}, "", scratch_ + "/site.out",
                                                 scratch_ + "/site.err", -1, world + "/site");
    ASSERT_EQ(x11test::WaitForExit(crewdesk, kWaitMs), 0) << x11test::ReadFile(scratch_ + "/site.out");

    const std::string home = world + "/ann";
    corvan_ = x11test::StartProgram({CORVAN_PROGRAM, "--home", home, "--display", "--user", "Ann Lee"},
                                    Server().DisplayName(), scratch_ + "/ann.out", scratch_ + "/ann.err");
    ASSERT_GT(corvan_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("ann");
    Server().Focus(window);
    // Each key waits for the screen it changes to settle, so that the next reaches the window it
    // is meant for.
    layer::Picture screen = Server().Screenshot();
    auto settle = [&] {
        PollUntil([&] { return DifferingPixels(Server().Screenshot(), screen) != 0; });
        PollUntil([&] {
            const layer::Picture before = Server().Screenshot();
            screen = Server().Screenshot();
            return DifferingPixels(before, screen) == 0;
        });
    };
    auto press = [&](const std::string& key, const char* held = nullptr) {
        Server().Press(key, held);
        settle();
    };
    press("m", "Alt_L");
    press("Return");  // Modules: Group Scheduling
    press("Return");  // the group files are not found
    press("n", "Alt_L");
    press("Return");  // Network: Locate Group Files...
    for (int down : {1, 1, 3}) {
        for (int i = 0; i < down; ++i) press("Down");
        press("Return");
    }
    Server().Press("Tab");
    Server().Press("Tab");
    press("Return");  // OK: the log-in comes up
    Server().Type("Ann Lee");
    Server().Press("Tab");
    Server().Type("annpw");
    settle();
    press("Return");
    const std::string picture = testsupport::PicturePath("corvan_display_logged_in.png");
    ASSERT_TRUE(layer::WritePicture(screen, picture));
    Server().Press("F4", "Alt_L");
    EXPECT_EQ(x11test::WaitForExit(corvan_, kWaitMs), 0) << Output("ann");
    corvan_ = -1;

    char site[300] = "";
    GetPrivateProfileString("GROUP SCHEDULE", "SITEPATH", "", site, sizeof site, (home + "/TORVEX.INI").c_str());
    EXPECT_EQ(std::string(site), world + "/site/") << "see " << picture;
    const std::string again = scratch_ + "/again.script";
    // The workgroup list's lines hold the workgroup's index and a member's name: Sales, expanded,
    // shows Ann Lee.
    std::ofstream(again) << "open \"Group Scheduling\"\ncheck control 1001 list \"  0\"\n"
                            "menu \"Network/Connect\"\ncheck control 1001 list \"  0\" \"  0Ann Lee\"\n"
                            "menu \"File/Exit\"\n";
    const pid_t check = x11test::StartProgram({CORVAN_PROGRAM, "--home", home, "--script", again}, "",
                                              scratch_ + "/again.out", scratch_ + "/again.err");
    EXPECT_EQ(x11test::WaitForExit(check, kWaitMs), 0) << Output("again");
}

}  // namespace
