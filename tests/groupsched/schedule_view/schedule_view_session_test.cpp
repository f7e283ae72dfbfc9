// The schedule view as a user drives it: corvan runs a script with TEAMCAL on a site with twelve
// workgroups, whose 39 lines are listed and connected at log-in. The list's lines come in the
// order of their workgroups, each member under his own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "corvan_site_home.h"
#include "win/gdi_screen.h"

namespace {

using viewtest::CorvanSiteHome;
using viewtest::SiteWorkgroup;

// Twelve workgroups of uneven sizes, 39 lines in all; "2nd Floor" is a resource whose name starts
// with a digit.
const std::vector<SiteWorkgroup> kWorkgroups = {
    {"Accounts", {"Ola Kerr"}, {}},
    {"Building", {"Uma Rees", "Cal Ng", "Kit Vale"}, {"2nd Floor"}},
    {"Canteen", {}, {}},
    {"Design", {"Zoe Hart", "Abe Hart", "Max Dunn"}, {}},
    {"Estates", {"Ray Cobb", "Bea Lund"}, {}},
    {"Finance", {"Gus Tam", "Eli Fox", "Wes Kirk", "Ida Moss", "Quy Hale"}, {}},
    {"Garage", {"Hal Ives"}, {}},
    {"Helpdesk", {}, {}},
    {"Imports", {"Tia Bell", "Jon Pike"}, {}},
    {"Joinery", {"Sam Roe", "Dee Ray", "Yul Penn"}, {}},
    {"Kitchen", {"Fay Orr", "Vic Lamb", "Lou Beck", "Ned Ash"}, {}},
    {"Legal", {"Xia Holt", "Pat Wynn"}, {}},
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One line of the list as it should read: the workgroup index three places wide, then the name.
std::string LineText(int workgroupIndex, const std::string& name) {
    char index[8];
    std::snprintf(index, sizeof index, "%3d", workgroupIndex);
    return index + name;
}

struct Line {
    std::string text;
    bool workgroup;
};

// The lines in the order the user should see them: each workgroup, then its members by name.
std::vector<Line> ExpectedLines() {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < kWorkgroups.size(); ++i) {
        const int index = static_cast<int>(i);
        lines.push_back({LineText(index, ""), true});
        std::vector<std::string> members = kWorkgroups[i].users;
        members.insert(members.end(), kWorkgroups[i].resources.begin(), kWorkgroups[i].resources.end());
        std::sort(members.begin(), members.end());
        for (const std::string& member : members) lines.push_back({LineText(index, member), false});
    }
    return lines;
}

// What went wrong in a run: its exit code and the script's failures.
std::string Problems(const testsupport::ProgramRun& run) {
    std::string problems = "exit code " + std::to_string(run.exitCode) + "\n" + run.err;
    for (std::size_t at = run.out.find("script "); at != std::string::npos; at = run.out.find("script ", at + 1))
        if (at == 0 || run.out[at - 1] == '\n') problems += run.out.substr(at, run.out.find('\n', at) - at) + "\n";
    return problems;
}

class ScheduleViewSession : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(home_.Make(kWorkgroups)); }

    // The script after the module window is open on the session's day.
    testsupport::ProgramRun RunInModule(const std::string& name, const std::string& lines) {
        return home_.RunScript(name, std::string("date ") + viewtest::kSessionDate +
                                         "\nopen \"Group Scheduling\"\n" + lines + "menu \"File/Exit\"\n");
    }

    CorvanSiteHome home_;
};

TEST_F(ScheduleViewSession, TwelveWorkgroupsListEachMemberUnderItsOwnWorkgroup) {
    const std::vector<Line> lines = ExpectedLines();
    ASSERT_EQ(lines.size(), 39u);
    std::string check = "check control 1001 list";
    for (const Line& line : lines) check += " " + Quoted(line.text);
    const testsupport::ProgramRun run =
        RunInModule("order", check + "\npicture module " + home_.File("order.png") + "\n");
    EXPECT_EQ(run.exitCode, 0) << Problems(run);
    EXPECT_TRUE(layer::ReadPicture(home_.File("order.png")).has_value());
}

}  // namespace
