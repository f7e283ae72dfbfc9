// The view's layout and scrolling: where its five children go, the name width from NAME WIDTH and
// the splitter, the visible quarter hours and the horizontal scroll bar, scrolling to a time, and
// what it paints in the header band, the corner and the time header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/time_header.h"
#include "groupsched/module/widgets/splitter_bar.h"
#include "view_fixture.h"
#include "win/gdi_log.h"
#include "win/gdi_screen.h"

namespace {

using teamcal::SharedScheduleMetrics;
using viewtest::ViewTest;

// Drives a view window through messages and checks where its children lie, which quarter hours
// show and what is painted. A case stores any setting first, then calls MakeView, then sends
// scroll messages through the helpers. SharedScheduleMetrics holds the first and end slot that the
// scrolling changes, and the scroll bar's position has to agree with it. The expected slots are
// worked out from Visible(), so they follow the width of the grid.
class ViewLayout : public ViewTest {
protected:
    // The zone is fixed to UTC, and tzset makes the C library take it up, so that local times do
    // not depend on the machine.
    void SetUp() override {
        ViewTest::SetUp();
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // The child's window rectangle in the view's client coordinates. Without such a child the
    // result is nullopt, which equals no CRect, so a comparison fails instead of reading a bad
    // handle.
    std::optional<CRect> ChildRect(UINT id) const {
        HWND child = ::GetDlgItem(view_->m_hWnd, static_cast<int>(id));
        if (!child) return std::nullopt;
        CRect rect;
        ::GetWindowRect(child, &rect);
        view_->ScreenToClient(&rect);
        return rect;
    }
    // Quarter hours the grid shows whole.
    int Visible() const {
        CRect grid;
        view_->Grid()->GetClientRect(&grid);
        // The division drops a column cut off at the right edge, and 96 is the day's 24 x 4
        // quarter hours.
        return std::min(grid.Width() / viewtest::kColumnWidth, 96);
    }
    // Sends the slot as a time in seconds: slot 40 becomes 40 x 15 x 60 = 36000, which in UTC is
    // 10:00.
    void ScrollToSlot(int slot, WPARAM flag = 1) {
        view_->SendMessage(UM_SCROLLTOTIME, flag, static_cast<LPARAM>(slot) * 15 * 60);
    }
    // Sends what the bar itself would send, with the position in the low word of lParam and the
    // bar's handle in the high word. The position is given for the two thumb codes and stays 0
    // otherwise.
    void Scroll(WPARAM code, int position = 0) {
        HWND bar = ::GetDlgItem(view_->m_hWnd, static_cast<int>(IDC_HORIZONTAL_SCROLL));
        view_->SendMessage(WM_HSCROLL, code, MAKELPARAM(position, HandleWord(bar)));
    }
    // The log holds every paint since it was last cleared, so a caller clears it before the paint
    // it wants to read.
    std::vector<std::string> TextsDrawn(HWND window) const {
        std::vector<std::string> texts;
        for (const layer::DrawingRecord& record : layer::DrawingLog(window))
            if (record.call == "DrawText") texts.push_back(record.text);
        return texts;
    }
};

TEST_F(ViewLayout, TheChildrenTakeTheirPlacesAroundTheNameWidth) {
    MakeView();
    const int bar = ::GetSystemMetrics(SM_CYHSCROLL);
    const int w = viewtest::kViewWidth;
    const int h = viewtest::kViewHeight;
    EXPECT_EQ(view_->NameWidth(), 137);
    EXPECT_EQ(ChildRect(IDC_WORKGROUP_LIST), CRect(0, 18, 137, h - bar));
    // The splitter is 5 wide, 137 + 5 = 142, and the header, the grid and the scroll bar start at
    // its right edge.
    EXPECT_EQ(ChildRect(IDC_VIEW_SPLITTER), CRect(137, 0, 142, h));
    EXPECT_EQ(ChildRect(IDC_TIME_HEADER), CRect(142, 2, w, 17));
    EXPECT_EQ(ChildRect(IDC_SCHEDULE_GRID), CRect(142, 18, w, h - bar));
    EXPECT_EQ(ChildRect(IDC_HORIZONTAL_SCROLL), CRect(142, h - bar, w, h));
    EXPECT_EQ(view_->GetScrollBarCtrl(SB_HORZ)->m_hWnd, ::GetDlgItem(view_->m_hWnd, IDC_HORIZONTAL_SCROLL));
    EXPECT_EQ(view_->GetScrollBarCtrl(SB_VERT), nullptr);
}

TEST_F(ViewLayout, TheNameWidthComesFromItsSettingFollowsTheSplitterAndIsWrittenBack) {
    WriteIntegerSetting(kNameWidth, 120);
    MakeView();
    EXPECT_EQ(ChildRect(IDC_WORKGROUP_LIST)->right, 120);
    auto* splitter = dynamic_cast<CSplitterBar*>(CWnd::FromHandlePermanent(::GetDlgItem(view_->m_hWnd, IDC_VIEW_SPLITTER)));
    ASSERT_NE(splitter, nullptr);
    splitter->SetPosition(150);
    // Plays the end of a drag: the bar already has its new place, and this command makes the view
    // lay out its children again. The grid then starts at 150 + 5 = 155.
    view_->SendMessage(WM_COMMAND, IDC_VIEW_SPLITTER, MAKELPARAM(HandleWord(splitter->m_hWnd), SBN_MOVED));
    EXPECT_EQ(ChildRect(IDC_WORKGROUP_LIST)->right, 150);
    EXPECT_EQ(ChildRect(IDC_SCHEDULE_GRID)->left, 155);
    // Window and object end in two steps here, which ties the write of the setting to the object.
    view_->DestroyWindow();
    EXPECT_EQ(ReadIntegerSetting(kNameWidth), 120) << "not yet with the window";
    DropView();
    EXPECT_EQ(ReadIntegerSetting(kNameWidth), 150) << "written when the object goes";
}

TEST_F(ViewLayout, ANegativeNameWidthGivesAListOfNoWidth) {
    WriteIntegerSetting(kNameWidth, -40);
    MakeView();
    EXPECT_EQ(view_->NameWidth(), 0);
    EXPECT_EQ(ChildRect(IDC_SCHEDULE_GRID)->left, 5);
}

TEST_F(ViewLayout, AGridWiderThanADayShowsAllQuarterHoursWithoutScrolling) {
    // Room for the names and the splitter (142), 96 whole columns and 60 to spare.
    MakeView(142 + 96 * viewtest::kColumnWidth + 60);
    ASSERT_GE(Visible(), 96);
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 0);
    EXPECT_EQ(SharedScheduleMetrics().endSlot, 96);
    // Starting at -1 shows that GetScrollRange really wrote the zeros.
    int min = -1;
    int max = -1;
    view_->GetScrollBarCtrl(SB_HORZ)->GetScrollRange(&min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 0);
    // With 96 slots shown the largest first slot is 96 - 96 = 0, so neither message may move it.
    ScrollToSlot(80);
    Scroll(SB_LINERIGHT);
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 0);
}

TEST_F(ViewLayout, ALayoutKeepsTheLastSlotsInViewWhenTheGridGrows) {
    MakeView(300);
    Scroll(SB_RIGHT);
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 96 - Visible());
    view_->MoveWindow(0, 0, 500, viewtest::kViewHeight);
    // Visible() is larger after the move. Keeping the old first slot would run past slot 96, so it
    // has to drop to the new 96 - Visible().
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 96 - Visible());
    EXPECT_EQ(SharedScheduleMetrics().endSlot, 96);
    int min = -1;
    int max = -1;
    view_->GetScrollBarCtrl(SB_HORZ)->GetScrollRange(&min, &max);
    EXPECT_EQ(max, 96 - Visible());
}

TEST_F(ViewLayout, ScrollingToATimeMovesOnlyWhenTheTimeLiesBeyondHalfTheGrid) {
    MakeView(400);
    Scroll(SB_LEFT);  // away from the present time the view scrolled to when it was made
    const int d = Visible();
    ScrollToSlot(d / 2);
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 0) << "within the first half-width";
    ScrollToSlot(60, 0);
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 0) << "without the flag";
    ScrollToSlot(40);
    // The time lands in the middle of the grid: with 20 slots shown, slot 40 gives a first slot of
    // 30 and an end slot of 50.
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 40 - d / 2);
    EXPECT_EQ(SharedScheduleMetrics().endSlot, 40 - d / 2 + d);
    EXPECT_EQ(view_->GetScrollBarCtrl(SB_HORZ)->GetScrollPos(), 40 - d / 2);
    // Centring slot 95 would start at 95 - d / 2, later than the last possible first slot of 96 -
    // d, so the result is cut to that.
    ScrollToSlot(95);
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, 96 - d) << "not beyond the day";
}

// From a first slot of 10 with d quarter hours shown (between 10 and 40): the new first slot is
// slot + visibleTimes * d.
struct ScrollCase {
    const char* what;
    WPARAM code;
    int position;
    int slot;
    // 1 adds a page, -1 counts back from the end of the day, and 0 is for a place that does not
    // depend on the grid's width.
    int visibleTimes;
};

const ScrollCase kScrollCases[] = {
    {"line left", SB_LINELEFT, 0, 9, 0},     {"line right", SB_LINERIGHT, 0, 11, 0},
    {"page left, not below 0", SB_PAGELEFT, 0, 0, 0},
    {"page right", SB_PAGERIGHT, 0, 10, 1},  {"thumb position", SB_THUMBPOSITION, 20, 20, 0},
    {"thumb track", SB_THUMBTRACK, 30, 30, 0}, {"thumb beyond the day", SB_THUMBTRACK, 90, 96, -1},
    {"left", SB_LEFT, 0, 0, 0},              {"right", SB_RIGHT, 0, 96, -1},
    {"end scroll", SB_ENDSCROLL, 0, 10, 0},
};

class ScrollCases : public ViewLayout, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollCases, TheScrollCodesMoveTheFirstSlotWithinTheDay) {
    const ScrollCase& c = GetParam();
    MakeView(400);
    // The view scrolled to the present time when it was made; this gives each case the same start
    // at any hour.
    Scroll(SB_THUMBPOSITION, 10);
    ASSERT_EQ(SharedScheduleMetrics().firstSlot, 10);
    // The table relies on these bounds. More than 10 makes a page left pass 0 and a thumb at 90
    // pass the last first slot. Fewer than 40 leaves room for a page right: with 39 shown it goes
    // to 49, within 96 - 39 = 57.
    ASSERT_GT(Visible(), 10);
    ASSERT_LT(Visible(), 40);
    Scroll(c.code, c.position);
    const int expected = c.slot + c.visibleTimes * Visible();
    EXPECT_EQ(SharedScheduleMetrics().firstSlot, expected);
    EXPECT_EQ(SharedScheduleMetrics().endSlot, std::min(expected + Visible(), 96));
    EXPECT_EQ(view_->GetScrollBarCtrl(SB_HORZ)->GetScrollPos(), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, ScrollCases, testing::ValuesIn(kScrollCases));

TEST_F(ViewLayout, TheHeaderBandAndTheCornerArePaintedGreyWithMemberInTheBand) {
    MakeView();
    layer::ClearDrawingLog(view_->m_hWnd);
    view_->Invalidate(TRUE);
    view_->UpdateWindow();
    EXPECT_EQ(TextsDrawn(view_->m_hWnd), std::vector<std::string>{"Member"});
    const layer::Picture picture = layer::WindowPicture(view_->m_hWnd);
    const COLORREF grey = RGB(192, 192, 192);
    EXPECT_EQ(picture.At(80, 9), grey) << "the band";
    EXPECT_EQ(picture.At(0, 10), RGB(255, 255, 255)) << "its left edge";
    EXPECT_EQ(picture.At(80, 17), RGB(0, 0, 0)) << "its bottom edge";
    // The corner lies under the name list, beside the scroll bar, and is as high as that bar.
    const int cornerTop = viewtest::kViewHeight - ::GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(picture.At(80, cornerTop), RGB(0, 0, 0)) << "the corner's top edge";
    EXPECT_EQ(picture.At(80, viewtest::kViewHeight - 2), grey) << "the corner";
}

TEST_F(ViewLayout, TheTimeHeaderNamesEachHourShown) {
    // 28 columns are seven hours, so from slot 40 (10:00) noon at slot 48 is well in view.
    MakeView(142 + 28 * viewtest::kColumnWidth + 20);
    Scroll(SB_THUMBPOSITION, 40);
    HWND header = ::GetDlgItem(view_->m_hWnd, IDC_TIME_HEADER);
    layer::ClearDrawingLog(header);
    ::InvalidateRect(header, nullptr, TRUE);
    ::UpdateWindow(header);
    const int first = SharedScheduleMetrics().firstSlot;
    std::vector<std::string> expected;
    char label[16];
    // The end slot is included: when it falls on a full hour, that hour's label is expected at the
    // right edge too.
    for (int slot = first; slot <= SharedScheduleMetrics().endSlot; ++slot) {
        if (slot % 4 != 0) continue;
        HourLabel(slot, label, sizeof label);
        expected.push_back(label);
    }
    EXPECT_EQ(TextsDrawn(header), expected);
    EXPECT_NE(std::find(expected.begin(), expected.end(), "N"), expected.end()) << "noon is in view";
}

struct LabelCase {
    int slot;
    const char* label;
};

TEST(HourLabels, MidnightAndNoonAreLettersTheOtherHoursTwelveHourNumbers) {
    // The hour is slot / 4: slot 52 is 13 o'clock and reads "1", slot 92 is 23 o'clock and reads
    // "11".
    const LabelCase cases[] = {{0, "M"}, {4, "1"}, {44, "11"}, {48, "N"}, {52, "1"}, {92, "11"}};
    for (const LabelCase& c : cases) {
        char label[16];
        HourLabel(c.slot, label, sizeof label);
        EXPECT_STREQ(label, c.label) << c.slot;
    }
}

}  // namespace
