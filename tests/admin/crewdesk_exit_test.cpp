// crewdesk ending a session on a site it opened with File Open (and so holds the site lock of):
// whichever way the session ends, the program exits cleanly and the lock is free afterwards.
#include <gtest/gtest.h>

#include <string>

#include "admin_site.h"
#include "crewdesk_run.h"

namespace {

using testsupport::AddWorkgroupScript;
using testsupport::FileNewScript;
using testsupport::kFileOpenScript;
using testsupport::OtherProcessGetsSiteLock;
using testsupport::ProgramRun;

using CrewdeskExit = testsupport::CrewdeskRun;

TEST_F(CrewdeskExit, ASiteOpenedWithFileOpenIsLeftCleanlyAndUnlocked) {
    ProgramRun made = RunScript("new", FileNewScript() + AddWorkgroupScript("Sales"));
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    const struct {
        const char* name;
        const char* ending;
    } cases[] = {
        {"site-left-open", ""},
        {"file-exit", "menu \"File/Exit\"\n"},
        {"open-again", kFileOpenScript},
    };
    for (const auto& c : cases) {
        ProgramRun run =
            RunScript(c.name, std::string(kFileOpenScript) + "check control 1022 list \"Sales\"\n" + c.ending);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(run.err, "") << c.name;
        EXPECT_EQ(run.out.find("script failure"), std::string::npos) << c.name << "\n" << run.out;
        EXPECT_TRUE(OtherProcessGetsSiteLock(root.Site())) << c.name;
    }
}

}  // namespace
