// Every program says how to use it: --help (usage, options, what a home and a site are, where
// files go) and --version end with 0; a wrong command line gets the reason and the same usage on
// standard error, and 2; a run with nothing to do says so, and 2. Each program runs as its own
// process, in a scratch directory of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_directory.h"

namespace {

struct Program {
    const char* name;
    const char* path;
    const char* filesWhere;  // a place --help names where the program's files go
};

const Program kPrograms[] = {
    {"corvan", CORVAN_PROGRAM, "DIR/TORVEX.INI"},
    {"crewdesk", CREWDESK_PROGRAM, "WGSTATUS.FIL"},
    {"group_site_setup", GROUP_SITE_SETUP_PROGRAM, "SESSION_DIR/site"},
    {"postoffice_admin", POSTOFFICE_ADMIN_PROGRAM, "DIR/mailboxes/"},
};

class ProgramUsage : public testing::Test {
protected:
    testsupport::ProgramRun Run(const Program& program, const std::vector<std::string>& arguments) {
        const std::string base = scratch / ("run" + std::to_string(runs++));
        return testsupport::FinishProgram(testsupport::StartProgram(program.path, arguments, base, scratch.path()),
                                          base);
    }
    // The usage lines of the program: its --help up to the first blank line.
    std::string Usage(const Program& program) {
        const std::string help = Run(program, {"--help"}).out;
        return help.substr(0, help.find("\n\n") + 1);
    }

    ScratchDirectory scratch{"program-usage"};
    int runs = 0;
};

TEST_F(ProgramUsage, HelpTellsTheUsageTheOptionsAHomeASiteAndWhereFilesGo) {
    for (const Program& program : kPrograms) {
        const testsupport::ProgramRun run = Run(program, {"--help"});
        EXPECT_EQ(run.exitCode, 0) << program.name;
        EXPECT_EQ(run.err, "") << program.name;
        EXPECT_TRUE(run.out.starts_with(std::string("usage: ") + program.name + " ")) << run.out;
        for (const std::string& part : {std::string("  --help "), std::string("  --version "),
                                        std::string("A home is"), std::string("site"), std::string(program.filesWhere),
                                        std::string("Exit codes: 0 ")})
            EXPECT_NE(run.out.find(part), std::string::npos)
                << program.name << " lacks \"" << part << "\"\n" << run.out;
    }
}

TEST_F(ProgramUsage, VersionTellsTheNameAndVersion) {
    for (const Program& program : kPrograms) {
        const testsupport::ProgramRun run = Run(program, {"--version"});
        EXPECT_EQ(run.exitCode, 0) << program.name;
        EXPECT_EQ(run.out, std::string(program.name) + " " + WG_VERSION + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(ProgramUsage, AWrongCommandLineGetsItsReasonAndTheUsage) {
    const struct {
        const Program& program;
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {kPrograms[0], {"--home", "h", "--frobnicate"}, "unknown option --frobnicate"},
        {kPrograms[0], {"--home"}, "--home needs a value"},
        {kPrograms[0], {"--script", "s.txt"}, "--home DIR is required"},
        {kPrograms[0], {"--home", "h", "--script", "s.txt", "extra"}, "unexpected argument extra"},
        {kPrograms[1], {"-x"}, "unknown option -x"},
        {kPrograms[1], {"--script"}, "--script needs a value"},
        {kPrograms[2], {"--frobnicate"}, "unknown option --frobnicate"},
        {kPrograms[2], {}, "no command given"},
        {kPrograms[2], {"plant", "x"}, "unknown command plant"},
        {kPrograms[2], {"homes"}, "homes takes one SESSION_DIR"},
        {kPrograms[2], {"schedule", "--home", "h"}, "schedule needs --home and --date"},
        {kPrograms[2],
         {"schedule", "--home", "h", "--date", "2025-13-01"},
         "the date 2025-13-01 is not a day YYYY-MM-DD"},
        {kPrograms[3], {"--frobnicate", "po", "list"}, "unknown option --frobnicate"},
        {kPrograms[3], {"po"}, "give the post office's DIR and a command"},
        {kPrograms[3], {"po", "remove", "alice"}, "unknown command remove"},
        {kPrograms[3], {"po", "list", "extra"}, "wrong arguments for list"},
    };
    for (const auto& c : cases) {
        const testsupport::ProgramRun run = Run(c.program, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.reason;
        EXPECT_EQ(run.out, "") << c.reason;
        EXPECT_EQ(run.err, std::string(c.program.name) + ": " + c.reason + "\n" + Usage(c.program));
    }
}

// corvan and crewdesk with neither a script nor a display would come up and end at once.
TEST_F(ProgramUsage, NothingToDoIsSaidAndMakesNothing) {
    const std::string kCorvanHasNothingToDo =
        "nothing to do: give a --script FILE to run, or --display to show the organiser";
    const struct {
        const Program& program;
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {kPrograms[0], {"--home", "home"}, kCorvanHasNothingToDo},
        {kPrograms[0], {"--home", "home", "--real-clock"}, kCorvanHasNothingToDo},
        {kPrograms[1], {}, "nothing to do: give a --script FILE to run, or --display to show the window"},
    };
    for (const auto& c : cases) {
        const testsupport::ProgramRun run = Run(c.program, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.program.name;
        EXPECT_EQ(run.out, "") << c.program.name;
        EXPECT_EQ(run.err, std::string(c.program.name) + ": " + c.reason + "\n" + Usage(c.program));
        EXPECT_FALSE(std::filesystem::exists(scratch / "home")) << "no home is made";
    }
}

}  // namespace
