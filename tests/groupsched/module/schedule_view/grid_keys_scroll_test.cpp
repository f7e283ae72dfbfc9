// The grid's keys (Tab to the shown pane's list, Delete to the module window), its vertical
// scrolling together with the workgroup list, and what it is when made: its window, its handle
// size and its cursor.
#include <gtest/gtest.h>

#include <memory>

#include "grid_fixture.h"
#include "groupsched/data/teamcal_ids.h"

namespace gridtest {
namespace {

// Drives the grid by key presses, clicks and scroll messages, then reads back the commands kept by
// the module window, the focus, and whether list, grid and scroll bar agree on the top row. The
// scrolling tests share thirty entries made in SetUp; the others make their own rows. Where the
// fixture's grid has to show what it repaints, its drawing log is cleared just before the action,
// so the rectangles found come from that action alone.
class GridKeys : public GridTest {
protected:
    // A pane of the module window with its list, as the inbox and outbox panes hold theirs.
    struct Pane {
        // The list is made visible in either case and only its parent is hidden, so a hidden pane
        // shows in the pane window's state and not in the list's own style.
        Pane(CWnd& module, UINT id, bool shown) : window(&module, id, CRect(0, 170, kFrameWidth, 290)) {
            list.Create(WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS, CRect(0, 10, 300, 100), &window, 1005);
            if (!shown) window.ShowWindow(SW_HIDE);
        }
        CCommandWnd window;
        CListBox list;
    };
};

TEST_F(GridKeys, DeleteAsksTheModuleWindowToDeleteTheAppointment) {
    Make({{kUser, kEntryUser, kMemberConnected, 2, {{8, 4, kGroupAppointmentKind, "Review"}}}});
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "with a selection" : "with nothing selected: the view answers");
        // Cleared before the click, so the single command expected below also shows that the click
        // sends none.
        module.commands.clear();
        // Slot 9 lies in the block of slots 8 to 11 and selects it; slot 40 is empty and drops the
        // selection of the round before. Nothing here calls SetFocus, so the test counts on the
        // click to leave the focus on the grid.
        layer::input::Click(OnScreen(CellPoint(0, selected ? 9 : 40)));
        testsupport::PumpMessages();
        EXPECT_EQ(grid.HasSelectedCell(), selected);
        layer::input::PressKey(VK_DELETE);
        testsupport::PumpMessages();
        EXPECT_EQ(module.commands, std::vector<WPARAM>{ID_DELETE_APPOINTMENT});
        EXPECT_EQ(grid.HasSelectedCell(), selected) << "the grid itself deletes nothing";
    }
}

TEST_F(GridKeys, TabMovesTheFocusToTheListOfTheShownPane) {
    Make({{"Bob"}});
    struct Case {
        const char* what;
        bool inbox;         // an inbox pane exists
        bool inboxShown;
        bool outbox;
        int focus;          // 0 the grid, 1 the inbox's list, 2 the outbox's list
    } cases[] = {
        {"no pane: the focus stays", false, false, false, 0},
        {"the inbox", true, true, false, 1},
        {"the outbox", false, false, true, 2},
        {"an inbox that is hidden: the outbox", true, false, true, 2},
        {"both: the inbox first", true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An absent pane is a null pointer. The table gives focus 1 only with an inbox and 2 only
        // with an outbox, so the choice of the expected list below never follows a null.
        std::unique_ptr<Pane> inbox = c.inbox ? std::make_unique<Pane>(module, IDW_INBOX_PANE, c.inboxShown) : nullptr;
        std::unique_ptr<Pane> outbox = c.outbox ? std::make_unique<Pane>(module, IDW_OUTBOX_PANE, true) : nullptr;
        // The round before may have left the focus in a pane that is gone by now.
        grid.SetFocus();
        layer::input::PressKey(VK_TAB);
        testsupport::PumpMessages();
        const CWnd* expected = c.focus == 0 ? static_cast<CWnd*>(&grid) : c.focus == 1 ? &inbox->list : &outbox->list;
        EXPECT_EQ(CWnd::GetFocus(), expected);
        // The pane windows have to go before the next round makes new ones under the same ids;
        // destroying a pane takes its child list along.
        if (outbox) outbox->window.DestroyWindow();
        if (inbox) inbox->window.DestroyWindow();
    }
}

class GridScrolling : public GridTest {
protected:
    // Thirty entries against ten whole rows: the last top is 30 - (160 + 1) / 16 = 20.
    static constexpr int kEntries = 30;
    // The largest top index: the rows that do not fit below it.
    static constexpr int kLastTop = kEntries - (kVisibleRows * kRowHeight + 1) / kRowHeight;

    void SetUp() override {
        // Puts the metrics, colours and host handles in place before Make creates the grid over
        // the thirty rows.
        GridTest::SetUp();
        std::vector<Row> rows(kEntries, Row{"Member"});
        Make(rows);
    }
    // What the grid's scroll bar sends (the layer's window scroll bars take no mouse input).
    void Scroll(UINT code, int position = 0) {
        grid.SendMessage(WM_VSCROLL, code, MAKELONG(position, 0));
        testsupport::PumpMessages();
    }
    int ListTop() const { return static_cast<int>(list.SendMessage(LB_GETTOPINDEX)); }
};

TEST_F(GridScrolling, TheGridAndTheListScrollTogether) {
    // The steps build on one another, so their order matters: 1, 11, then 21 held at 20. A page is
    // the ten visible rows; page up from 7 would give -3 and stops at 0.
    struct Step {
        const char* what;
        UINT code;
        int position;
        int top;
    } steps[] = {
        {"line down", SB_LINEDOWN, 0, 1},
        {"page down", SB_PAGEDOWN, 0, 1 + kVisibleRows},
        {"page down to the end", SB_PAGEDOWN, 0, kLastTop},
        {"line down at the end", SB_LINEDOWN, 0, kLastTop},
        {"line up", SB_LINEUP, 0, kLastTop - 1},
        {"thumb track", SB_THUMBTRACK, 5, 5},
        {"thumb position", SB_THUMBPOSITION, 7, 7},
        {"page up past the start", SB_PAGEUP, 0, 0},
        {"line up at the start", SB_LINEUP, 0, 0},
        {"bottom", SB_BOTTOM, 0, kLastTop},
        {"end of scroll: nothing moves", SB_ENDSCROLL, 0, kLastTop},
        {"top", SB_TOP, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Scroll(s.code, s.position);
        EXPECT_EQ(ListTop(), s.top);
        EXPECT_EQ(grid.TopRow(), s.top);
        EXPECT_EQ(grid.GetScrollPos(SB_VERT), s.top);
        // Starts at -1, which neither end may have, so a call that fills in nothing is noticed.
        int minimum = -1;
        int maximum = -1;
        grid.GetScrollRange(SB_VERT, &minimum, &maximum);
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, kLastTop);
    }
}

TEST_F(GridScrolling, ScrolledRowsPaintTheirOwnEntries) {
    SetAppointments(*entries[12], {{8, 4, 0, "Twelfth"}});
    Repaint();
    // Entry 12 lies below the rows shown until the scroll, and the other entries have no
    // appointments, so one rectangle is expected: slot 8 at x 64, the third row at y 32.
    layer::ClearDrawingLog(grid.m_hWnd);
    Scroll(SB_THUMBPOSITION, 10);
    testsupport::PumpMessages();
    EXPECT_EQ(DrawnRectangles(), std::vector<CRect>{CRect(64, 32, 97, 48)}) << "entry 12 in the third row";
    EXPECT_EQ(Pixel(80, 40), kKindColours[0]);
}

TEST_F(GridScrolling, TheRangeKeepsTheTopRowReachable) {
    // Twenty-five entries alone would give a maximum of 25 - 10 = 15, below the current top of 20.
    // The range then stays at 20 and the top row does not move.
    grid.SetTopRow(kLastTop);
    for (int i = 0; i < 5; ++i) {
        // TearDown deletes whatever is still in the vector, so a deleted entry has to leave it at
        // once or it would be deleted twice.
        delete entries.back();
        entries.pop_back();
    }
    grid.UpdateScrollRange();
    int minimum = -1;
    int maximum = -1;
    grid.GetScrollRange(SB_VERT, &minimum, &maximum);
    EXPECT_EQ(maximum, kLastTop) << "at least the top row";
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), kLastTop);
}

TEST_F(GridScrolling, ANewSizeSetsTheRangeFromTheRowsThatFit) {
    // Whole rows are counted as (height + 1) / 16, so a last row one pixel short still counts: 159
    // gives 10 rows, 158 gives 9 and 175 gives 11. At 600 all thirty fit, and the maximum is 0
    // instead of negative.
    const struct {
        int height;
        int maximum;
    } cases[] = {{160, kEntries - 10}, {159, kEntries - 10}, {158, kEntries - 9},
                 {175, kEntries - 11}, {40, kEntries - 2},  {600, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        grid.MoveWindow(kGridLeft, 0, kFrameWidth - kGridLeft, c.height);
        testsupport::PumpMessages();
        int minimum = -1;
        int maximum = -1;
        grid.GetScrollRange(SB_VERT, &minimum, &maximum);
        EXPECT_EQ(minimum, 0);
        EXPECT_EQ(maximum, c.maximum);
    }
}

class GridWindow : public GridTest {};

TEST_F(GridWindow, TheKindBrushesGoWithTheWindowAndTheHatchWithTheObject) {
    // The plain entry is drawn first and the requested one second, so used[0] is a kind brush and
    // used[1] the hatch.
    Make({{"Bob", kEntryUser, kMemberConnected, 2, {{8, 4, 0}, {20, 4, 0, "Asked", 1}}}});
    std::vector<HBRUSH> used;
    {
        CScheduleGrid other;
        ASSERT_TRUE(other.Create(&view, CRect(kGridLeft, 0, kFrameWidth, 100), kRowHeight, &entries));
        // Paints at once, so that the log holds the rectangles before it is read.
        other.UpdateWindow();
        for (const layer::DrawingRecord& record : layer::DrawingLog(other.m_hWnd))
            if (record.call == "Rectangle") used.push_back(record.brush);
        ASSERT_EQ(used.size(), 2u);
        LOGBRUSH brush;
        // GetObject answers 0 for a handle that no longer names an object. The last round leaves
        // the hatch's data in brush, which the style check after it reads.
        for (HBRUSH b : used) EXPECT_NE(::GetObject(b, sizeof brush, &brush), 0);
        EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_HATCHED));
        // Ends the window while the C++ object lives on to the end of the block, which tells the
        // two lifetimes apart.
        other.DestroyWindow();
        EXPECT_EQ(::GetObject(used[0], sizeof brush, &brush), 0) << "the kind brush is deleted with the window";
        EXPECT_NE(::GetObject(used[1], sizeof brush, &brush), 0) << "the hatch lives on with the object";
    }
    LOGBRUSH brush;
    // The object went out of scope above, and its hatch with it.
    EXPECT_EQ(::GetObject(used[1], sizeof brush, &brush), 0);
}

TEST_F(GridWindow, TheGridIsAClippingChildWithAScrollBarAndTheArrowCursor) {
    Make({{"Bob"}});
    EXPECT_EQ(grid.GetDlgCtrlID(), static_cast<int>(IDC_SCHEDULE_GRID));
    const DWORD style = grid.GetStyle();
    for (DWORD bit : {WS_CHILD, WS_VISIBLE, WS_CLIPSIBLINGS, WS_VSCROLL}) EXPECT_EQ(style & bit, bit) << bit;
    EXPECT_EQ(grid.GetParent(), &view);
    EXPECT_EQ(grid.TopRow(), 0);
    EXPECT_EQ(grid.SelectedRow(), -1);
    EXPECT_FALSE(grid.HasSelectedCell());

    CClientDC dc(&grid);
    // This local hides the fixture's metrics() up to the end of the test. The handle size is the
    // average character width of the font in the grid's device context.
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    EXPECT_EQ(grid.HandleSize(), metrics.tmAveCharWidth);
    EXPECT_GT(grid.HandleSize(), 0);

    const HCURSOR arrow = ::LoadCursor(HINSTANCE(), IDC_ARROW);
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message in the high
    // one.
    const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    ::SetCursor(::LoadCursor(HINSTANCE(), IDC_WAIT));
    // The wait cursor was set just before, so an arrow afterwards is the grid's doing. wParam
    // names the window under the pointer, and the grid answers when that is itself.
    EXPECT_EQ(grid.SendMessage(WM_SETCURSOR, grid.m_hWnd.value(), hit), TRUE);
    EXPECT_EQ(::GetCursor(), arrow);
    ::SetCursor(::LoadCursor(HINSTANCE(), IDC_WAIT));
    EXPECT_EQ(grid.SendMessage(WM_SETCURSOR, view.m_hWnd.value(), hit), FALSE) << "over a child: not answered";
    EXPECT_EQ(::GetCursor(), ::LoadCursor(HINSTANCE(), IDC_WAIT));
}

TEST_F(GridWindow, TakingTheFocusRepaintsTheWholeGrid) {
    Make({{kUser, kEntryUser, kMemberConnected, 2, {{8, 4, kGroupAppointmentKind, "Review"}}}, {"Bob"}});
    // With the list focused first, the later SetFocus is a real change of focus. Nothing is
    // invalidated by hand, so the block in the log is drawn on account of the focus.
    list.SetFocus();
    testsupport::PumpMessages();
    layer::ClearDrawingLog(grid.m_hWnd);
    grid.SetFocus();
    testsupport::PumpMessages();
    EXPECT_EQ(DrawnRectangles(), std::vector<CRect>{CRect(64, 0, 97, 16)});
}

TEST_F(GridWindow, InvalidateRowRepaintsThatRowOnly) {
    Make({{"Bob", kEntryUser, kMemberConnected, 2, {{8, 4}}}, {"Carl", kEntryUser, kMemberConnected, 2, {{8, 4}}}});
    layer::ClearDrawingLog(grid.m_hWnd);
    // Both rows hold the same block, so a repaint of row 0 as well would add a rectangle from y 0
    // to 16.
    grid.InvalidateRow(1);
    testsupport::PumpMessages();
    EXPECT_EQ(DrawnRectangles(), std::vector<CRect>{CRect(64, 16, 97, 32)});
}

}  // namespace
}  // namespace gridtest
