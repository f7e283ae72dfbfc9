// The crewdesk program run as its own process with a script: File New making a real site in the
// directory it starts in, a workgroup and a user added through their dialogs, the user assigned
// on the main window's form, a picture of the main window;
// the exit codes and messages of failing and bad scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin_site.h"
#include "crewdesk_run.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/workgroup.h"
#include "groupsched/data/workgroups/member_list.h"

namespace {

using testsupport::FileText;
using testsupport::ProgramRun;

using CrewdeskScriptTest = testsupport::CrewdeskRun;

TEST_F(CrewdeskScriptTest, FileNewMakesTheSiteWithAWorkgroupAndAnAssignedUser) {
    const std::string picture = File("crewdesk.png");
    const std::string script =
        "check menu \"File/New...\" enabled\n" + testsupport::FileNewScript() +
        testsupport::AddWorkgroupScript("Sales") +
        "check control 1022 list \"Sales\"\n"
        "menu \"Member/Add/User...\"\n"
        "dialog 107\n"
        "  type 1000 \"Ann Lee\"\n"
        "  type 1006 \"annpw\"\n"
        "  type 1007 \"annpw\"\n"
        "  click 1\n"
        "end\n"
        "select 1003 \"Ann Lee\"\n"
        "click 1005\n"
        "check control 1002 list \"Ann Lee\"\n"
        "check control 1003 list\n"
        "check frame visible\n"
        "picture frame " + picture + "\n";
    ProgramRun run = RunScript("new", script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("file dialog hwnd=0002 text=\"Create Group Files\" value=1"), std::string::npos) << run.out;
    EXPECT_TRUE(WORKGROUPEXISTS(root.Site().c_str()));
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(root.Site().c_str(), "CREWDESK"));
    WGMEMBER ann;
    ASSERT_TRUE(GETWORKGROUPMEMBER(root.Site().c_str(), "Ann Lee", &ann));
    EXPECT_TRUE(VerifyMemberPassword(&ann, kLoginLevel, "annpw"));
    CWGMEMBERLIST list(root.Site().c_str(), FALSE);
    ASSERT_TRUE(list.IsOk());
    EXPECT_TRUE(list.ISMEMBERASSIGNED("Ann Lee", "Sales"));
    EXPECT_EQ(FileText(picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(CrewdeskScriptTest, TheDirectoryChoosersControlsAreCheckedInsideItsBlock) {
    const std::string script =
        "menu \"File/New...\"\n"
        "filedialog 1536 \"Create Group Files\"\n"
        "  check control 1103 text \"Directory does not contain workgroup files.\"\n"
        "  check control 1 enabled\n"
        "  click 2\n"
        "end\n";
    ProgramRun run = RunScript("chooser", script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(WORKGROUPEXISTS(root.Site().c_str())) << "cancelled";
}

TEST_F(CrewdeskScriptTest, CtrlWPressesTheAddWorkgroupAccelerator) {
    const std::string script = testsupport::FileNewScript() +
                               "key w ctrl\n"
                               "dialog 121\n"
                               "  type 1000 \"Sales\"\n"
                               "  click 1\n"
                               "end\n"
                               "check control 1022 list \"Sales\"\n";
    ProgramRun run = RunScript("accelerator", script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    CWGMEMBERLIST list(root.Site().c_str(), FALSE);
    ASSERT_TRUE(list.IsOk());
    EXPECT_TRUE(list.DOESWORKGROUPEXIST("Sales"));
}

// The Workgroup menu's enabling rules depend on an open site and on its workgroups: each check
// sees the state they give now, not the one computed when the menu was last opened.
TEST_F(CrewdeskScriptTest, MenuChecksSeeTheStateTheEnablingRulesGiveNow) {
    const std::string script = "check menu \"Workgroup/Add...\" grayed\n"
                               "check menu \"Workgroup/Edit...\" grayed\n" +
                               testsupport::FileNewScript() +
                               "check menu \"Workgroup/Add...\" enabled\n"
                               "check menu \"Workgroup/Edit...\" grayed\n"
                               "menu \"Workgroup/Add...\"\n"
                               "dialog 121\n"
                               "  type 1000 \"Sales\"\n"
                               "  click 1\n"
                               "end\n"
                               "check menu \"Workgroup/Edit...\" enabled\n"
                               "check menu \"Workgroup/Delete\" enabled\n";
    ProgramRun run = RunScript("menu", script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

TEST_F(CrewdeskScriptTest, FailedChecksAndUnusedExpectationsExitOne) {
    const struct {
        const char* script;
        const char* output;
    } cases[] = {
        {"check control 1022 list \"Sales\"\n",
         "script failure: step \"line 1: check control 1022 list \"Sales\"\": list holds (empty), expected \"Sales\""},
        {"check window \"Nowhere\" visible\n",
         "script failure: step \"line 1: check window \"Nowhere\" visible\": no window with the caption \"Nowhere\""},
        {"menu \"File/Print\"\n", "script failure: step \"line 1: menu \"File/Print\"\": the menu bar has no command \"File/Print\""},
        {"dialog 121\n  click 1\nend\n", "script unused: never came up: expected dialog 121"},
        {"select 1003 \"Nobody\"\n", "script failure: step \"line 1: select 1003 \"Nobody\"\": "},
    };
    int n = 0;
    for (const auto& c : cases) {
        ProgramRun run = RunScript("case" + std::to_string(n++), c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script << run.out;
        EXPECT_NE(run.out.find(c.output), std::string::npos) << c.script << "\n" << run.out;
    }
}

TEST_F(CrewdeskScriptTest, BadScriptsExitTwoWithFileAndLineBeforeAnythingRuns) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"# the host's lines are not CREWDESK's\nopen 1\n", ":2: unknown action \"open\""},
        {"help \"Help/Contents...\"\n", ":1: unknown action \"help\""},
        {"picture module out.png\n", ":1: unknown window \"module\": frame, window \"CAPTION\", control ID or screen"},
        {"check status \"Ready\"\n", ":1: unknown window \"status\": frame, window \"CAPTION\", control ID"},
        {"filedialog 1536\n  click 1\n", ":1: dialog block not closed by end"},
        {"dialog 122\n  filedialog\nend\n", ":2: filedialog inside a dialog block: close the block with end first"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "bad" + std::to_string(n++);
        ProgramRun run = RunScript(name, c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_EQ(run.err, File(name) + ".script" + c.error + "\n") << c.script;
        EXPECT_EQ(run.out, "") << c.script;
    }
}

// The command line's own mistakes are told with the usage (tests/platform/command_line).
TEST_F(CrewdeskScriptTest, BadArgumentsExitTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--script", "/nonexistent/admin.txt"}, "/nonexistent/admin.txt: cannot read the script\n"},
        {{"--script"}, "crewdesk: --script needs a value\nusage: crewdesk --script FILE\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        ProgramRun run = Run("args" + std::to_string(n++), c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
    }
}

}  // namespace
