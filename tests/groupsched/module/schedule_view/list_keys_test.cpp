// The workgroup list's keys and mouse: Enter and double-click post Connect or Disconnect to the
// module window for the selected line, the focus selects the first line, every key that scrolls
// the list scrolls the grid with it and Left and Right scroll the view by one column.
#include <gtest/gtest.h>

#include "groupsched/data/teamcal_ids.h"
#include "view_fixture.h"

namespace {

using viewtest::ViewTest;

// Messages go straight to the list box, and what it makes of them is read from the commands
// recorded by the module window.
class ListKeys : public ViewTest {
protected:
    // The commands the module window got from one message to the list.
    std::vector<UINT> CommandsAfter(UINT message, WPARAM wParam) {
        // Older commands are dropped first, so the result belongs to this message alone. The list
        // posts its commands, so they arrive only when the messages are pumped after SendMessage
        // has returned.
        module_.commands.clear();
        view_->List()->SendMessage(message, wParam, 0);
        testsupport::PumpMessages();
        return module_.commands;
    }
};

// With no lines there is nothing for the focus to select, so the selection stays LB_ERR and the
// selected entry null.
TEST_F(ListKeys, AnEmptyListAnswersNoKeyNoDoubleClickAndNoFocus) {
    MakeView();
    EXPECT_TRUE(CommandsAfter(WM_KEYDOWN, VK_RETURN).empty());
    EXPECT_TRUE(CommandsAfter(WM_LBUTTONDBLCLK, 0).empty());
    view_->List()->SetFocus();
    EXPECT_EQ(view_->List()->GetCurSel(), LB_ERR);
    EXPECT_EQ(view_->List()->GetSelectedEntry(), nullptr);
}

TEST_F(ListKeys, TheFocusSelectsTheFirstLineWhenNoneIsSelected) {
    MakeView();
    view_->AddWorkgroup(0, true);
    view_->ExpandWorkgroup(true, 0);
    view_->List()->SetFocus();
    EXPECT_EQ(view_->List()->GetCurSel(), 0);
    EXPECT_EQ(view_->List()->GetSelectedEntry(), view_->Entries()[0]);
    EXPECT_TRUE(view_->List()->GetSelectedEntry()->IsWorkgroup());
    view_->List()->SetCurSel(2);
    // The focus has to leave the list first: setting it on the window that already has it would
    // not send WM_SETFOCUS, and the check below would prove nothing.
    module_.SetFocus();
    view_->List()->SetFocus();
    EXPECT_EQ(view_->List()->GetCurSel(), 2) << "a selection is kept";
}

struct EnterCase {
    const char* what;
    const char* name;
    SHORT kind;
    SHORT state;
    UINT command;  // 0: none
};

// A workgroup gets 1002 only when expanded, 1001 when collapsed or not available, and nothing in a
// state outside these. Other members and resources get 1002 when connected, while the user's own
// line gets 1001 in both states.
const EnterCase kEnterCases[] = {
    {"collapsed workgroup", "Sales", kEntryWorkgroup, kWorkgroupCollapsed, 1001},
    {"expanded workgroup", "Sales", kEntryWorkgroup, kWorkgroupExpanded, 1002},
    {"workgroup not available", "Sales", kEntryWorkgroup, kWorkgroupNotAvailable, 1001},
    {"workgroup in another state", "Sales", kEntryWorkgroup, 3, 0},
    {"own line connected", viewtest::kUser, kEntryUser, kMemberConnected, 1001},
    {"own line not connected", viewtest::kUser, kEntryUser, kMemberNotConnected, 1001},
    {"other member connected", "Bob", kEntryUser, kMemberConnected, 1002},
    {"other member not connected", "Bob", kEntryUser, kMemberNotConnected, 1001},
    {"resource connected", "Van", kEntryResource, kMemberConnected, 1002},
};

// Takes the helper and the view from ListKeys and adds one table line as the parameter.
class EnterCases : public ListKeys, public testing::WithParamInterface<EnterCase> {};

// Enter and the double-click are tried one after the other on the same line, and both must post
// the same command. Posting it therefore must not change the entry's state.
TEST_P(EnterCases, EnterAndDoubleClickPostTheCommandForTheSelectedLine) {
    const EnterCase& c = GetParam();
    MakeView();
    CWorkgroupEntry* entry = view_->AddEntry(0, c.name, c.kind == kEntryWorkgroup ? nullptr : c.name, c.kind);
    entry->state = c.state;
    view_->List()->SetCurSel(0);
    // Command 0 stands for no command at all, so it becomes an empty list and not a list holding
    // 0.
    const std::vector<UINT> expected = c.command ? std::vector<UINT>{c.command} : std::vector<UINT>{};
    EXPECT_EQ(CommandsAfter(WM_KEYDOWN, VK_RETURN), expected) << "Enter";
    EXPECT_EQ(CommandsAfter(WM_LBUTTONDBLCLK, 0), expected) << "double-click";
}

INSTANTIATE_TEST_SUITE_P(Lines, EnterCases, testing::ValuesIn(kEnterCases));

// The key pressed so many times, after the keys that lead to where it starts.
struct ScrollKeyCase {
    const char* name;
    // These keys are pressed first and not checked one by one. Up, Page Up and Home need End here,
    // since from the top of the list they could not scroll it.
    std::vector<UINT> lead;
    UINT key;
    int times;
};

// GoogleTest finds this by the type's namespace and prints the name in its messages; otherwise it
// would print the bytes of the struct.
void PrintTo(const ScrollKeyCase& c, std::ostream* os) { *os << c.name; }

// The counts have to be large enough to move the top line, not just the selection: Down and Up
// first travel through the lines already shown, and a first Page Down may go only to the end of
// the page.
const ScrollKeyCase kScrollKeyCases[] = {
    {"Down", {}, VK_DOWN, 15},        {"Up", {VK_END}, VK_UP, 25}, {"PageDown", {}, VK_NEXT, 2},
    {"PageUp", {VK_END}, VK_PRIOR, 2}, {"End", {}, VK_END, 1},      {"Home", {VK_END}, VK_HOME, 1},
};

class ScrollKeys : public ListKeys, public testing::WithParamInterface<ScrollKeyCase> {};

// After each single press the grid's top row must equal the list's top index, so a grid that
// catches up only at the end fails at the press where it fell behind.
TEST_P(ScrollKeys, TheGridsFirstRowFollowsTheListsTopLineAfterEachKey) {
    MakeView();
    for (int i = 0; i < 39; ++i) {
        // The names run from M10 to M48, two digits throughout, so their order as text is also
        // their order as numbers.
        const std::string name = "M" + std::to_string(10 + i);
        view_->AddEntry(0, name.c_str(), name.c_str(), kEntryUser);
    }
    CWorkgroupListBox& list = *view_->List();
    list.SetFocus();
    const ScrollKeyCase& c = GetParam();
    for (const UINT key : c.lead) list.SendMessage(WM_KEYDOWN, key, 0);
    ASSERT_EQ(view_->Grid()->TopRow(), list.GetTopIndex()) << "where the key starts";
    const int startTop = list.GetTopIndex();
    for (int press = 1; press <= c.times; ++press) {
        list.SendMessage(WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(view_->Grid()->TopRow(), list.GetTopIndex()) << "after press " << press;
    }
    // If the key never scrolled, both tops would stay equal and the loop would pass without
    // testing anything.
    EXPECT_NE(list.GetTopIndex(), startTop) << "the key scrolls the list";
}

// The case names become part of the test names, so they must be unique and hold letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Keys, ScrollKeys, testing::ValuesIn(kScrollKeyCases),
                         [](const testing::TestParamInfo<ScrollKeyCase>& info) { return std::string(info.param.name); });

// The first slot is read from the shared metrics, so the test compares with where it started and
// not with a fixed column. Right comes first, which leaves Left a column to go back, and the
// scroll bar's position must agree in the same unit.
TEST_F(ListKeys, LeftAndRightScrollTheViewByOneColumn) {
    MakeView(300);
    teamcal::ScheduleMetrics& metrics = teamcal::SharedScheduleMetrics();
    const int first = metrics.firstSlot;
    view_->List()->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(metrics.firstSlot, first + 1);
    view_->List()->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(metrics.firstSlot, first);
    EXPECT_EQ(view_->GetScrollBarCtrl(SB_HORZ)->GetScrollPos(), first);
}

// The key is sent to the list directly, so the list itself has to hand on the focus.
TEST_F(ListKeys, TabGivesTheFocusToTheGrid) {
    MakeView();
    view_->List()->SetFocus();
    view_->List()->SendMessage(WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(::GetFocus(), view_->Grid()->m_hWnd);
}

TEST_F(ListKeys, AnotherSelectedLineBecomesTheGridsSelectedRow) {
    MakeView();
    view_->AddEntry(0, "Sales", nullptr, kEntryWorkgroup);
    view_->AddEntry(0, "Bob", "Bob", kEntryUser);
    CWorkgroupListBox& list = *view_->List();
    list.SetCurSel(1);
    // SetCurSel does not send LBN_SELCHANGE, so the test sends the notification itself. The
    // control id is in wParam, and lParam holds the list's handle in its low word and the
    // notification code in its high word.
    view_->SendMessage(WM_COMMAND, IDC_WORKGROUP_LIST, MAKELPARAM(HandleWord(list.m_hWnd), LBN_SELCHANGE));
    EXPECT_EQ(view_->Grid()->SelectedRow(), 1);
    // Selecting a line marks the row in the grid but no appointment in it.
    EXPECT_FALSE(view_->Grid()->HasSelectedCell());
}

// The workgroup line is named "Bob" like its member, so a search by name alone could return the
// wrong entry. "bob" shows that case counts, and "Cal" that a member of workgroup 1 is not found
// under workgroup 0.
TEST_F(ListKeys, FindMemberEntryFindsOnlyAMemberLineOfThatWorkgroupByItsExactName) {
    MakeView();
    view_->AddEntry(0, "Bob", nullptr, kEntryWorkgroup);
    CWorkgroupEntry* bob = view_->AddEntry(0, "Bob", "Bob", kEntryUser);
    view_->AddEntry(1, "Cal", "Cal", kEntryUser);
    EXPECT_EQ(view_->List()->FindMemberEntry(0, "Bob"), bob);
    EXPECT_EQ(view_->List()->FindMemberEntry(0, "bob"), nullptr);
    EXPECT_EQ(view_->List()->FindMemberEntry(0, "Cal"), nullptr);
}

}  // namespace
