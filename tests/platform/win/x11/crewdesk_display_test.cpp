// The administrator's program crewdesk on a real X server: `crewdesk --display` runs the program's
// own loop, so Tab moves the focus through the main window's form exactly as it does headless, and
// closing its X window ends it with 0. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_directory.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/gdi_screen.h"
#include "x_server_suite.h"

namespace {

using x11test::DifferingPixels;
using x11test::kScreenWidth;
using x11test::kWaitMs;
using x11test::PollUntil;

constexpr const char* kXWindowTitle = "Workgroup Administration";
// The form's tab stops: the workgroup list and the two member lists.
constexpr int kFormTabStops = 3;

class CrewdeskDisplayTest : public x11test::XServerSuite {
protected:
    void SetUp() override {
        XServerSuite::SetUp();
        if (!Ready()) return;
        scratch_ = testsupport::MakeScratchDirectory("crewdesk-display");
    }
    void TearDown() override {
        x11test::Stop(crewdesk_);
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }

    pid_t StartCrewdesk(const std::string& name, const std::vector<std::string>& arguments,
                        const std::string& display) {
        std::vector<std::string> argv = {CREWDESK_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return x11test::StartProgram(argv, display, scratch_ + "/" + name + ".out", scratch_ + "/" + name + ".err");
    }
    std::string Output(const std::string& name) const {
        return x11test::ReadFile(scratch_ + "/" + name + ".out") + x11test::ReadFile(scratch_ + "/" + name + ".err");
    }

    // The screen crewdesk shows headless once Tab was pressed so many times in its form.
    layer::Picture HeadlessScreenAfterTabs(int tabs) {
        const std::string name = "headless" + std::to_string(tabs);
        const std::string script = scratch_ + "/" + name + ".script", picture = scratch_ + "/" + name + ".png";
        std::ofstream lines(script);
        for (int i = 0; i < tabs; ++i) lines << "key tab\n";
        lines << "picture screen " << picture << "\n";
        lines.close();
        const pid_t headless = StartCrewdesk(name, {"--script", script}, "");
        EXPECT_EQ(x11test::WaitForExit(headless, kWaitMs), 0) << Output(name);
        return layer::ReadPicture(picture).value_or(layer::Picture{});
    }

    // The screenshot once it shows the expected screen, or the last one taken when time ran out.
    layer::Picture WaitForScreen(const layer::Picture& expected) {
        layer::Picture shot;
        PollUntil([&] {
            shot = Server().Screenshot();
            return DifferingPixels(shot, expected) == 0;
        });
        return shot;
    }

    std::string scratch_;
    pid_t crewdesk_ = -1;
};

TEST_F(CrewdeskDisplayTest, TabMovesThroughTheFormAndClosingTheWindowEndsTheProgram) {
    std::vector<layer::Picture> expected;
    for (int tabs = 0; tabs < kFormTabStops; ++tabs) {
        expected.push_back(HeadlessScreenAfterTabs(tabs));
        ASSERT_EQ(expected.back().width, kScreenWidth) << "no headless screen after " << tabs << " tabs";
        if (tabs > 0) {
            ASSERT_GT(DifferingPixels(expected[tabs - 1], expected.back()), 0) << "Tab shows nothing";
        }
    }

    crewdesk_ = StartCrewdesk("display", {"--display"}, Server().DisplayName());
    ASSERT_GT(crewdesk_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    Server().Focus(window);
    for (int tabs = 0; tabs < kFormTabStops; ++tabs) {
        if (tabs > 0) Server().Press("Tab");
        const layer::Picture shot = WaitForScreen(expected[tabs]);
        const std::string picture = testsupport::PicturePath("crewdesk_display_tab" + std::to_string(tabs) + ".png");
        ASSERT_TRUE(layer::WritePicture(shot, picture));
        EXPECT_EQ(DifferingPixels(shot, expected[tabs]), 0) << "after " << tabs << " tabs; see " << picture;
    }

    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(crewdesk_, kWaitMs), 0) << Output("display");
    crewdesk_ = -1;
}

}  // namespace
