// The grid's painting: where each block goes and in which colour, which rows and appointments
// are left out, the hour lines, the hatch of requested entries and the order of overlapping
// blocks; and one picture of a grid with a few rows for a person to look at.
#include <gtest/gtest.h>

#include <optional>

#include "grid_fixture.h"
#include "test_pictures.h"

namespace gridtest {
namespace {

// Checks painting in two ways: the logged Rectangle calls give the exact place of each block, and
// pixels read back from the window give colours, outlines, hour lines and hatching. Tests that
// alter the shared metrics or an entry's appointments write them directly, which redraws nothing
// by itself, and so call Repaint before they look. Positions count from the first visible slot,
// eight pixels to a column and sixteen to a row.
class GridPainting : public GridTest {};

struct BlockCase {
    const char* what;
    int firstSlot;
    Appt appointment;
    std::optional<CRect> block;  // in row 0; nothing when the block is not drawn
    // Goes with the default kind of Appt, so a case that is drawn with another kind has to name
    // its colour too.
    COLORREF fill = kKindColours[kGroupAppointmentKind];
};

// The right edge is one pixel past the end slot's left side, because Rectangle leaves out its
// right and bottom edges: slots 8 to 12 give 64 to 96 + 1. Start 94 with length 6 is cut at slot
// 96, (96 - 40) * 8 + 1 = 449. Length 0 is drawn as 1, so slot 10 ends at 11 * 8 + 1 = 89.
const BlockCase kBlocks[] = {
    {"an hour from 2am, a group appointment", 0, {8, 4}, CRect(64, 0, 97, 16)},
    {"kind 0 in the first colour", 0, {8, 2, 0}, CRect(64, 0, 81, 16), kKindColours[0]},
    {"kind 1 in the second colour", 0, {8, 2, 1}, CRect(64, 0, 81, 16), kKindColours[1]},
    {"kind 3 in the fourth colour", 0, {8, 2, 3}, CRect(64, 0, 81, 16), kKindColours[3]},
    {"length 0: one column wide", 0, {10, 0}, CRect(80, 0, 89, 16)},
    {"past midnight: cut at the end of slot 95", 40, {94, 6}, CRect(432, 0, 449, 16)},
    {"starting left of the view: from a negative x", 40, {36, 8}, CRect(-32, 0, 33, 16)},
    {"ending at the first slot: not drawn", 40, {36, 4}, std::nullopt},
    {"ending before the first slot: not drawn", 40, {20, 2}, std::nullopt},
    {"length 0 at the first slot: its one column shows", 40, {40, 0}, CRect(0, 0, 9, 16)},
    {"the hidden byte set: not drawn", 0, {8, 4, 0, "Hidden", 0, 1}, std::nullopt},
    {"private (kind bit 4): not drawn", 0, {8, 4, 4}, std::nullopt},
    {"private group kind (6): not drawn", 0, {8, 4, 6}, std::nullopt},
};

TEST_F(GridPainting, EachBlockIsDrawnWhereAndInTheColourOfItsKind) {
    Make({{"Bob"}});
    for (const BlockCase& c : kBlocks) {
        SCOPED_TRACE(c.what);
        metrics().firstSlot = c.firstSlot;
        SetAppointments(*entries[0], {c.appointment});
        // The log gathers calls until it is cleared; without this the rectangles of the case
        // before would be counted.
        layer::ClearDrawingLog(grid.m_hWnd);
        Repaint();
        const std::vector<CRect> drawn = DrawnRectangles();
        if (!c.block) {
            EXPECT_TRUE(drawn.empty()) << drawn.size();
            continue;
        }
        // A mismatch ends the whole test here, since the pixels below are read at places taken
        // from this rectangle.
        ASSERT_EQ(drawn, std::vector<CRect>{*c.block});
        const CRect& b = *c.block;
        // The middle of the visible part: a block from -32 to 33 is read at 0 + 33 / 2 = 16, not
        // at a negative x.
        const int inside = std::max(b.left, 0) + (b.right - std::max(b.left, 0)) / 2;
        EXPECT_EQ(Pixel(inside, 8), c.fill);
        EXPECT_EQ(Pixel(b.right - 1, 8), kBlack) << "the black outline on the right";
        EXPECT_EQ(Pixel(inside, 0), kBlack) << "the outline along the top";
        EXPECT_EQ(Pixel(inside, 15), kBlack) << "the outline along the bottom";
        // A block that begins left of the view has its left outline outside the window.
        if (b.left >= 0) {
            EXPECT_EQ(Pixel(b.left, 8), kBlack) << "the outline on the left";
        }
        EXPECT_NE(Pixel(b.right, 8), c.fill) << "nothing past the block";
    }
}

TEST_F(GridPainting, OnlyConnectedMemberRowsArePaintedWhateverTheirAccess) {
    // All five rows get the same block, so a row without a rectangle is left out for its kind or
    // state. Bob's is painted with access 0, though hovering over such a row shows no text.
    const std::vector<Appt> one = {{8, 4}};
    Make({{"Sales", kEntryWorkgroup, kWorkgroupExpanded, 0, one},
          {"Bob", kEntryUser, kMemberConnected, 0, one},
          {"Carl", kEntryUser, kMemberNotConnected, 2, one},
          {"Projector", kEntryResource, kMemberConnected, 1, one},
          {"Dora", kEntryUser, kMemberConnected, 2, one}});
    layer::ClearDrawingLog(grid.m_hWnd);
    Repaint();
    EXPECT_EQ(DrawnRectangles(),
              (std::vector<CRect>{CRect(64, 16, 97, 32), CRect(64, 48, 97, 64), CRect(64, 64, 97, 80)}));
}

TEST_F(GridPainting, AGreyLineMarksEachHourOnTheButtonFace) {
    Make({{"Bob"}});
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // Four slots of 8 pixels make an hour of 32 pixels. From slot 2 the first full hour is slot 4,
    // at (4 - 2) * 8 = 16.
    struct Case {
        int firstSlot;
        std::vector<int> lines;    // columns of pixels with an hour line
        std::vector<int> between;  // columns of plain ground
    } cases[] = {{0, {0, 32, 64, 96}, {1, 31, 33, 63}}, {2, {16, 48, 80}, {0, 15, 17, 32, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstSlot);
        metrics().firstSlot = c.firstSlot;
        Repaint();
        // Only the first row has an entry; 40 and 159 lie in empty rows, so the lines must run
        // down to the grid's last pixel row.
        for (int y : {0, 8, 40, 159}) {
            for (int x : c.lines) EXPECT_EQ(Pixel(x, y), kHourLine) << x << "," << y;
            for (int x : c.between) EXPECT_EQ(Pixel(x, y), face) << x << "," << y;
        }
    }
}

TEST_F(GridPainting, ARequestedEntryIsHatchedInTheThirdColourOverTheGround) {
    Make({{"Bob", kEntryUser, kMemberConnected, 2, {{8, 4, 0, "Asked", 1}}}});
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    int hatched = 0;
    int ground = 0;
    // Stays inside the outline, which runs at x 64 and 96 and at y 0 and 15. The hour lines at 64
    // and 96 are left out as well, so a pixel here is either hatch or ground.
    for (int y = 1; y < 15; ++y) {
        for (int x = 66; x < 95; ++x) {
            const COLORREF pixel = Pixel(x, y);
            hatched += pixel == kKindColours[2];
            ground += pixel == face;
            EXPECT_NE(pixel, kKindColours[0]) << "not the colour of its kind";
        }
    }
    // Loose lower bounds on the 14 * 29 = 406 pixels read: the test does not depend on where the
    // pattern starts.
    EXPECT_GT(hatched, 20);
    EXPECT_GT(ground, 100);
    // A forward diagonal: the hatch runs from the top left down to the bottom right.
    bool diagonal = false;
    // Ends one pixel earlier each way, because the neighbour below and to the right is read too.
    for (int y = 1; y < 14 && !diagonal; ++y)
        for (int x = 66; x < 94 && !diagonal; ++x)
            diagonal = Pixel(x, y) == kKindColours[2] && Pixel(x + 1, y + 1) == kKindColours[2];
    EXPECT_TRUE(diagonal);
}

TEST_F(GridPainting, OfOverlappingBlocksTheLaterIsOnTop) {
    Make({{"Bob", kEntryUser, kMemberConnected, 2, {{8, 8, 0, "First"}, {12, 8, 1, "Second"}}}});
    // The first block covers slots 8 to 15 and the second 12 to 19, so slot 10 belongs to the
    // first alone, 14 to both and 18 to the second alone.
    EXPECT_EQ(Pixel(CellPoint(0, 10).x, 8), kKindColours[0]);
    EXPECT_EQ(Pixel(CellPoint(0, 14).x, 8), kKindColours[1]) << "where both cover the slot";
    EXPECT_EQ(Pixel(CellPoint(0, 18).x, 8), kKindColours[1]);
}

TEST_F(GridPainting, ColoursChangedByTheHostRepaintInTheNewColours) {
    Make({{"Bob", kEntryUser, kMemberConnected, 2, {{8, 4, 0}, {20, 4, 0, "Asked", 1}}}});
    // Only the first and third colours matter here: the plain entry is of kind 0, and the
    // requested one takes the third whatever its kind.
    COLORREF changed[KVAPI_COLOUR_COUNT] = {RGB(10, 20, 30), 0, RGB(200, 100, 50), 0, 0, 0, 0, 0};
    grid.SetColors(changed);
    Repaint();
    EXPECT_EQ(Pixel(80, 8), changed[0]);
    bool hatch = false;
    // The second block spans x 160 to 193. A line through its inside is searched, because only
    // some of its pixels carry the hatch.
    for (int x = 162; x < 190; ++x) hatch = hatch || Pixel(x, 8) == changed[2];
    EXPECT_TRUE(hatch) << "the hatch in the new third colour";
}

TEST_F(GridPainting, APictureOfAFewRows) {
    Make({{"Sales", kEntryWorkgroup, kWorkgroupExpanded},
          {kUser, kEntryUser, kMemberConnected, 2, {{32, 4, 2, "Review"}, {40, 2, 0, "Lunch"}, {52, 0, 1, "Call"}}},
          {"Bob", kEntryUser, kMemberConnected, 0, {{28, 8, 3, "Trip"}, {34, 4, 2, "Review"}}},
          {"Carl", kEntryUser, kMemberNotConnected, 1, {{30, 4}}},
          {"Projector", kEntryResource, kMemberConnected, 2, {{36, 6, 2, "Booked", 1}, {94, 4, 0, "Late"}}}});
    // Set before the click, as CellPoint measures from it: slot 33 is then at x (33 - 28) * 8 + 4
    // = 44, within the review of slots 32 to 35.
    metrics().firstSlot = 28;
    SCOPED_TRACE("the selected review shows its handles");
    layer::input::Click(OnScreen(CellPoint(1, 33)));
    testsupport::PumpMessages();
    ASSERT_TRUE(grid.HasSelectedCell());
    Repaint();
    // Pictures the view and not the grid alone, so the names in the list stand beside their rows.
    EXPECT_TRUE(layer::WriteWindowPicture(view.m_hWnd, testsupport::PicturePath("schedule_grid.png")));
}

}  // namespace
}  // namespace gridtest
