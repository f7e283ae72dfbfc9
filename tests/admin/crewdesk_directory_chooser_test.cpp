// The directory chooser of crewdesk's File New, driven by a script in the real program: a
// double-click in its directory list moves into a directory, and the site is made there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crewdesk_run.h"
#include "groupsched/data/workgroup.h"

namespace {

using testsupport::FileNewScript;
using testsupport::ProgramRun;

struct ChooserCase {
    const char* name;
    std::vector<std::string> directories;
    std::string chosen;  // where the list's middle lies: on it, or below the last directory
};

class CrewdeskDirectoryChooser : public testsupport::CrewdeskRun,
                                 public testing::WithParamInterface<ChooserCase> {};

TEST_P(CrewdeskDirectoryChooser, ADoubleClickInTheListMovesIntoTheDirectoryWhereFileNewMakesTheSite) {
    const ChooserCase& c = GetParam();
    for (const std::string& directory : c.directories) std::filesystem::create_directory(root.Site() + directory);
    ProgramRun run = RunScript("run", FileNewScript("  doubleclick 1121\n"));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(WORKGROUPEXISTS((root.Site() + c.chosen + "/").c_str())) << run.out;
    EXPECT_FALSE(WORKGROUPEXISTS(root.Site().c_str())) << "not where the chooser opened";
}

INSTANTIATE_TEST_SUITE_P(Cases, CrewdeskDirectoryChooser,
                         testing::Values(ChooserCase{"BelowTheLastDirectory", {"alpha", "beta"}, "beta"},
                                         ChooserCase{"OnADirectory", {"a1", "a2", "a3", "a4", "a5"}, "a3"}),
                         [](const testing::TestParamInfo<ChooserCase>& info) { return info.param.name; });

}  // namespace
