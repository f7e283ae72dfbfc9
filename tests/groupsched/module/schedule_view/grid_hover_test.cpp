// Hovering over the grid with the real mouse: the appointment's times and description go to the
// host's status bar for rows the user may read, and leaving it clears the bar once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "grid_fixture.h"

namespace gridtest {
namespace {

// Moves the real pointer over the grid and compares the texts that reach frame.statusTexts, where
// an empty optional is a request to clear the bar. The first test reuses one entry for all cases
// of its table, changing kind, access and appointments in place; the others build their own rows.
// Texts are compared as a whole list in order of arrival, so a message too many fails just as a
// missing one does.
class GridHover : public GridTest {
protected:
    // Pumps after the move so that the grid has handled it before the caller looks at the frame's
    // texts.
    void MoveTo(CPoint client) {
        layer::input::MouseMove(OnScreen(client));
        testsupport::PumpMessages();
    }
};

struct HoverCase {
    const char* what;
    SHORT kind;
    SHORT access;
    std::vector<Appt> appointments;
    int firstSlot;
    // Counted from midnight, not from the left edge: CellPoint subtracts firstSlot, so slot 41 in
    // a view from slot 40 is the second column.
    int slot;
    std::optional<std::string> text;
};

// A slot is a quarter of an hour, so start 8 with length 4 covers slots 8 to 11 and reads 2:00am
// to 3:00am. Start 94 with length 6 would run to slot 100, but the day ends at 96, hence 12:00am.
const HoverCase kHovers[] = {
    {"full access", kEntryUser, 2, {{8, 4, 2, "Review"}}, 0, 9, "2:00am - 3:00am:  Review"},
    {"read-only", kEntryUser, 1, {{8, 4, 0, "Review"}}, 0, 11, "2:00am - 3:00am:  Review"},
    {"view-only: nothing", kEntryUser, 0, {{8, 4, 2, "Review"}}, 0, 9, std::nullopt},
    {"a resource", kEntryResource, 1, {{48, 2, 2, "Booked"}}, 0, 49, "12:00pm - 12:30pm:  Booked"},
    {"a workgroup line: nothing", kEntryWorkgroup, 2, {{8, 4, 2, "Review"}}, 0, 9, std::nullopt},
    {"length 0: the same start and end", kEntryUser, 1, {{10, 0, 0, "Call"}}, 0, 10, "2:30am - 2:30am:  Call"},
    {"length 0 covers one column only", kEntryUser, 1, {{10, 0, 0, "Call"}}, 0, 11, std::nullopt},
    {"past midnight ends at 12:00am", kEntryUser, 1, {{94, 6, 0, "Late"}}, 40, 95, "11:30pm - 12:00am:  Late"},
    {"the slot after the end: nothing", kEntryUser, 2, {{8, 4}}, 0, 12, std::nullopt},
    {"a hidden appointment: nothing", kEntryUser, 2, {{8, 4, 0, "Hidden", 0, 1}}, 0, 9, std::nullopt},
    {"a private appointment: nothing", kEntryUser, 2, {{8, 4, 5, "Private"}}, 0, 9, std::nullopt},
    {"overlapping: the later wins", kEntryUser, 2, {{8, 8, 0, "First"}, {12, 8, 1, "Second"}}, 0, 13,
     "3:00am - 5:00am:  Second"},
    {"overlapping: the earlier alone", kEntryUser, 2, {{8, 8, 0, "First"}, {12, 8, 1, "Second"}}, 0, 9,
     "2:00am - 4:00am:  First"},
    {"a block scrolled in from the left", kEntryUser, 2, {{36, 8, 0, "Early"}}, 40, 41, "9:00am - 11:00am:  Early"},
};

TEST_F(GridHover, TheHoveredAppointmentGoesToTheStatusBarOfTheHost) {
    Make({{"Bob"}});
    for (const HoverCase& c : kHovers) {
        SCOPED_TRACE(c.what);
        metrics().firstSlot = c.firstSlot;
        entries[0]->kind = c.kind;
        entries[0]->accessLevel = c.access;
        SetAppointments(*entries[0], c.appointments);
        MoveTo(CellPoint(5, 60));  // an empty row: any text shown before is cleared
        // Drops the clearing text of that move, so what follows belongs to this case alone.
        frame.statusTexts.clear();
        MoveTo(CellPoint(0, c.slot));
        if (c.text) {
            EXPECT_EQ(frame.statusTexts, (std::vector<std::optional<std::string>>{c.text}));
        } else {
            // Not even a clearing text may come, as the bar was already empty.
            EXPECT_TRUE(frame.statusTexts.empty());
        }
    }
}

TEST_F(GridHover, LeavingTheAppointmentClearsTheStatusBarOnce) {
    Make({{"Bob", kEntryUser, kMemberConnected, 1, {{8, 4, 0, "Review"}}}, {"Carl"}});
    MoveTo(CellPoint(0, 9));
    MoveTo(CellPoint(0, 10));
    MoveTo(CellPoint(0, 20));
    MoveTo(CellPoint(1, 9));
    MoveTo(CellPoint(0, 30));
    // Slots 9 and 10 lie in the same block and each move sends the text again; slot 20 sends the
    // one clearing, and the two moves after it over empty cells send nothing.
    EXPECT_EQ(frame.statusTexts, (std::vector<std::optional<std::string>>{
                                     "2:00am - 3:00am:  Review", "2:00am - 3:00am:  Review", std::nullopt}));
}

TEST_F(GridHover, RowsScrolledAwayAnswerForTheRowsShown) {
    std::vector<Row> rows;
    for (int i = 0; i < 20; ++i) rows.push_back({"Member"});
    rows[12].appointments = {{8, 4, 0, "Twelfth"}};
    Make(rows);
    // List and grid are scrolled by separate calls here and have to agree on the top row. With top
    // 10, entry 12 stands at y (12 - 10) * 16 + 8 = 40.
    list.SetTopIndex(10);
    grid.SetTopRow(10);
    MoveTo(CellPoint(12, 9, 10));
    EXPECT_EQ(frame.statusTexts, (std::vector<std::optional<std::string>>{"2:00am - 3:00am:  Twelfth"}));
}

TEST_F(GridHover, WhileThePopupHoldsTheMouseRowsBelowTheGridDoNotAnswer) {
    std::vector<Row> rows(20, Row{"Member"});
    rows[0].appointments = {{8, 4, 0, "First"}};
    rows[12].appointments = {{8, 4, 0, "Twelfth"}};
    Make(rows);
    layer::input::MouseDown(OnScreen(CellPoint(0, 9)), layer::input::Button::Right);
    testsupport::PumpMessages();
    // The next move goes to y 12 * 16 + 8 = 200, outside a grid 160 pixels high; it reaches the
    // grid only because of this capture.
    ASSERT_EQ(CWnd::GetCapture(), &grid);
    frame.statusTexts.clear();
    MoveTo(CellPoint(12, 9));  // below the grid's last row shown: entry 12 is not on the screen
    EXPECT_EQ(frame.statusTexts, (std::vector<std::optional<std::string>>{std::nullopt}))
        << "the text of the first is cleared, nothing of the twelfth shown";
    // The button goes up outside the grid, and the popup must close all the same.
    layer::input::MouseUp(OnScreen(CellPoint(12, 9)), layer::input::Button::Right);
    testsupport::PumpMessages();
    EXPECT_EQ(grid.Popup(), nullptr);
}

}  // namespace
}  // namespace gridtest
