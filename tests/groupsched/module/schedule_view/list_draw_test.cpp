// How the workgroup list draws its lines: member lines indented with the access picture and the
// kind picture, workgroup lines with the kind picture only and the name in bold, grey while the
// workgroup is not available; the selected line in the highlight colours.
#include <gtest/gtest.h>

#include "groupsched/module/schedule_view/list_bitmaps.h"
#include "groupsched/module/schedule_view/schedule_view_resources.h"
#include "view_fixture.h"
#include "win/gdi_log.h"
#include "win/gdi_screen.h"

namespace {

using viewtest::kRowHeight;
using viewtest::ViewTest;

class ListDrawing : public ViewTest {
protected:
    void Redraw() {
        layer::ClearDrawingLog(view_->List()->m_hWnd);
        view_->List()->Invalidate(TRUE);
        view_->List()->UpdateWindow();
    }
    // Pixels of the box at x on the line (12 high, 12 or the width given wide) that are not the
    // line's background.
    int PaintedIn(int line, int x, int width = 12) const {
        const layer::Picture picture = layer::WindowPicture(view_->List()->m_hWnd);
        const COLORREF background = picture.At(100, line * kRowHeight + kRowHeight / 2);
        int painted = 0;
        for (int dy = 0; dy < 12; ++dy)
            for (int dx = 0; dx < width; ++dx)
                if (picture.At(x + dx, line * kRowHeight + 2 + dy) != background) ++painted;
        return painted;
    }
    // The drawing record of the name on the line.
    std::optional<layer::DrawingRecord> NameRecord(const char* name) const {
        for (const layer::DrawingRecord& record : layer::DrawingLog(view_->List()->m_hWnd))
            if ((record.call == "DrawText" || record.call == "GrayString") && record.text == name) return record;
        return std::nullopt;
    }
};

TEST_F(ListDrawing, MemberLinesAreIndentedWithTwoPicturesAndWorkgroupLinesShowOneInBold) {
    MakeView();
    view_->AddEntry(0, "Sales", nullptr, kEntryWorkgroup);
    CWorkgroupEntry* bob = view_->AddEntry(0, "Bob", "Bob", kEntryUser);
    bob->state = kMemberConnected;
    bob->accessLevel = 2;
    view_->AddEntry(0, "Cal", "Cal", kEntryUser);
    Redraw();
    EXPECT_GT(PaintedIn(0, 2), 0) << "the workgroup's two persons";
    EXPECT_EQ(PaintedIn(1, 0, 10), 0) << "members are indented";
    EXPECT_GT(PaintedIn(1, 10), 0) << "Bob's pencil";
    EXPECT_GT(PaintedIn(1, 26), 0) << "Bob's person";
    EXPECT_EQ(PaintedIn(2, 10), 0) << "no access shown while not connected";
    EXPECT_GT(PaintedIn(2, 26), 0);
    ASSERT_TRUE(NameRecord("Sales"));
    ASSERT_TRUE(NameRecord("Bob"));
    EXPECT_EQ(NameRecord("Sales")->args.at(0), 16);
    EXPECT_EQ(NameRecord("Bob")->args.at(0), 40);
    EXPECT_NE(NameRecord("Sales")->font, NameRecord("Bob")->font) << "bold and normal";
}

TEST_F(ListDrawing, AWorkgroupNotAvailableIsDrawnGrey) {
    MakeView();
    view_->AddEntry(0, "Sales", nullptr, kEntryWorkgroup)->state = kWorkgroupNotAvailable;
    Redraw();
    ASSERT_TRUE(NameRecord("Sales"));
    EXPECT_EQ(NameRecord("Sales")->call, "GrayString");
    EXPECT_EQ(NameRecord("Sales")->args.at(0), 16);
    EXPECT_EQ(NameRecord("Sales")->args.at(1), 0);
}

TEST_F(ListDrawing, TheSelectedLineIsDrawnInTheHighlightColours) {
    MakeView();
    view_->AddEntry(0, "Cal", "Cal", kEntryUser);
    view_->List()->SetCurSel(0);
    Redraw();
    ASSERT_TRUE(NameRecord("Cal"));
    EXPECT_EQ(NameRecord("Cal")->textColor, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    const layer::Picture picture = layer::WindowPicture(view_->List()->m_hWnd);
    EXPECT_EQ(picture.At(100, 1), ::GetSysColor(COLOR_HIGHLIGHT));
}

// The selected line's pictures keep every colour of their bitmaps on the highlight, and only the
// bitmaps' blue shows the highlight: a workgroup's persons and a connected member's pencil and
// person, pixel by pixel.
TEST_F(ListDrawing, TheSelectedLinesPicturesKeepTheirColoursOnTheHighlight) {
    MakeView();
    view_->AddEntry(0, "Sales", nullptr, kEntryWorkgroup);
    CWorkgroupEntry* bob = view_->AddEntry(0, "Bob", "Bob", kEntryUser);
    bob->state = kMemberConnected;
    bob->accessLevel = 2;
    struct Case {
        int line;
        int x;
        WORD bitmap;
    } const cases[] = {
        {0, 2, KindBitmapOf(kEntryWorkgroup)},
        {1, 10, AccessBitmapOf(kMemberConnected, 2)},
        {1, 26, KindBitmapOf(kEntryUser)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        view_->List()->SetCurSel(c.line);
        Redraw();
        const layer::Picture picture = layer::WindowPicture(view_->List()->m_hWnd);
        HBITMAP bitmap = ::LoadBitmap(ScheduleViewResources(), MAKEINTRESOURCE(c.bitmap));
        ASSERT_TRUE(bitmap);
        HDC source = ::CreateCompatibleDC(HDC());
        HGDIOBJ old = ::SelectObject(source, bitmap);
        int mismatches = 0;
        for (int dy = 0; dy < kListBitmapSize; ++dy) {
            for (int dx = 0; dx < kListBitmapSize; ++dx) {
                const COLORREF own = ::GetPixel(source, dx, dy);
                const COLORREF wanted = own == kListBitmapTransparent ? ::GetSysColor(COLOR_HIGHLIGHT) : own;
                mismatches += picture.At(c.x + dx, c.line * kRowHeight + 2 + dy) != wanted;
            }
        }
        ::SelectObject(source, old);
        ::DeleteDC(source);
        ::DeleteObject(bitmap);
        EXPECT_EQ(mismatches, 0);
    }
}

struct PictureCase {
    SHORT state;
    SHORT access;
    WORD bitmap;
};

TEST(ListPictures, TheAccessPictureFollowsTheAccessLevelOnlyWhileConnected) {
    const PictureCase cases[] = {
        {kMemberConnected, 0, IDB_ACCESS_VIEW}, {kMemberConnected, 1, IDB_ACCESS_READ},
        {kMemberConnected, 2, IDB_ACCESS_FULL}, {kMemberConnected, 3, IDB_ACCESS_NONE},
        {kMemberNotConnected, 2, IDB_ACCESS_NONE},
    };
    for (const PictureCase& c : cases) EXPECT_EQ(AccessBitmapOf(c.state, c.access), c.bitmap) << c.state << c.access;
    EXPECT_EQ(KindBitmapOf(kEntryUser), IDB_KIND_USER);
    EXPECT_EQ(KindBitmapOf(kEntryWorkgroup), IDB_KIND_WORKGROUP);
    EXPECT_EQ(KindBitmapOf(kEntryResource), IDB_KIND_RESOURCE);
}

}  // namespace
