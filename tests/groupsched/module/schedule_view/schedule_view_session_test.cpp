// The schedule view as a user drives it: corvan runs a script with TEAMCAL on a site with twelve
// workgroups, whose 39 lines are listed and connected at log-in. The list's lines come in the
// order of their workgroups, each member under his own; whatever key scrolls the list, the grid's
// rows stay beside the list's lines, as the pictures of both show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "corvan_site_home.h"
#include "win/gdi_screen.h"
#include "win/windows.h"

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

// The height of a list line and a grid row as the module window measures it: the height and
// leading of a device context's font.
int RowHeight() {
    HDC dc = GetDC(HWND());
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    ReleaseDC(HWND(), dc);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

// For each whole line of the list's picture, whether it is a workgroup's: only a workgroup's line
// draws its bitmap left of the members' indent.
std::vector<bool> ListedWorkgroups(const layer::Picture& list, int rowHeight) {
    std::vector<bool> workgroups;
    for (int top = 0; top + rowHeight <= list.height; top += rowHeight) {
        const COLORREF fill = list.At(1, top + rowHeight / 2);
        bool drawn = false;
        for (int y = top + 2; y < top + rowHeight - 1; ++y)
            for (int x = 2; x < 10; ++x) drawn = drawn || list.At(x, y) != fill;
        workgroups.push_back(drawn);
    }
    return workgroups;
}

// For each whole row of the grid's picture, whether it is empty, as a workgroup's row is: mostly
// the button face, where a member's row holds his all-day block.
std::vector<bool> EmptyGridRows(const layer::Picture& grid, int rowHeight) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::vector<bool> empty;
    for (int top = 0; top + rowHeight <= grid.height; top += rowHeight) {
        int faced = 0;
        for (int x = 0; x < grid.width; ++x) faced += grid.At(x, top + rowHeight / 2) == face;
        empty.push_back(faced > grid.width / 2);
    }
    return empty;
}

// Where the list's top line should be after the keys: its first line, or the last page's.
enum class Top { First, Last };

struct KeyCase {
    const char* name;
    std::vector<std::string> keys;
    Top top;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Repeated(const std::string& key, int times) { return std::vector<std::string>(times, key); }
std::vector<std::string> Then(std::vector<std::string> keys, const std::string& key) {
    keys.push_back(key);
    return keys;
}

const KeyCase kKeyCases[] = {
    {"End", {"end"}, Top::Last},
    // The first Page Down or Page Up moves only the selection, to the far end of the page shown.
    {"PageDown", {"pagedown", "pagedown"}, Top::Last},
    {"Home", Then(Repeated("down", 38), "home"), Top::First},
    {"PageUp", Then(Then(Repeated("down", 38), "pageup"), "pageup"), Top::First},
    {"Down", Repeated("down", 38), Top::Last},
};

class GridFollowsTheList : public ScheduleViewSession, public testing::WithParamInterface<KeyCase> {};

TEST_P(GridFollowsTheList, TheGridsRowsStayBesideTheListsLinesAfterTheKeys) {
    const KeyCase& c = GetParam();
    std::string script;
    for (const std::string& key : c.keys) script += "key " + key + "\n";
    const std::string list = home_.File("list.png"), grid = home_.File("grid.png");
    script += "picture control 1001 " + list + "\npicture control 1008 " + grid + "\npicture module " +
              home_.File("module.png") + "\n";
    const testsupport::ProgramRun run = RunInModule(c.name, script);
    ASSERT_EQ(run.exitCode, 0) << Problems(run);
    const std::optional<layer::Picture> listPicture = layer::ReadPicture(list), gridPicture = layer::ReadPicture(grid);
    ASSERT_TRUE(listPicture && gridPicture);
    const int rowHeight = RowHeight();
    ASSERT_GT(rowHeight, 0);
    const std::vector<bool> listed = ListedWorkgroups(*listPicture, rowHeight);
    const std::vector<bool> empty = EmptyGridRows(*gridPicture, rowHeight);
    ASSERT_GT(listed.size(), 8u);
    ASSERT_EQ(listed.size(), empty.size());

    // The list's top line is the one from which the lines expected match the lines shown.
    std::vector<bool> expected;
    for (const Line& line : ExpectedLines()) expected.push_back(line.workgroup);
    const int last = static_cast<int>(expected.size() - listed.size());
    std::vector<int> tops;
    for (int top = 0; top <= last; ++top)
        if (std::equal(listed.begin(), listed.end(), expected.begin() + top)) tops.push_back(top);
    ASSERT_EQ(tops.size(), 1u) << "the list's lines are found at one place only";
    const int top = tops[0];
    EXPECT_EQ(top, c.top == Top::First ? 0 : last);
    EXPECT_EQ(empty, listed) << "the grid's rows beside the list's lines from line " << top;
}

INSTANTIATE_TEST_SUITE_P(Keys, GridFollowsTheList, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
