// The corvan program run as its own process on a temporary home with the test module: its exit
// code, its transcript on stdout, its pictures, and several users at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine_test_files.h"
#include "program_run.h"
#include "win/gdi_screen.h"
#include "win/profile.h"

namespace {

using testsupport::FileText;
using testsupport::ProgramRun;

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class CorvanProgramTest : public testing::Test {
protected:
    // Starts corvan with a script on a home of the scratch directory; the caller waits.
    pid_t Start(const std::string& name, const std::string& script, const std::string& user = "alice",
                const std::vector<std::string>& more = {}) {
        const std::string base = scratch.File(name);
        WriteFile(base + ".script", script);
        std::vector<std::string> arguments{"--home", base + ".home", "--script", base + ".script",
                                           "--user", user,           "--module", "TESTMOD.DLL"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return testsupport::StartProgram(CORVAN_PROGRAM, arguments, base);
    }
    ProgramRun Finish(const std::string& name, pid_t pid) { return testsupport::FinishProgram(pid, scratch.File(name)); }
    ProgramRun RunScript(const std::string& name, const std::string& script) { return Finish(name, Start(name, script)); }

    engine_test::ScratchDirectory scratch;
};

TEST_F(CorvanProgramTest, SessionRunsEndToEndWithTranscriptAndPicture) {
    const std::string picture = scratch.File("frame.png");
    ProgramRun run = RunScript("session",
                        "# open the module, use its menu, a box and a dialog, then look\n"
                        "open 1\n"
                        "menu \"Test/Say Hello\"\n"
                        "check status \"Hello from the test module\"\n"
                        "menu 2002\n"
                        "box containing \"go on\" No\n"
                        "check status \"Answer: no\"\n"
                        "menu \"Test/Settings...\"\n"
                        "dialog 300\n"
                        "  type 101 \"Alice\"\n"
                        "  click 102\n"
                        "  check control 102 checked\n"
                        "  click 1\n"
                        "end\n"
                        "check status \"Name: Alice\"\n"
                        "check menu \"Test/Greyed\" grayed\n"
                        "close\n"
                        "check menu \"Modules/Test Module\" enabled\n"
                        "open \"Test Module\"\n"
                        "check window \"Test Module\" visible\n"
                        "date 2025-03-14\n"
                        "appointment add dentist \"Dentist\" 2025-03-14 09:30 45\n"
                        "advance 2000\n"
                        "picture frame " + picture + "\n"
                        "menu \"File/Exit\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {"step     hwnd=0002 text=\"line 2: open 1\"", "testmod: MM_MENUCOMMAND 2001",
                             "status   hwnd=0004 text=\"Hello from the test module\"",
                             "box      hwnd=0007 caption=\"Test Module\" text=\"Shall the test module go on?\"",
                             "testmod: MM_DATECHANGED 739690", "testmod: NOTIFY 1074 kind=1 current=\\\"Dentist\\\"",
                             "testmod: window destroyed", "[  2.000s] step", "testmod: CLOSEMODULE"})
        EXPECT_NE(run.out.find(line), std::string::npos) << "missing: " << line << "\n" << run.out;
    std::optional<layer::Picture> png = layer::ReadPicture(picture);
    ASSERT_TRUE(png.has_value());
    EXPECT_GT(png->width, 100);
    const std::string settings = scratch.File("session.home/TORVEX.INI");
    char user[32] = "";
    GetPrivateProfileString("Corvan", "USERNAME", "", user, sizeof user, settings.c_str());
    EXPECT_STREQ(user, "alice");
}

// The day: the status bar's date pane shows the host's day; Previous Day, Next Day and Go To
// Date change it from the host's bar and from the module's, and each change reaches the open
// module window. A refused or cancelled Go To Date changes nothing.
TEST_F(CorvanProgramTest, DayCommandsMoveTheHostDateAndTellTheModuleWindow) {
    ProgramRun run = RunScript("day",
                               "date 2025-03-14\n"
                               "date shows \"Fri 14 Mar 2025\"\n"
                               "menu \"Date/Next Day\"\n"
                               "date shows \"Sat 15 Mar 2025\"\n"
                               "open 1\n"
                               "menu \"Date/Next Day\"\n"
                               "date shows \"Sun 16 Mar 2025\"\n"
                               "menu \"Date/Previous Day\"\n"
                               "menu \"Date/Previous Day\"\n"
                               "date shows \"Fri 14 Mar 2025\"\n"
                               "menu \"Date/Go To Date...\"\n"
                               "dialog 530 \"Go To Date\"\n"
                               "  check control 101 text \"2025-03-14\"\n"
                               "  type 101 \"2025-02-30\"\n"
                               "  click 1\n"
                               "  type 101 \"2025-12-31\"\n"
                               "  click 1\n"
                               "end\n"
                               "box containing \"\\\"2025-02-30\\\" is not a date\" OK\n"
                               "date shows \"Wed 31 Dec 2025\"\n"
                               "menu \"Date/Go To Date...\"\n"
                               "dialog 530\n"
                               "  type 101 \"2026-01-05\"\n"
                               "  click 2\n"
                               "end\n"
                               "date shows \"Wed 31 Dec 2025\"\n"
                               "close\n"
                               "menu \"Date/Go To Date...\"\n"
                               "dialog 530\n"
                               "  type 101 \"2024-02-29\"\n"
                               "  key Enter\n"
                               "end\n"
                               "date shows \"Thu 29 Feb 2024\"\n"
                               "menu \"File/Exit\"\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // Only the changes made while the module window was open reach it, in order.
    std::vector<std::string> told;
    for (std::size_t at = run.out.find("testmod: MM_DATECHANGED "); at != std::string::npos;
         at = run.out.find("testmod: MM_DATECHANGED ", at + 1))
        told.push_back(run.out.substr(at + 24, run.out.find('"', at) - at - 24));
    EXPECT_EQ(told, (std::vector<std::string>{"739692", "739691", "739690", "739982"})) << run.out;
    EXPECT_NE(run.out.find("date     hwnd=0005 text=\"Thu 29 Feb 2024\""), std::string::npos) << run.out;
}

// The test module greys "Greyed" when the host asks it for its menu state: a check before any
// menu was opened already sees it greyed, as the user opening the menu would.
TEST_F(CorvanProgramTest, MenuChecksSeeTheStateTheModuleGivesWhenTheMenuOpens) {
    ProgramRun run = RunScript("menustate",
                               "open 1\n"
                               "check menu \"Test/Greyed\" grayed\n"
                               "check menu \"Test/Say Hello\" enabled\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("testmod: MM_UPDATEMENUSTATE"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("MM_MENUCOMMAND"), std::string::npos) << "nothing chosen\n" << run.out;
}

// Top-level mouse and key lines act on the active module window; with none they fail.
// A picture with the menu open shows the module's pop-up over the screen, and the menu closes
// with nothing chosen: the screen afterwards is the one before. A command the bar lacks fails.
TEST_F(CorvanProgramTest, APictureWithTheMenuOpenShowsItsPopupAndChoosesNothing) {
    const std::string before = scratch.File("before.png"), open = scratch.File("open.png");
    const std::string after = scratch.File("after.png");
    ProgramRun run = RunScript("menupicture", "open 1\n"
                                              "picture screen " + before + "\n"
                                              "picture menu \"Test/Say Hello\" " + open + "\n"
                                              "picture screen " + after + "\n"
                                              "picture menu \"Test/Nothing\" " + scratch.File("none.png") + "\n");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("the menu bar has no command \\\"Test/Nothing\\\""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("MM_MENUCOMMAND"), std::string::npos) << "nothing chosen\n" << run.out;
    const std::optional<layer::Picture> shotBefore = layer::ReadPicture(before), shotOpen = layer::ReadPicture(open),
                                        shotAfter = layer::ReadPicture(after);
    ASSERT_TRUE(shotBefore && shotOpen && shotAfter);
    EXPECT_NE(shotOpen->pixels, shotBefore->pixels) << "no pop-up in " << open;
    EXPECT_EQ(shotAfter->pixels, shotBefore->pixels);
    EXPECT_FALSE(std::filesystem::exists(scratch.File("none.png")));
}

TEST_F(CorvanProgramTest, AdvanceOnRealTimeLetsTheProgramRunThatLongBeforeTheNextLine) {
    ProgramRun run = Finish("realtime", Start("realtime", "open 1\nadvance 300\nclose\n", "alice", {"--real-clock"}));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t close = run.out.find("text=\"line 3: close\"");
    ASSERT_NE(close, std::string::npos) << run.out;
    // The transcript line starts with the time on the program's clock: "[  0.312s] step ...".
    const std::size_t stamp = run.out.rfind('[', close);
    ASSERT_NE(stamp, std::string::npos);
    EXPECT_GE(std::stod(run.out.substr(stamp + 1)), 0.3) << run.out;
}

TEST_F(CorvanProgramTest, TopLevelControlLinesNeedAnActiveModuleWindow) {
    ProgramRun run = RunScript("nowindow", "click 0\npress 0 at 5 5 right\n");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("script failure: step \"line 1: click 0\": no module window is active"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("script failure: step \"line 2: press 0 at 5 5 right\": no module window is active"),
              std::string::npos)
        << run.out;
}

TEST_F(CorvanProgramTest, ScriptProblemsGiveAFailingExitWithTheirReason) {
    struct Case {
        const char* script;
        const char* output;
    } const cases[] = {
        {"open 1\ncheck status \"Ready\"\n",
         "script failure: step \"line 2: check status \"Ready\"\": status text is \"\", expected \"Ready\""},
        {"open 1\nmenu 2002\n", "script failure: unexpected box caption \"Test Module\""},
        {"dialog 300\n  click 1\nend\n", "script unused: never came up: expected dialog 300"},
        {"open 2\n", "script failure: step \"line 1: open 2\": no module 2 is loaded"},
        {"menu \"Test/Fly\"\n", "the menu bar has no command \"Test/Fly\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        ProgramRun run = RunScript("case" + std::to_string(n++), c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script << run.out;
        EXPECT_NE(run.out.find(c.output), std::string::npos) << c.script << "\n" << run.out;
    }
}

TEST_F(CorvanProgramTest, BadScriptRunsNothing) {
    ProgramRun run = RunScript("bad", "open 1\n\nfly away\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, scratch.File("bad.script") + ":3: unknown action \"fly\"\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(scratch.File("bad.home")));
}

TEST_F(CorvanProgramTest, SeveralUsersRunAtOnceEachInTheirOwnHome) {
    const std::string script =
        "open 1\n"
        "appointment add review \"Review\" 2025-03-14 10:00 60\n"
        "appointment change review \"Review moved\" 2025-03-14 11:00 60\n"
        "menu \"File/Exit\"\n";
    pid_t alice = Start("alice", script, "alice");
    pid_t bob = Start("bob", script, "bob");
    ProgramRun a = Finish("alice", alice);
    ProgramRun b = Finish("bob", bob);
    for (const ProgramRun* run : {&a, &b}) {
        EXPECT_EQ(run->exitCode, 0) << run->out << run->err;
        EXPECT_NE(run->out.find("NOTIFY 1074 kind=2 current=\\\"Review moved\\\" previous=\\\"Review\\\""),
                  std::string::npos)
            << run->out;
        EXPECT_NE(run->out.find("directory=" + scratch.File(run == &a ? "alice.home" : "bob.home") + "/modules"),
                  std::string::npos)
            << run->out;
    }
    for (const char* user : {"alice", "bob"}) {
        char name[32] = "";
        GetPrivateProfileString("Corvan", "USERNAME", "", name, sizeof name,
                                scratch.File(std::string(user) + ".home/TORVEX.INI").c_str());
        EXPECT_STREQ(name, user);
        EXPECT_TRUE(std::filesystem::exists(scratch.File(std::string(user) + ".home/database/appoint.fil")));
    }
}

}  // namespace
