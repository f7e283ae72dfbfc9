// The real corvan with TEAMCAL and CRVMAIL on one home: both load and open in the one host frame,
// each answering as itself, and both close at the end of the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mail_host.h"
#include "program_run.h"

namespace {

using mailtest::kBob;
using mailtest::MailWorld;

TEST(CorvanWithMail, TheMailModuleLoadsBesideTeamcal) {
    MailWorld world;
    const std::string home = world.scratch() / "bob";
    std::filesystem::create_directories(home + "/modules");
    // Bob's mail log-in, where his organiser's modules keep it.
    kvhost_set_user_directory((home + "/modules").c_str());
    MailWorld::LogInAs(kBob);
    const std::string script = world.scratch() / "session.script";
    std::ofstream(script) << "advance 120000\n"
                             "menu \"File/Exit\"\n";
    const std::string base = world.scratch() / "session";
    const pid_t pid = testsupport::StartProgram(
        CORVAN_PROGRAM,
        {"--home", home, "--script", script, "--user", "bob", "--module", "TEAMCAL.DLL", "--module", "CRVMAIL.DLL"},
        base);
    const testsupport::ProgramRun run = testsupport::FinishProgram(pid, base);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {"Module#1 TEAMCAL.DLL loaded: \\\"Group Scheduling\\\"",
                             "Module#2 CRVMAIL.DLL loaded: \\\"Corvan Mail\\\""})
        EXPECT_NE(run.out.find(line), std::string::npos) << "missing: " << line << "\n" << run.out;
    EXPECT_EQ(run.out.find("not loaded"), std::string::npos) << run.out;
}

}  // namespace
