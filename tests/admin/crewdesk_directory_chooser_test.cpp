// The directory chooser of crewdesk's File New, driven by a script in the real program: a
// double-click in its directory list moves into a directory, and the site is made there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "groupsched/workgroup.h"
#include "program_run.h"
#include "site_directory.h"

namespace {

TEST(CrewdeskDirectoryChooser, ADoubleClickInTheListMovesIntoTheDirectoryWhereFileNewMakesTheSite) {
    struct Case {
        const char* name;
        std::vector<std::string> directories;
        std::string chosen;  // where the list's middle lies: on it, or below the last directory
    };
    const Case cases[] = {
        {"below the last directory", {"alpha", "beta"}, "beta"},
        {"on a directory", {"a1", "a2", "a3", "a4", "a5"}, "a3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SiteDirectory root;
        for (const std::string& directory : c.directories) std::filesystem::create_directory(root.Site() + directory);
        const std::string base = (root.Root() / "run").string();
        std::ofstream(base + ".script") << "menu \"File/New...\"\n"
                                           "filedialog 1536 \"Create Group Files\"\n"
                                           "  doubleclick 1121\n"
                                           "  click 1\n"
                                           "end\n"
                                           "dialog 122 \"Create Administrator Password\"\n"
                                           "  type 1033 \"crewdesk\"\n"
                                           "  type 1104 \"crewdesk\"\n"
                                           "  click 1\n"
                                           "end\n";
        const testsupport::ProgramRun run = testsupport::FinishProgram(
            testsupport::StartProgram(CREWDESK_PROGRAM, {"--script", base + ".script"}, base, root.Site()), base);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(WORKGROUPEXISTS((root.Site() + c.chosen + "/").c_str())) << run.out;
        EXPECT_FALSE(WORKGROUPEXISTS(root.Site().c_str())) << "not where the chooser opened";
    }
}

}  // namespace
