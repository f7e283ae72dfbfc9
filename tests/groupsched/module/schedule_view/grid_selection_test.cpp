// Selecting with a real left click: only a group appointment in the user's own row or in the
// row of a resource he owns, with full access, is selected; the block gets its handle squares;
// other clicks clear the selection and none moves the list's selection.
#include <gtest/gtest.h>

#include <string>

#include "grid_fixture.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/site/site_lock.h"
#include "site_directory.h"
#include "site_users.h"

namespace gridtest {
namespace {

// The name, kind and access level shape the row that is clicked, appointmentKind the block in it,
// and selected is the outcome expected.
struct SelectCase {
    const char* what;
    const char* name;
    SHORT kind;
    SHORT access;
    SHORT appointmentKind;
    bool selected;
};

// Clicks go through the mouse input at a screen point, so the grid is reached as a user reaches
// it, focus included.
class GridSelection : public GridTest {
protected:
    void ClickAt(CPoint client) {
        layer::input::Click(OnScreen(client));
        testsupport::PumpMessages();
    }
    // Row 1 becomes the case's row.
    void ShapeRow(const SelectCase& c) {
        // The entry is changed in place, so the grid built by Make stays the same through a table.
        // Both names are set, and the connection state is left as Make gave it.
        CWorkgroupEntry& entry = *entries[1];
        SetField(entry.name, c.name);
        SetField(entry.memberName, c.name);
        entry.kind = c.kind;
        entry.accessLevel = c.access;
    }
};

// Rows of users; the resources need a site and follow below.
const SelectCase kUserRows[] = {
    {"own row, full access, group appointment", kUser, kEntryUser, 2, kGroupAppointmentKind, true},
    {"own row, read-only", kUser, kEntryUser, 1, kGroupAppointmentKind, false},
    {"own row, view-only", kUser, kEntryUser, 0, kGroupAppointmentKind, false},
    {"own row, a private appointment of kind 0", kUser, kEntryUser, 2, 0, false},
    {"own row, an appointment of kind 1", kUser, kEntryUser, 2, 1, false},
    {"own row, an appointment of kind 3", kUser, kEntryUser, 2, 3, false},
    {"another user's row, full access", "Bob", kEntryUser, 2, kGroupAppointmentKind, false},
    {"another user's row, read-only", "Bob", kEntryUser, 1, kGroupAppointmentKind, false},
    {"a name that only starts like the user's", "Annette", kEntryUser, 2, kGroupAppointmentKind, false},
};

// Checks the answers of the grid that must agree with each other. Without a selection the row is
// -1 and the rectangle null; with one, the handles are squares of side h at the block's two ends,
// centred in its height. For a block from 16 to 32 and an h of 6, t is (16 - 6) / 2 + 16 = 21, so
// they reach from 21 to 27.
void CheckSelection(const CScheduleGrid& grid, const SelectCase& c, int row, const CRect& block) {
    if (!c.selected) {
        EXPECT_FALSE(grid.HasSelectedCell());
        EXPECT_EQ(grid.SelectedRow(), -1);
        EXPECT_TRUE(grid.SelectionRect().IsRectNull());
        return;
    }
    ASSERT_TRUE(grid.HasSelectedCell());
    EXPECT_EQ(grid.SelectedRow(), row);
    EXPECT_EQ(grid.SelectionRect(), block);
    const int h = grid.HandleSize();
    const int t = (block.Height() - h) / 2 + block.top;
    EXPECT_EQ(grid.LeftHandle(), CRect(block.left, t, block.left + h, t + h));
    EXPECT_EQ(grid.RightHandle(), CRect(block.right - h, t, block.right, t + h));
}

// Row 1 is reshaped for each case, with the workgroup line above it. A case passes the row test
// and the appointment test separately: the own name, full access and the group kind are all
// needed, and lacking one is enough to leave the block unselected.
TEST_F(GridSelection, OnlyTheUsersOwnGroupAppointmentsWithFullAccessAreSelected) {
    Make({{"Sales", kEntryWorkgroup, kWorkgroupExpanded}, {kUser}});
    for (const SelectCase& c : kUserRows) {
        SCOPED_TRACE(c.what);
        ShapeRow(c);
        CWorkgroupEntry& entry = *entries[1];
        // The appointment to be hit is second in the list, so a grid that simply took the first
        // one would fail.
        SetAppointments(entry, {{20, 2, 0, "Before"}, {8, 4, c.appointmentKind, "Chosen"}});
        ClickAt(CellPoint(1, 10));
        // Columns are 8 wide and rows 16 high, and a block reaches one pixel past its last column:
        // start 8 gives 64, four slots give 64 + 32 + 1 = 97, and row 1 lies from 16 to 32.
        CheckSelection(grid, c, 1, CRect(64, 16, 97, 32));
        if (c.selected) {
            EXPECT_EQ(grid.GetSelectedAppointment(), entry.appointments[1]);
        } else {
            EXPECT_EQ(grid.GetSelectedAppointment(), nullptr);
        }
        EXPECT_EQ(CWnd::GetFocus(), &grid) << "a click takes the focus";
        // This click also clears the selection for the next case, so that a selection found there
        // comes from its own click.
        ClickAt(CellPoint(1, 40));  // an empty cell
        EXPECT_FALSE(grid.HasSelectedCell());
    }
}

TEST_F(GridSelection, TheSelectedBlockShowsBlackHandlesAndLosesThemWhenCleared) {
    Make({{kUser, kEntryUser, kMemberConnected, 2, {{8, 6, kGroupAppointmentKind, "Review"}}}});
    ClickAt(CellPoint(0, 9));
    ASSERT_TRUE(grid.HasSelectedCell());
    testsupport::PumpMessages();
    // The rectangles are copied now, because the grid's own become null once the selection is
    // cleared and the same pixels are read again then.
    const CRect left = grid.LeftHandle();
    const CRect right = grid.RightHandle();
    // The pixels read below lie one in from the handle's edge, which is inside the handle only if
    // it is larger than 1.
    ASSERT_GT(grid.HandleSize(), 1);
    EXPECT_EQ(left.left, 64);
    EXPECT_EQ(right.right, 64 + 6 * kColumnWidth + 1);
    const COLORREF fill = kKindColours[kGroupAppointmentKind];
    EXPECT_EQ(Pixel(left.left + 1, left.top + 1), kBlack);
    EXPECT_EQ(Pixel(right.right - 2, right.bottom - 1), kBlack);
    // The right edge of a rectangle is exclusive, so left.right is already the first column beside
    // the handle; likewise top - 1 is the first line above it.
    EXPECT_EQ(Pixel(left.right, left.top + 1), fill) << "the fill right of the left handle";
    EXPECT_EQ(Pixel(left.left + 1, left.top - 1), fill) << "the fill above the left handle";

    ClickAt(CellPoint(0, 40));
    EXPECT_FALSE(grid.HasSelectedCell());
    EXPECT_TRUE(grid.LeftHandle().IsRectNull());
    EXPECT_EQ(Pixel(left.left + 1, left.top + 1), fill) << "the block was repainted without its handles";
    EXPECT_EQ(Pixel(right.right - 2, right.bottom - 1), fill);
}

TEST_F(GridSelection, AClickNeverMovesTheListsSelection) {
    Make({{"Sales", kEntryWorkgroup, kWorkgroupExpanded},
          {kUser, kEntryUser, kMemberConnected, 2, {{8, 4, kGroupAppointmentKind, "Review"}}}});
    // Both start on row 0, so the click on row 1 shows the two parting: the grid's row changes and
    // the list's stays.
    list.SetCurSel(0);
    grid.SetSelectedRow(0);
    ClickAt(CellPoint(1, 9));
    EXPECT_EQ(grid.SelectedRow(), 1);
    EXPECT_EQ(list.GetCurSel(), 0);
    ClickAt(CellPoint(0, 9));
    EXPECT_EQ(grid.SelectedRow(), -1) << "every click clears the selection first";
    EXPECT_EQ(list.GetCurSel(), 0);
}

// The rectangle depends on the row's distance from the top row: row 3 starts at 3 * 16 = 48, and
// with top row 2 at (3 - 2) * 16 = 16. The columns do not change.
TEST_F(GridSelection, TheSelectionFollowsItsRowAndGoesWithItsAppointment) {
    std::vector<Row> rows(20, Row{"Member"});
    rows[3] = {kUser, kEntryUser, kMemberConnected, 2, {{8, 4, kGroupAppointmentKind, "Review"}}};
    Make(rows);
    ClickAt(CellPoint(3, 9));
    ASSERT_TRUE(grid.HasSelectedCell());
    EXPECT_EQ(grid.SelectionRect(), CRect(64, 48, 97, 64));
    grid.SetTopRow(2);
    EXPECT_EQ(grid.SelectionRect(), CRect(64, 16, 97, 32)) << "recomputed for the new top row";
    // The selected appointment goes away behind the grid's back, so RecalcSelection is called
    // before the grid is asked again.
    entries[3]->ClearAppointments();
    grid.RecalcSelection(TRUE);
    EXPECT_FALSE(grid.HasSelectedCell()) << "the appointment is gone";
    EXPECT_EQ(grid.GetSelectedAppointment(), nullptr);
}

// The appointments cover slots 8 to 15 and 12 to 19, so slot 13 lies in both and slot 9 in the
// first only. The second is later both in the list and in its start time. Its block begins at 12 *
// 8 = 96 and ends at 96 + 64 + 1 = 161.
TEST_F(GridSelection, OfOverlappingAppointmentsTheLaterIsSelected) {
    Make({{kUser, kEntryUser, kMemberConnected, 2,
           {{8, 8, kGroupAppointmentKind, "First"}, {12, 8, kGroupAppointmentKind, "Second"}}}});
    ClickAt(CellPoint(0, 13));
    ASSERT_TRUE(grid.HasSelectedCell());
    EXPECT_EQ(grid.GetSelectedAppointment(), entries[0]->appointments[1]);
    EXPECT_EQ(grid.SelectionRect(), CRect(96, 0, 161, 16));
    ClickAt(CellPoint(0, 9));
    EXPECT_EQ(grid.GetSelectedAppointment(), entries[0]->appointments[0]);
}

// There is one entry only, so row 4 is below the last one and has no entry to look up.
TEST_F(GridSelection, AClickOnAnotherRowOrOutsideTheEntriesSelectsNothing) {
    Make({{kUser, kEntryUser, kMemberConnected, 2, {{8, 4, kGroupAppointmentKind, "Review"}}}});
    ClickAt(CellPoint(0, 9));
    ASSERT_TRUE(grid.HasSelectedCell());
    ClickAt(CellPoint(4, 9));
    EXPECT_FALSE(grid.HasSelectedCell());
    EXPECT_EQ(grid.GetSelectedAppointment(), nullptr);
}

// The resources: their member records on a site say who owns them.
class GridResourceSelection : public GridSelection {
protected:
    // The order of the users matters: the last one added is the active one, so kUser must come
    // after Bob to be taken as the owner of the Projector and not of the Van.
    void SetUp() override {
        GridSelection::SetUp();
        site.AddUser("Bob");
        site.AddUser(kUser);  // left active: the user of this process
        SaveResource("Projector", kUser);
        SaveResource("Van", "Bob");
    }
    // The owner goes in through the constructor and the resource's name through SetName; 0 from
    // the save means that the record is on the site.
    void SaveResource(const char* name, const char* owner) {
        WGMEMBER resource("", owner, "", "", "", kMemberResource);
        resource.SetName(name);
        ASSERT_EQ(SAVEWORKGROUPMEMBER(site.Site().c_str(), &resource, nullptr, FALSE), 0);
    }
    testsupport::SharedSite site;
};

// Ownership is read from the saved records, not from the row. "Boat" has no record, so it has no
// owner to match, and the last case shows that a user row is judged by its name even if a resource
// of that name belongs to the user.
const SelectCase kResourceRows[] = {
    {"own resource, full access", "Projector", kEntryResource, 2, kGroupAppointmentKind, true},
    {"own resource, read-only", "Projector", kEntryResource, 1, kGroupAppointmentKind, false},
    {"own resource, a private appointment", "Projector", kEntryResource, 2, 0, false},
    {"another user's resource, full access", "Van", kEntryResource, 2, kGroupAppointmentKind, false},
    {"a resource the site does not know", "Boat", kEntryResource, 2, kGroupAppointmentKind, false},
    {"a user row named like the own resource", "Projector", kEntryUser, 2, kGroupAppointmentKind, false},
};

TEST_F(GridResourceSelection, AGroupAppointmentOfAResourceIsSelectedOnlyForItsOwner) {
    Make({{"Sales", kEntryWorkgroup, kWorkgroupExpanded}, {"Projector", kEntryResource}});
    for (const SelectCase& c : kResourceRows) {
        SCOPED_TRACE(c.what);
        ShapeRow(c);
        CWorkgroupEntry& entry = *entries[1];
        SetAppointments(entry, {{8, 4, c.appointmentKind, "Booked"}});
        ClickAt(CellPoint(1, 10));
        CheckSelection(grid, c, 1, CRect(64, 16, 97, 32));
        // Checked for the refused cases too, since a lock kept on one of those paths would block
        // the other users of the site.
        EXPECT_EQ(teamcal::SiteLockDepth(), 0) << "the site lock is given back";
        ClickAt(CellPoint(1, 40));
    }
}

// A child process holds the site lock while the parent clicks. The same click is refused during
// that time and accepted afterwards, so the refusal is not remembered.
TEST_F(GridResourceSelection, ABusySiteLeavesTheResourcesAppointmentUnselected) {
    Make({{"Projector", kEntryResource, kMemberConnected, 2, {{8, 4, kGroupAppointmentKind, "Booked"}}}});
    testsupport::Signal held;
    testsupport::Signal done;
    // The signals are made before the child, so that both processes have them. The child raises
    // held only once it has the lock, and returns 1 without raising it if the lock is refused.
    const pid_t holder = testsupport::RunChild([&] {
        if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 1;
        held.Raise();
        done.Await();
        ENDSITELOCK();
        return 0;
    });
    // The click must wait for this, or it could come before the child has the lock and select the
    // appointment.
    ASSERT_EQ(held.Await(), 1);
    ClickAt(CellPoint(0, 9));
    EXPECT_FALSE(grid.HasSelectedCell()) << "the owner cannot be read while another process holds the site";
    done.Raise();
    // Waiting for the child's end makes sure that ENDSITELOCK has run before the second click; its
    // result 0 confirms that it had the lock.
    EXPECT_EQ(testsupport::WaitForChild(holder), 0);
    ClickAt(CellPoint(0, 9));
    EXPECT_TRUE(grid.HasSelectedCell()) << "and is read once the site is free";
}

}  // namespace
}  // namespace gridtest
