// The scroll bar control: the code each part of the bar sends and its Win16 packing, thumb drags,
// keys, alignment styles and the SBM_ messages over the SB_CTL state. The bar never moves itself.
#include <string>
#include <vector>

#include "control_test_parent.h"

namespace {

class ScrollBar : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The numbers below follow from the system's scroll arrows and thumbs.
        ASSERT_EQ(GetSystemMetrics(SM_CXHSCROLL), 17);
        ASSERT_EQ(GetSystemMetrics(SM_CYVSCROLL), 17);
        ASSERT_EQ(GetSystemMetrics(SM_CXHTHUMB), 17);
        ASSERT_EQ(GetSystemMetrics(SM_CYVTHUMB), 17);
    }
    // A bar 200 long, range 0..100 at 50: arrows 0-16 and 183-199, thumb 91-107.
    HWND MakeBar(bool vertical, DWORD extraStyle = 0) {
        RECT r = vertical ? RECT{300, 0, 317, 200} : RECT{0, 0, 200, 17};
        HWND bar = Make("scrollbar", "", (vertical ? SBS_VERT : SBS_HORZ) | extraStyle, r, 1);
        SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
        SetScrollPos(bar, SB_CTL, 50, FALSE);
        return bar;
    }
    static POINT At(HWND bar, int along) {
        bool vertical = (GetWindowLong(bar, GWL_STYLE) & SBS_VERT) != 0;
        return layer::input::ClientPointOnScreen(bar, vertical ? POINT{8, along} : POINT{along, 8});
    }
    static UINT MessageOf(HWND bar) { return (GetWindowLong(bar, GWL_STYLE) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL; }
};

TEST_F(ScrollBar, EachPartSendsItsCodeThenEndScrollWithTheBarInTheHighWord) {
    struct {
        const char* part;
        int along;
        WPARAM code;
    } parts[] = {
        {"back arrow", 5, SB_LINEUP},
        {"forward arrow", 195, SB_LINEDOWN},
        {"track before the thumb", 40, SB_PAGEUP},
        {"track after the thumb", 150, SB_PAGEDOWN},
        {"thumb clicked in place", 99, SB_THUMBPOSITION},
    };
    for (bool vertical : {false, true}) {
        HWND bar = MakeBar(vertical);
        const UINT message = MessageOf(bar);
        for (const auto& p : parts) {
            SCOPED_TRACE(std::string(vertical ? "vertical " : "horizontal ") + p.part);
            Notices().clear();
            layer::AdvanceClock(1000);
            layer::input::Click(At(bar, p.along));
            testsupport::PumpMessages();
            EXPECT_EQ(Notices(), (std::vector<Notice>{Scroll(message, p.code, 50, bar), Scroll(message, SB_ENDSCROLL, 50, bar)}));
            EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50) << "the parent moves the position, not the bar";
            EXPECT_FALSE(GetCapture());
        }
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(HandleFromWord<HWND>(HIWORD(Notices().front().lParam)), bar);
        EXPECT_EQ(LOWORD(Notices().front().lParam), 50);
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBar, DraggingTheThumbTracksAndReleasingSendsThePosition) {
    HWND bar = MakeBar(false);
    const POINT grab = At(bar, 99);  // 8 pixels into the thumb
    layer::input::MouseDown(grab);
    testsupport::PumpMessages();
    EXPECT_TRUE(Notices().empty()) << "pressing the thumb sends nothing yet";
    EXPECT_EQ(GetCapture(), bar);

    // The thumb's start is the pointer less the grab; the track leaves 149 pixels of travel.
    for (int along : {129, 400, 401, -50, 129}) layer::input::MouseMove(At(bar, along));
    layer::input::MouseUp(At(bar, 129));
    testsupport::PumpMessages();
    EXPECT_EQ(Notices(), (std::vector<Notice>{
                             Scroll(WM_HSCROLL, SB_THUMBTRACK, 70, bar),   // (121 - 17) * 100 / 149
                             Scroll(WM_HSCROLL, SB_THUMBTRACK, 100, bar),  // past the end: the maximum
                             Scroll(WM_HSCROLL, SB_THUMBTRACK, 0, bar),    // before the start: the minimum
                             Scroll(WM_HSCROLL, SB_THUMBTRACK, 70, bar),
                             Scroll(WM_HSCROLL, SB_THUMBPOSITION, 70, bar),
                             Scroll(WM_HSCROLL, SB_ENDSCROLL, 50, bar),
                         }));
    EXPECT_FALSE(GetCapture());
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
}

TEST_F(ScrollBar, KeysSendTheirCodesWhenFocused) {
    struct {
        UINT vk;
        WPARAM code;
    } keys[] = {
        {VK_LEFT, SB_LINEUP}, {VK_UP, SB_LINEUP},     {VK_RIGHT, SB_LINEDOWN}, {VK_DOWN, SB_LINEDOWN},
        {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},       {VK_END, SB_BOTTOM},
    };
    HWND bar = MakeBar(true, WS_TABSTOP);
    SetFocus(bar);
    for (const auto& k : keys) {
        Notices().clear();
        layer::input::PressKey(k.vk);
        testsupport::PumpMessages();
        EXPECT_EQ(Notices(), (std::vector<Notice>{Scroll(WM_VSCROLL, k.code, 50, bar), Scroll(WM_VSCROLL, SB_ENDSCROLL, 50, bar)}))
            << "key " << k.vk;
    }
    Notices().clear();
    layer::input::Type("a ");
    testsupport::PumpMessages();
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(SendMessage(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(ScrollBar, AClickFocusesOnlyABarWithATabStop) {
    HWND edit = Make("edit", "", 0, RECT{0, 300, 100, 320}, 9);
    for (DWORD tabStop : {DWORD{0}, WS_TABSTOP}) {
        HWND bar = MakeBar(false, tabStop);
        SetFocus(edit);
        layer::AdvanceClock(1000);
        layer::input::Click(At(bar, 5));
        testsupport::PumpMessages();
        EXPECT_EQ(GetFocus(), tabStop ? bar : edit);
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBar, AnEmptyRangeHasNoThumbButArrowsStillSend) {
    HWND bar = MakeBar(false);
    SetScrollRange(bar, SB_CTL, 0, 0, FALSE);
    for (int along : {40, 99, 150}) {
        layer::AdvanceClock(1000);
        layer::input::Click(At(bar, along));
    }
    testsupport::PumpMessages();
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(GetCapture());
    layer::input::Click(At(bar, 190));
    testsupport::PumpMessages();
    EXPECT_EQ(Notices(), (std::vector<Notice>{Scroll(WM_HSCROLL, SB_LINEDOWN, 0, bar), Scroll(WM_HSCROLL, SB_ENDSCROLL, 0, bar)}));
}

TEST_F(ScrollBar, ADisabledBarSendsNothing) {
    HWND bar = MakeBar(false);
    EnableWindow(bar, FALSE);
    for (int along : {5, 40, 99, 195}) {
        layer::AdvanceClock(1000);
        layer::input::Click(At(bar, along));
    }
    testsupport::PumpMessages();
    EXPECT_TRUE(Notices().empty());
}

TEST_F(ScrollBar, AlignmentStylesGiveTheStandardThicknessAgainstAnEdge) {
    struct {
        const char* name;
        DWORD style;
        RECT expected;
    } cases[] = {
        {"horizontal", SBS_HORZ, {10, 20, 210, 120}},
        {"top", SBS_HORZ | SBS_TOPALIGN, {10, 20, 210, 37}},
        {"bottom", SBS_HORZ | SBS_BOTTOMALIGN, {10, 103, 210, 120}},
        {"left", SBS_VERT | SBS_LEFTALIGN, {10, 20, 27, 120}},
        {"right", SBS_VERT | SBS_RIGHTALIGN, {193, 20, 210, 120}},
    };
    for (const auto& c : cases) {
        HWND bar = Make("scrollbar", "", c.style, RECT{10, 20, 210, 120}, 1);
        RECT r{};
        GetWindowRect(bar, &r);
        EXPECT_EQ(r, c.expected) << c.name;
        DestroyWindow(bar);
    }
}

TEST_F(ScrollBar, SbmMessagesWorkOnTheControlsScrollState) {
    HWND bar = MakeBar(false);
    EXPECT_EQ(SendMessage(bar, SBM_SETRANGE, 0, 20), 50) << "returns the position before";
    int min = -1;
    int max = -1;
    GetScrollRange(bar, SB_CTL, &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 20);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 20) << "the position was clamped into the new range";
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 15, TRUE), 20);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 15);
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 99, FALSE), 15);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 20);
    SendMessage(bar, SBM_SETRANGEREDRAW, static_cast<WPARAM>(-10), 10);
    GetScrollRange(bar, SB_CTL, &min, &max);
    EXPECT_EQ(min, -10);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 10);
}

}  // namespace
