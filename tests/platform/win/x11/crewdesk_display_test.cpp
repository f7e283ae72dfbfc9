// The administrator's program crewdesk on a real X server: `crewdesk --display` runs the program's
// own loop, so Tab moves the focus through the main window's form and the accelerators work exactly
// as they do headless, and closing its X window ends it with 0. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "admin/crewdesk_ids.h"
#include "crewdesk_scripts.h"
#include "scratch_directory.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/dialogs.h"
#include "win/gdi_screen.h"
#include "win/help_topics.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/windows.h"
#include "x_server_suite.h"

namespace {

using x11test::DifferingPixels;
using x11test::kScreenWidth;
using x11test::kWaitMs;
using x11test::PollUntil;

constexpr const char* kXWindowTitle = "Workgroup Administration";
// The middle of the first row of the unassigned members' list on the screen.
constexpr POINT kUnassignedFirstRow{340, 144};
// The form's tab stops: the workgroup list and the two member lists.
constexpr int kFormTabStops = 3;

// Member Add User through its dialog, with the name and the log-in password.
std::string AddUserScript(const std::string& name, const std::string& password) {
    return "menu \"Member/Add/User...\"\ndialog 107\n  type 1000 \"" + name + "\"\n  type 1006 \"" + password +
           "\"\n  type 1007 \"" + password + "\"\n  click 1\nend\n";
}

// The part of a picture inside a rectangle.
layer::Picture Cut(const layer::Picture& picture, const RECT& r) {
    layer::Picture part{r.right - r.left, r.bottom - r.top, {}};
    if (picture.width < r.right || picture.height < r.bottom) return part;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) part.pixels.push_back(picture.At(x, y));
    return part;
}

// The help window the layer shows a person for a help call of crewdesk's, made in the test's own
// layer with the topic crewdesk lists for the context: where it lies, its picture and its text.
struct HelpWindowShown {
    RECT rect{};
    layer::Picture picture;
    std::string text;
};

HelpWindowShown ExpectedHelpWindow(DWORD context, std::initializer_list<const char*> names) {
    HelpWindowShown shown;
    std::vector<layer::help::Topic> topics;
    for (const char* name : names) topics.push_back({context, name});
    layer::help::RegisterHelpTopics(kCommandHelpFile, topics);
    HWND owner = CreateWindow("static", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL, NULL, nullptr);
    layer::SetLiveUser([] {});
    WinHelp(owner, kCommandHelpFile, HELP_CONTEXT, context);
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    if (HWND help = layer::help::HelpWindow()) {
        GetWindowRect(help, &shown.rect);
        shown.picture = Cut(layer::ScreenPicture(), shown.rect);
        char text[256] = {};
        GetDlgItemText(help, 1, text, sizeof text);
        shown.text = text;
    }
    layer::SetLiveUser({});
    layer::Reset();
    layer::UseVirtualClock();
    return shown;
}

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

    // crewdesk started in the directory siteName of the scratch directory (by default one of its
    // own), where File New makes its site.
    pid_t StartCrewdesk(const std::string& name, const std::vector<std::string>& arguments, const std::string& display,
                        const std::string& siteName = "") {
        std::vector<std::string> argv = {CREWDESK_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const std::string workDir = scratch_ + "/" + (siteName.empty() ? name : siteName);
        std::filesystem::create_directory(workDir);
        const std::string base = scratch_ + "/" + name;
        return x11test::StartProgram(argv, display, base + ".out", base + ".err", -1, workDir);
    }
    std::string WriteScript(const std::string& name, const std::string& lines) {
        const std::string path = scratch_ + "/" + name + ".script";
        std::ofstream(path) << lines;
        return path;
    }
    // The picture a headless crewdesk writes where the script's lines say "picture ... PICTURE",
    // run in the directory siteName (by default one of its own).
    layer::Picture HeadlessPicture(const std::string& name, std::string lines, const std::string& siteName = "") {
        const std::string picture = scratch_ + "/" + name + ".png";
        for (std::size_t at = lines.find("PICTURE"); at != std::string::npos; at = lines.find("PICTURE", at))
            lines.replace(at, 7, picture);
        const pid_t headless = StartCrewdesk(name, {"--script", WriteScript(name, lines)}, "", siteName);
        EXPECT_EQ(x11test::WaitForExit(headless, kWaitMs), 0) << Output(name);
        return layer::ReadPicture(picture).value_or(layer::Picture{});
    }
    // The screen a headless crewdesk shows at the end of the script's lines.
    layer::Picture HeadlessScreen(const std::string& name, const std::string& lines) {
        return HeadlessPicture(name, lines + "picture screen PICTURE\n");
    }
    std::string Output(const std::string& name) const {
        return x11test::ReadFile(scratch_ + "/" + name + ".out") + x11test::ReadFile(scratch_ + "/" + name + ".err");
    }

    // The screen crewdesk shows headless once Tab was pressed so many times in its form.
    layer::Picture HeadlessScreenAfterTabs(int tabs) {
        std::string lines;
        for (int i = 0; i < tabs; ++i) lines += "key tab\n";
        return HeadlessScreen("headless" + std::to_string(tabs), lines);
    }


    // The screenshot once it is no longer `from`.
    layer::Picture WaitForChange(const layer::Picture& from) {
        layer::Picture shot;
        PollUntil([&] {
            shot = Server().Screenshot();
            return DifferingPixels(shot, from) != 0;
        });
        return shot;
    }
    // Waits for the screen the headless run gave, keeps the screenshot as NAME for a person to
    // look at, and checks that it is that screen.
    void ExpectScreen(const layer::Picture& expected, const std::string& name) {
        ASSERT_EQ(expected.width, kScreenWidth) << "no headless screen for " << name;
        const layer::Picture shot = WaitForScreen(expected);
        const std::string picture = testsupport::PicturePath(name);
        ASSERT_TRUE(layer::WritePicture(shot, picture));
        EXPECT_EQ(DifferingPixels(shot, expected), 0) << "see " << picture;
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

// A site made by the script on the display; then the person presses Ctrl+W (Workgroup Add),
// types the name into the dialog and presses Enter: the screen is the one headless gives when
// the same is done there, and the workgroup is in the site. While the dialog is up, the main
// window is disabled and closing the X window does nothing; Esc cancels the dialog.
TEST_F(CrewdeskDisplayTest, AcceleratorAndDialogKeysWorkAndAnOpenDialogHoldsOffTheClose) {
    const std::string fileNew = testsupport::FileNewScript();
    const layer::Picture siteMade = HeadlessScreen("headless-site", fileNew);
    const layer::Picture added = HeadlessScreen(
        "headless-added", fileNew + "key w ctrl\ndialog 121\n  type 1000 \"Sales\"\n  key return\nend\n");
    ASSERT_EQ(siteMade.width, kScreenWidth);
    ASSERT_EQ(added.width, kScreenWidth);
    ASSERT_GT(DifferingPixels(siteMade, added), 0);

    crewdesk_ = StartCrewdesk("display", {"--display", "--script", WriteScript("display", fileNew)},
                              Server().DisplayName());
    ASSERT_GT(crewdesk_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    Server().Focus(window);
    ASSERT_EQ(DifferingPixels(WaitForScreen(siteMade), siteMade), 0) << Output("display");

    Server().Press("w", "Control_L");
    ASSERT_TRUE(PollUntil([&] { return DifferingPixels(Server().Screenshot(), siteMade) > 0; })) << "no dialog";
    const layer::Picture withDialog = Server().Screenshot();
    Server().RequestClose(window);
    Server().Press("Escape");
    EXPECT_EQ(DifferingPixels(WaitForScreen(siteMade), siteMade), 0) << "Esc left the dialog up";

    Server().Press("w", "Control_L");
    EXPECT_EQ(DifferingPixels(WaitForScreen(withDialog), withDialog), 0) << "the program went under its dialog";
    Server().Type("Sales");
    Server().Press("Return");
    const layer::Picture shot = WaitForScreen(added);
    const std::string picture = testsupport::PicturePath("crewdesk_display_accelerator.png");
    ASSERT_TRUE(layer::WritePicture(shot, picture));
    EXPECT_EQ(DifferingPixels(shot, added), 0) << "see " << picture;

    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(crewdesk_, kWaitMs), 0) << Output("display");
    crewdesk_ = -1;

    // The site the display made has the workgroup when it is opened again.
    const std::string reopen = WriteScript("reopen", std::string(testsupport::kFileOpenScript) +
                                                         "check control 1022 list \"Sales\"\n");
    const pid_t check = StartCrewdesk("reopen", {"--script", reopen}, "", "display");
    EXPECT_EQ(x11test::WaitForExit(check, kWaitMs), 0) << Output("reopen");
}

// A person makes a site from nothing by hand: Alt+F opens File on New, Enter takes it, OK (Tab
// twice from the directory list, Enter) takes the directory the chooser shows, the administrator password is typed twice (Tab between),
// Alt+W and A add the workgroup, Alt+M, A and Enter add a user, whose passwords are reached by
// their labels' mnemonics. Alt+F4 in a dialog closes the dialog alone; Alt+F4 in the main window
// ends the program with 0. The screens are those the same steps give headless, and the site on
// disk holds the workgroup and the user when it is opened again.
TEST_F(CrewdeskDisplayTest, FileNewByHandMakesASiteOnDisk) {
    const std::string site = "byhand";
    const std::string newUser = AddUserScript("Ann Lee", "annpw");
    const std::string fileNew = testsupport::FileNewScript();
    const layer::Picture start = HeadlessScreen("start", "");
    const layer::Picture fileMenu = HeadlessPicture("file-menu", "picture menu \"File/New...\" PICTURE\n");
    // The chooser shows the directory it starts in: the headless run is made in the same one and
    // cancels, leaving it empty.
    const layer::Picture chooser = HeadlessPicture(
        "chooser", "menu \"File/New...\"\nfiledialog 1536\n  picture screen PICTURE\n  click 2\nend\n", site);
    ASSERT_TRUE(std::filesystem::is_empty(scratch_ + "/" + site));
    const layer::Picture siteMade = HeadlessScreen("site-made", fileNew);
    const layer::Picture workgroupAdded = HeadlessScreen("workgroup-added", fileNew + testsupport::AddWorkgroupScript("Sales"));
    const layer::Picture userAdded =
        HeadlessScreen("user-added", fileNew + testsupport::AddWorkgroupScript("Sales") + newUser);

    crewdesk_ = StartCrewdesk("display", {"--display"}, Server().DisplayName(), site);
    ASSERT_GT(crewdesk_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    Server().Focus(window);
    ExpectScreen(start, "crewdesk_byhand_start.png");

    Server().Press("f", "Alt_L");
    ExpectScreen(fileMenu, "crewdesk_byhand_file_menu.png");
    Server().Press("Return");
    ExpectScreen(chooser, "crewdesk_byhand_chooser.png");
    // From the directory list past the drives to OK, which takes the directory shown.
    Server().Press("Tab");
    Server().Press("Tab");
    Server().Press("Return");
    const layer::Picture password = WaitForChange(chooser);
    Server().Type("crewdesk");
    Server().Press("Tab");
    Server().Type("crewdesk");
    WaitForChange(password);
    Server().Press("Return");
    ExpectScreen(siteMade, "crewdesk_byhand_site.png");

    Server().Press("w", "Alt_L");
    Server().Press("a");
    WaitForChange(siteMade);
    Server().Press("F4", "Alt_L");
    ExpectScreen(siteMade, "crewdesk_byhand_dialog_closed.png");
    Server().Press("w", "Alt_L");
    Server().Press("a");
    WaitForChange(siteMade);
    Server().Type("Sales");
    Server().Press("Return");
    ExpectScreen(workgroupAdded, "crewdesk_byhand_workgroup.png");

    Server().Press("m", "Alt_L");
    Server().Press("a");
    Server().Press("Return");
    WaitForChange(workgroupAdded);
    Server().Type("Ann Lee");
    Server().Press("w", "Alt_L");
    Server().Type("annpw");
    Server().Press("f", "Alt_L");
    Server().Type("annpw");
    Server().Press("Return");
    ExpectScreen(userAdded, "crewdesk_byhand_user.png");

    Server().Press("F4", "Alt_L");
    EXPECT_EQ(x11test::WaitForExit(crewdesk_, kWaitMs), 0) << Output("display");
    crewdesk_ = -1;

    const std::string siteDir = scratch_ + "/" + site;
    for (const char* file : {"lock.fil", "WGSTATUS.FIL", "WGMEMLST.FIL", "wgmember.fil"})
        EXPECT_TRUE(std::filesystem::exists(siteDir + "/" + file)) << file;
    const std::string reopen =
        WriteScript("reopen", std::string(testsupport::kFileOpenScript) + "check control 1022 list \"Sales\"\n" +
                                  "check control 1003 list \"Ann Lee\"\n");
    const pid_t check = StartCrewdesk("reopen", {"--script", reopen}, "", site);
    EXPECT_EQ(x11test::WaitForExit(check, kWaitMs), 0) << Output("reopen");
}

// F1 on a highlighted menu item: on a site made by the script, Alt+W opens Workgroup on Add, F1 there puts crewdesk in its
// help mode and the menu closes on the item, and the layer's help window shows the item's help
// context; Esc closes it and the screen is as before.
TEST_F(CrewdeskDisplayTest, FOneOnAMenuItemOpensTheHelpWindowWithItsContext) {
    // The context of the Workgroup commands is also the Edit Workgroup dialog's.
    const HelpWindowShown expected =
        ExpectedHelpWindow(kHelpWorkgroups, {"Workgroup Add, Edit and Delete commands", "Edit Workgroup dialog"});
    ASSERT_GT(expected.picture.width, 0) << "no help window in the test's own layer";
    EXPECT_EQ(expected.text, "Help file: CORVAN50.HLP\nContext: 7020\n"
                             "Topic: Workgroup Add, Edit and Delete commands, Edit Workgroup dialog");
    const std::string fileNew = testsupport::FileNewScript();
    const layer::Picture start = HeadlessScreen("start", fileNew);

    // A site is open, so that Workgroup Add is enabled.
    crewdesk_ = StartCrewdesk("display", {"--display", "--script", WriteScript("display", fileNew)},
                              Server().DisplayName());
    ASSERT_GT(crewdesk_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    Server().Focus(window);
    ExpectScreen(start, "crewdesk_help_start.png");
    Server().Press("w", "Alt_L");
    WaitForChange(start);
    Server().Press("F1");
    layer::Picture shot;
    PollUntil([&] {
        shot = Server().Screenshot();
        return DifferingPixels(Cut(shot, expected.rect), expected.picture) == 0;
    });
    const std::string picture = testsupport::PicturePath("crewdesk_menu_item_help.png");
    ASSERT_TRUE(layer::WritePicture(shot, picture));
    EXPECT_EQ(DifferingPixels(Cut(shot, expected.rect), expected.picture), 0) << "see " << picture;

    Server().Press("Escape");
    ExpectScreen(start, "crewdesk_help_closed.png");
    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(crewdesk_, kWaitMs), 0) << Output("display");
    crewdesk_ = -1;
}

// The owner-drawn rows on the display: on a site with Sales, Ann Lee assigned to it and Bob Marsh
// not, a click on Bob's row selects it; the screen, with the workgroup's and the people's icons
// drawn on the highlight, is the one headless gives when the script selects the row.
TEST_F(CrewdeskDisplayTest, SelectedOwnerDrawnRowsLookAsHeadless) {
    const std::string made = testsupport::FileNewScript() + testsupport::AddWorkgroupScript("Sales") +
                             AddUserScript("Ann Lee", "annpw") + AddUserScript("Bob Marsh", "bobpw") +
                             "select 1003 \"Ann Lee\"\nclick 1005\n";
    const layer::Picture before = HeadlessScreen("headless-made", made);
    const layer::Picture selected = HeadlessScreen("headless-selected", made + "select 1003 \"Bob Marsh\"\n");
    ASSERT_GT(DifferingPixels(before, selected), 0);

    crewdesk_ = StartCrewdesk("display", {"--display", "--script", WriteScript("display", made)},
                              Server().DisplayName());
    ASSERT_GT(crewdesk_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    Server().Focus(window);
    ExpectScreen(before, "crewdesk_rows_before.png");
    // Bob's row, the only one of the unassigned list, in the list's first row.
    Server().Click(kUnassignedFirstRow);
    ExpectScreen(selected, "crewdesk_rows_selected.png");

    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(crewdesk_, kWaitMs), 0) << Output("display");
    crewdesk_ = -1;
}

// Alt+Space opens the main window's system menu over the screen, and its Close, chosen by its
// letter, ends the program with 0 as the window manager's close does.
TEST_F(CrewdeskDisplayTest, AltSpaceOpensTheSystemMenuWhoseCloseEndsTheProgram) {
    const layer::Picture start = HeadlessScreen("start", "");
    crewdesk_ = StartCrewdesk("display", {"--display"}, Server().DisplayName());
    ASSERT_GT(crewdesk_, 0);
    ::Window window = 0;
    ASSERT_TRUE(PollUntil([&] { return (window = Server().FindWindow(kXWindowTitle)) != 0; })) << Output("display");
    Server().Focus(window);
    ExpectScreen(start, "crewdesk_system_menu_before.png");
    Server().Press("space", "Alt_L");
    const layer::Picture open = WaitForChange(start);
    const std::string picture = testsupport::PicturePath("crewdesk_system_menu.png");
    ASSERT_TRUE(layer::WritePicture(open, picture));
    EXPECT_GT(DifferingPixels(open, start), 0) << "no system menu; see " << picture;
    Server().Press("c");
    EXPECT_EQ(x11test::WaitForExit(crewdesk_, kWaitMs), 0) << Output("display");
    crewdesk_ = -1;
}

}  // namespace
