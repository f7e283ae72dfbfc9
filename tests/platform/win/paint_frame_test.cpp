// When frames are painted: WM_NCPAINT comes before WM_PAINT (whose BeginPaint erases) of a window
// whose whole area was invalidated (shown, sized, changed), not for a part of its client area; a frame
// needs no drawing where a window has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "pump.h"
#include "win/gdi.h"
#include "win/windows.h"

namespace {

std::vector<UINT>& Seen() {
    static std::vector<UINT> seen;
    return seen;
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCPAINT || message == WM_ERASEBKGND || message == WM_PAINT) Seen().push_back(message);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class FramePainting : public testing::Test {
protected:
    void SetUp() override {
        Seen().clear();
        WNDCLASS wc;
        wc.lpszClassName = "FramePaintingWindow";
        wc.lpfnWndProc = RecordingProc;
        wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    static HWND Make(DWORD style) {
        return CreateWindow("FramePaintingWindow", "Notes", style, 10, 10, 200, 120, NULL, HMENU(), NULL, nullptr);
    }
};

TEST_F(FramePainting, TheFrameIsPaintedBeforeTheClientWhenTheWholeWindowChanged) {
    HWND w = Make(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    ShowWindow(w, SW_SHOW);
    testsupport::PumpMessages();
    EXPECT_EQ(Seen(), (std::vector<UINT>{WM_NCPAINT, WM_PAINT, WM_ERASEBKGND}));

    Seen().clear();
    RECT part{0, 0, 10, 10};
    InvalidateRect(w, &part, TRUE);
    UpdateWindow(w);
    EXPECT_EQ(Seen(), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND})) << "a part of the client only";

    Seen().clear();
    InvalidateRect(w, nullptr, FALSE);
    UpdateWindow(w);
    EXPECT_EQ(Seen(), (std::vector<UINT>{WM_NCPAINT, WM_PAINT}));
}

TEST_F(FramePainting, ACaptionFollowsTheWindowText) {
    HWND w = Make(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
    testsupport::PumpMessages();
    layer::ClearDrawingLog(w);
    SetWindowText(w, "Notes - Monday");
    bool drawn = false;
    for (const layer::DrawingRecord& r : layer::DrawingLog(w)) drawn = drawn || r.text == "Notes - Monday";
    EXPECT_TRUE(drawn);
}

TEST_F(FramePainting, AWindowWithoutAFrameDrawsNothingForIt) {
    HWND w = Make(WS_POPUP | WS_VISIBLE);
    testsupport::PumpMessages();
    for (const layer::DrawingRecord& r : layer::DrawingLog(w))
        EXPECT_EQ(r.call, "FillRect") << "only the background: " << r.Describe();
    RECT r{};
    GetClientRect(w, &r);
    EXPECT_EQ(r.right, 200);
}

}  // namespace
