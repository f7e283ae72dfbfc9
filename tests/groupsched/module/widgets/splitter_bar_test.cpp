// The splitter bar dragged with the mouse: the clamps at the parent's edges and below the time
// header, the outline on the screen and nothing left of it, the notification, the bar's new
// place, capture and focus, the cursors, and its painting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/widgets/splitter_bar.h"
#include "groupsched/module/widgets/time_header_bottom.h"
#include "groupsched/module/widgets/widget_resources.h"
#include "pump.h"
#include "test_pictures.h"
#include "widget_test_window.h"
#include "win/cursor.h"
#include "win/gdi_screen.h"
#include "win/input.h"

namespace {

using widgettest::CParentWnd;
using widgettest::Command;

// The parent: 400 x 300 at (40, 30) on the screen.
constexpr int kParentX = 40;
constexpr int kParentY = 30;
constexpr int kParentWidth = 400;
constexpr int kParentHeight = 300;
constexpr UINT kBarId = 1006;

// Turns a point in the parent into the screen point that the simulated mouse takes: (102, 150)
// becomes (142, 180).
POINT OnScreen(int x, int y) { return {kParentX + x, kParentY + y}; }

// The bar's outer rectangle, border included, in the parent's client coordinates, which are also
// those given to Create and MoveTo.
CRect RectInParent(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    wnd.GetParent()->ScreenToClient(&r);
    return r;
}

// True when every pixel of the screen over the parent shows the parent's own picture: nothing
// drawn on the screen is left there.
bool ScreenShowsOnlyTheWindow(const CWnd& parent) {
    // The screen picture includes what was drawn directly on the screen, the window picture only
    // what belongs to the window. A pixel that differs is therefore part of an outline.
    const layer::Picture screen = layer::ScreenPicture();
    const layer::Picture window = layer::WindowPicture(parent.m_hWnd);
    for (int y = 0; y < window.height; ++y)
        for (int x = 0; x < window.width; ++x)
            if (screen.At(kParentX + x, kParentY + y) != window.At(x, y)) return false;
    return true;
}

// Gives each test a parent that records the commands it receives, and a bar that the test creates
// itself. The bar is declared after the parent and so is destroyed before it.
class SplitterBar : public testing::Test {
protected:
    // The query is set through a free function and outlasts the test, so it is cleared here; a
    // header left over would change the clamp of later drags.
    void TearDown() override { teamcal::ClearTimeHeaderBottomQuery(); }

    CParentWnd parent{kParentX, kParentY, kParentWidth, kParentHeight};
    CSplitterBar bar;
};

struct DragCase {
    const char* what;
    int orientation;
    // Its left and top edge are where the drag starts from; the distance from there to grab is
    // kept throughout.
    RECT rect;                       // in the parent's client coordinates
    // Without a value no query is set, and the upper clamp counts from the parent's top edge.
    std::optional<int> headerBottom; // the time header's bottom, in the parent's coordinates
    POINT grab;                      // where the button goes down, in the parent's coordinates
    POINT to;                        // where the mouse goes, in the parent's coordinates
    // The clamped mouse position less the distance from the bar's edge to the grab.
    int position;                    // the bar's edge after the release
};

// The mouse is held back from the parent's edges by 10 or by the bar's thickness if that is
// larger, and the grab offset is then taken off. Grabbed at 102 on a bar at 100, the offset is 2,
// so a mouse past the right edge gives 400 - 10 - 2 = 388. The bar 14 thick, grabbed in its
// middle, gives 400 - 14 - 7 = 379. A header ending at 60 holds the mouse at 70, which gives 68,
// while a mouse at 71 is free.
const DragCase kDrags[] = {
    {"vertical, past the right edge: 10 short of it", CSplitterBar::kVertical, {100, 0, 105, 300}, std::nullopt,
     {102, 150}, {420, 150}, 400 - 10 - 2},
    {"vertical, past the left edge", CSplitterBar::kVertical, {100, 0, 105, 300}, std::nullopt, {102, 150},
     {-30, 150}, 10 - 2},
    {"vertical thicker than 10: its thickness short", CSplitterBar::kVertical, {100, 0, 114, 300}, std::nullopt,
     {107, 150}, {399, 150}, 400 - 14 - 7},
    {"vertical within the parent", CSplitterBar::kVertical, {100, 0, 105, 300}, std::nullopt, {101, 20},
     {251, 290}, 250},
    {"horizontal, past the bottom edge", CSplitterBar::kHorizontal, {0, 150, 400, 155}, std::nullopt, {200, 152},
     {200, 360}, 300 - 10 - 2},
    {"horizontal, past the top without a header", CSplitterBar::kHorizontal, {0, 150, 400, 155}, std::nullopt,
     {200, 152}, {200, 3}, 10 - 2},
    {"horizontal, above the time header: 10 below it", CSplitterBar::kHorizontal, {0, 150, 400, 155}, 60,
     {200, 152}, {200, 20}, 60 + 10 - 2},
    {"horizontal, just below the header's margin", CSplitterBar::kHorizontal, {0, 150, 400, 155}, 60, {200, 150},
     {200, 71}, 71},
    {"horizontal within the parent", CSplitterBar::kHorizontal, {0, 150, 400, 155}, 60, {10, 154}, {390, 204},
     200},
};

TEST_F(SplitterBar, ADragIsClampedAndMovesTheBarAndTellsTheParent) {
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.what);
        if (c.headerBottom) {
            // The query answers in screen coordinates, so a header bottom of 60 in the parent is
            // given as 90.
            const int bottom = kParentY + *c.headerBottom;
            teamcal::SetTimeHeaderBottomQuery([bottom] { return std::optional<int>(bottom); });
        } else {
            teamcal::ClearTimeHeaderBottomQuery();
        }
        // The parent is shared by all cases, and the check below expects exactly the one command
        // of this drag.
        parent.commands.clear();
        CSplitterBar splitter;
        ASSERT_TRUE(splitter.Create(&parent, kBarId, c.orientation, c.rect, 18));
        // Lets the new bar paint before the mouse goes down, so that the later comparison of
        // screen and window is not upset by a paint still to come.
        testsupport::PumpMessages();
        const CRect before = RectInParent(splitter);

        layer::input::MouseDown(OnScreen(c.grab.x, c.grab.y));
        testsupport::PumpMessages();
        // The press alone starts the tracking and takes both the capture and the focus.
        EXPECT_TRUE(splitter.IsTracking());
        EXPECT_EQ(CWnd::GetCapture(), &splitter);
        EXPECT_EQ(CWnd::GetFocus(), &splitter);
        layer::input::MouseMove(OnScreen(c.to.x, c.to.y));
        testsupport::PumpMessages();
        // During the drag just the outline moves. The window stays where it was and the parent
        // hears nothing until the button is released.
        EXPECT_FALSE(ScreenShowsOnlyTheWindow(parent)) << "the outline is on the screen";
        EXPECT_EQ(RectInParent(splitter), before) << "the bar waits for the release";
        EXPECT_TRUE(parent.commands.empty());

        layer::input::MouseUp(OnScreen(c.to.x, c.to.y));
        testsupport::PumpMessages();
        EXPECT_FALSE(splitter.IsTracking());
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_EQ(splitter.GetPosition(), c.position);
        const CRect after = RectInParent(splitter);
        const bool vertical = c.orientation == CSplitterBar::kVertical;
        // A drag changes one coordinate. The thickness and the extent along the bar stay as they
        // were before.
        const CRect expected = vertical ? CRect(c.position, before.top, c.position + before.Width(), before.bottom)
                                        : CRect(before.left, c.position, before.right, c.position + before.Height());
        EXPECT_EQ(after, expected);
        // One command for the whole drag, with the low word of the bar's handle and SBN_MOVED as
        // the notification code in the high word.
        EXPECT_EQ(parent.commands,
                  (std::vector<Command>{{kBarId, static_cast<LPARAM>(MAKELONG(splitter.m_hWnd.value(), SBN_MOVED))}}));
        EXPECT_TRUE(ScreenShowsOnlyTheWindow(parent)) << "the outline is erased";
    }
}

TEST_F(SplitterBar, TheOutlineFollowsTheMouseAsAnInvertedFrame) {
    ASSERT_TRUE(bar.Create(&parent, kBarId, CSplitterBar::kVertical, CRect(100, 0, 105, 300), 18));
    testsupport::PumpMessages();
    layer::input::MouseDown(OnScreen(102, 150));
    // The offset is 102 - 100 = 2, so the outline for a mouse at 202 runs from column 200 to 204,
    // as thick as the bar.
    layer::input::MouseMove(OnScreen(202, 150));
    testsupport::PumpMessages();
    const layer::Picture screen = layer::ScreenPicture();
    const layer::Picture window = layer::WindowPicture(parent.m_hWnd);
    // Exclusive-or with white flips every colour bit. The same drawing made a second time restores
    // the pixel, which is how an outline can be erased without keeping what was under it.
    auto inverted = [&](int x, int y) {
        return screen.At(kParentX + x, kParentY + y) == (window.At(x, y) ^ RGB(255, 255, 255));
    };
    // The frame: columns 200 and 204, rows 0 and 299; its inside and outside untouched.
    for (int y : {10, 150}) {
        EXPECT_TRUE(inverted(200, y)) << y;
        EXPECT_TRUE(inverted(204, y)) << y;
        EXPECT_FALSE(inverted(202, y)) << y;
        EXPECT_FALSE(inverted(199, y)) << y;
        EXPECT_FALSE(inverted(205, y)) << y;
    }
    // Column 202 is inside the frame, so it is inverted just in the top and bottom rows.
    EXPECT_TRUE(inverted(202, 0));
    EXPECT_TRUE(inverted(202, 299));
    // Ends the drag before the fixture goes, so that no capture or outline is carried into the
    // next test.
    layer::input::MouseUp(OnScreen(202, 150));
    testsupport::PumpMessages();
}

TEST_F(SplitterBar, ADragBackToWhereItStartedLeavesTheScreenAsItWas) {
    ASSERT_TRUE(bar.Create(&parent, kBarId, CSplitterBar::kHorizontal, CRect(0, 150, 400, 155), 18));
    testsupport::PumpMessages();
    const layer::Picture before = layer::ScreenPicture();
    layer::input::MouseDown(OnScreen(200, 152));
    // Moves up, further up, down, and then back to the point of the press. An outline not erased
    // on the way would show in the comparison.
    for (int y : {120, 60, 250, 152}) layer::input::MouseMove(OnScreen(200, y));
    testsupport::PumpMessages();
    EXPECT_EQ(layer::ScreenPicture().pixels, before.pixels) << "back on the bar, no outline is drawn";
    layer::input::MouseUp(OnScreen(200, 152));
    testsupport::PumpMessages();
    EXPECT_EQ(layer::ScreenPicture().pixels, before.pixels);
    EXPECT_EQ(bar.GetPosition(), 150);
    // Coming back to the start is still a finished drag, and the parent is told once.
    EXPECT_EQ(parent.commands.size(), 1u);
}

TEST_F(SplitterBar, APressAndReleaseWithoutMovingStillNotifies) {
    ASSERT_TRUE(bar.Create(&parent, kBarId, CSplitterBar::kVertical, CRect(100, 0, 105, 300), 18));
    testsupport::PumpMessages();
    const layer::Picture before = layer::ScreenPicture();
    // Pressed 3 pixels inside the bar and released at the same point, so the edge works out as 103
    // - 3 = 100 and nothing moves.
    layer::input::Click(OnScreen(103, 40));
    testsupport::PumpMessages();
    EXPECT_EQ(bar.GetPosition(), 100);
    EXPECT_EQ(RectInParent(bar), CRect(100, 0, 105, 300));
    EXPECT_EQ(parent.commands,
              (std::vector<Command>{{kBarId, static_cast<LPARAM>(MAKELONG(bar.m_hWnd.value(), SBN_MOVED))}}));
    EXPECT_EQ(layer::ScreenPicture().pixels, before.pixels);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(SplitterBar, AReleaseWithoutAPressDoesNothing) {
    ASSERT_TRUE(bar.Create(&parent, kBarId, CSplitterBar::kVertical, CRect(100, 0, 105, 300), 18));
    layer::input::MouseMove(OnScreen(103, 40));
    // The release reaches a bar that is not tracking, as no button went down on it; it must
    // neither move the bar nor notify.
    layer::input::MouseUp(OnScreen(103, 40));
    testsupport::PumpMessages();
    EXPECT_TRUE(parent.commands.empty());
    EXPECT_EQ(bar.GetPosition(), 100);
}

TEST_F(SplitterBar, EachBarShowsItsCursorAndAnswersOnlyForItself) {
    struct Case {
        int orientation;
        RECT rect;
        WORD cursor;
    } cases[] = {{CSplitterBar::kVertical, {100, 0, 105, 300}, IDC_VERTICAL_SPLITTER},
                 {CSplitterBar::kHorizontal, {0, 150, 400, 155}, IDC_HORIZONTAL_SPLITTER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        CSplitterBar splitter;
        ASSERT_TRUE(splitter.Create(&parent, kBarId, c.orientation, c.rect, 18));
        const HCURSOR expected = ::LoadCursor(WidgetResources(), MAKEINTRESOURCE(c.cursor));
        ASSERT_TRUE(expected);
        ASSERT_NE(layer::PictureOfIcon(expected), nullptr);
        // Confirms that the handle belongs to the cursor with this id, so the comparisons below
        // cannot pass on a substitute.
        EXPECT_EQ(layer::PictureOfIcon(expected)->id, c.cursor);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        // The first way to the cursor is a real mouse move. Setting the arrow beforehand shows
        // that the bar changed the cursor, and not the previous case.
        layer::input::MouseMove(layer::input::CentreOf(splitter.m_hWnd));
        testsupport::PumpMessages();
        EXPECT_EQ(::GetCursor(), expected) << "the mouse over the bar";

        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        // The layout of WM_SETCURSOR's lParam: the hit-test code in the low word, the mouse
        // message that caused it in the high word.
        const LPARAM hit = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
        // An answer of 1 says that the cursor has been set and stops further handling.
        EXPECT_EQ(splitter.SendMessage(WM_SETCURSOR, splitter.m_hWnd.value(), hit), 1);
        EXPECT_EQ(::GetCursor(), expected);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        // Here wParam names the parent as the window under the mouse. The bar has to answer 0 and
        // leave the arrow in place.
        EXPECT_EQ(splitter.SendMessage(WM_SETCURSOR, parent.m_hWnd.value(), hit), 0);
        EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_ARROW));
    }
}

// The cursors drawn on the parent: black arrows with a white rim, the ground showing through,
// and the up-down one the left-right one turned.
TEST_F(SplitterBar, TheCursorsAreDoubleArrowsOverAClearGround) {
    struct Case {
        WORD cursor;
        POINT arrowTip;  // the outer tip of the first arrow: black
        POINT pastTip;   // next to it, outward: the white rim
        const char* picture;
    } cases[] = {{IDC_VERTICAL_SPLITTER, {3, 15}, {2, 15}, "splitter_cursor_156.png"},
                 {IDC_HORIZONTAL_SPLITTER, {15, 3}, {15, 2}, "splitter_cursor_157.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        CClientDC dc(&parent);
        // A grey ground of 40 x 40 is larger than the 32 x 32 cursor drawn at (4, 4), so a clear
        // pixel of the cursor shows as grey.
        CRect ground(0, 0, 40, 40);
        CBrush grey(RGB(192, 192, 192));
        dc.FillRect(&ground, &grey);
        // The cursor's own coordinates are shifted by 4 from here on: the arrow tip at (3, 15) is
        // read at (7, 19).
        dc.DrawIcon(4, 4, ::LoadCursor(WidgetResources(), MAKEINTRESOURCE(c.cursor)));
        const layer::Picture picture = layer::WindowPicture(parent.m_hWnd);
        EXPECT_EQ(picture.At(4 + c.arrowTip.x, 4 + c.arrowTip.y), RGB(0, 0, 0));
        EXPECT_EQ(picture.At(4 + c.pastTip.x, 4 + c.pastTip.y), RGB(255, 255, 255));
        EXPECT_EQ(picture.At(4 + 16, 4 + 16), RGB(0, 0, 0)) << "the shaft";
        EXPECT_EQ(picture.At(4, 4), RGB(192, 192, 192)) << "the corner is clear";
        EXPECT_EQ(picture.At(4 + 31, 4 + 31), RGB(192, 192, 192));
        EXPECT_TRUE(layer::WriteWindowPicture(parent.m_hWnd, testsupport::PicturePath(c.picture)));
    }
}

TEST_F(SplitterBar, PaintingIsWhiteWithGreyEdgesAndTheBlackMarkAtTheStart) {
    // Points in the client area (8 x 298 for the vertical bar, 398 x 8 for the horizontal one);
    // the edges are read at a row (column) clear of the mark.
    struct Case {
        int orientation;
        RECT rect;
        // With 18 given to Create, the mark takes pixels 0 to 17 along the bar and the ground
        // starts at 18.
        POINT inMark;    // the mark's last pixel
        POINT pastMark;  // the first one after it
        POINT white;
        int edgeRow;     // a row for the right-hand lines
        int edgeColumn;  // a column for the bottom lines
    } cases[] = {{CSplitterBar::kVertical, {100, 0, 110, 300}, {4, 17}, {4, 18}, {3, 150}, 150, 3},
                 {CSplitterBar::kHorizontal, {0, 150, 400, 160}, {17, 4}, {18, 4}, {200, 3}, 3, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        CSplitterBar splitter;
        ASSERT_TRUE(splitter.Create(&parent, kBarId, c.orientation, c.rect, 18));
        testsupport::PumpMessages();
        CRect window;
        CRect client;
        splitter.GetWindowRect(&window);
        splitter.GetClientRect(&client);
        // A border of one pixel on each side, which leaves 8 of the bar's 10 pixels as client
        // area.
        EXPECT_EQ(window.Width() - client.Width(), 2) << "a bordered window";
        CPoint origin(0, 0);
        // The window's picture starts at its border, so the client origin is found on the screen
        // and its distance from the window's corner is added to each point that is read.
        splitter.ClientToScreen(&origin);
        const layer::Picture picture = layer::WindowPicture(splitter.m_hWnd);
        auto at = [&](int x, int y) { return picture.At(origin.x - window.left + x, origin.y - window.top + y); };
        const int w = client.Width();
        const int h = client.Height();
        EXPECT_EQ(at(0, 0), RGB(0, 0, 0));
        EXPECT_EQ(at(c.inMark.x, c.inMark.y), RGB(0, 0, 0));
        EXPECT_EQ(at(c.pastMark.x, c.pastMark.y), RGB(255, 255, 255));
        EXPECT_EQ(at(c.white.x, c.white.y), RGB(255, 255, 255));
        // The last two lines before the right and bottom edges are a lighter and then a darker
        // grey.
        EXPECT_EQ(at(w - 2, c.edgeRow), RGB(191, 191, 191));
        EXPECT_EQ(at(w - 1, c.edgeRow), RGB(127, 127, 127));
        EXPECT_EQ(at(c.edgeColumn, h - 2), RGB(191, 191, 191));
        EXPECT_EQ(at(c.edgeColumn, h - 1), RGB(127, 127, 127));
    }
}

TEST_F(SplitterBar, MoveToAndSetPositionPlaceTheBar) {
    ASSERT_TRUE(bar.Create(&parent, kBarId, CSplitterBar::kHorizontal, CRect(0, 150, 400, 155), 18));
    // The upper half of the style holds the general window bits: WS_CHILD (0x40000000), WS_VISIBLE
    // (0x10000000) and WS_BORDER (0x00800000). The lower half belongs to the control and is masked
    // out.
    EXPECT_EQ(bar.GetStyle() & 0xFFFF0000u, 0x50800000u);
    EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(kBarId));
    EXPECT_EQ(bar.GetPosition(), 150);
    EXPECT_EQ(bar.GetThickness(), 5);
    // MoveTo takes a whole rectangle, so the position and the thickness both follow from it: 97 -
    // 90 = 7.
    bar.MoveTo(CRect(0, 90, 300, 97));
    EXPECT_EQ(bar.GetPosition(), 90);
    EXPECT_EQ(bar.GetThickness(), 7);
    EXPECT_EQ(RectInParent(bar), CRect(0, 90, 300, 97));
    // SetPosition moves just the edge. The thickness of 7 from MoveTo is kept, which puts the
    // bottom at 127.
    bar.SetPosition(120);
    EXPECT_EQ(RectInParent(bar), CRect(0, 120, 300, 127));
    EXPECT_EQ(bar.GetPosition(), 120);
}

}  // namespace
