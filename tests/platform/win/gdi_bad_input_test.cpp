// Bad arguments get a failure result or are held to what can be drawn; nothing crashes.
#include <climits>
#include <vector>

#include "gdi_test_support.h"

namespace {

using BadInput = GdiTest;

TEST_F(BadInput, StaleAndWrongHandlesFail) {
    HDC none = HDC::FromValue(4321);
    RECT r{0, 0, 5, 5};
    EXPECT_EQ(FillRect(none, &r, GetSysColorBrush(COLOR_WINDOW)), 0);
    EXPECT_FALSE(Rectangle(none, 0, 0, 5, 5));
    EXPECT_FALSE(TextOut(none, 0, 0, "x", 1));
    EXPECT_EQ(DrawText(none, "x", 1, &r, 0), 0);
    EXPECT_FALSE(BitBlt(none, 0, 0, 5, 5, none, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(none, 0, 0), CLR_INVALID);
    EXPECT_FALSE(SelectObject(none, GetStockObject(BLACK_PEN)));
    EXPECT_FALSE(DeleteDC(none));
    EXPECT_EQ(GetObject(HGDIOBJ::FromValue(4321), 0, nullptr), 0);
    EXPECT_FALSE(DeleteObject(HGDIOBJ::FromValue(4321)));
    HDC screen = GetDC(NULL);
    EXPECT_FALSE(DeleteDC(screen)) << "window contexts are released, not deleted";
    EXPECT_FALSE(SelectObject(screen, HGDIOBJ::FromValue(4321)));
    EXPECT_EQ(SetDIBitsToDevice(screen, 0, 0, 1, 1, 0, 0, 0, 1, "", nullptr, DIB_RGB_COLORS), 0);
    EXPECT_FALSE(EndPaint(NULL, nullptr));
    EXPECT_FALSE(BeginPaint(HWND::FromValue(999), nullptr));
    ReleaseDC(NULL, screen);
}

TEST_F(BadInput, ContextsThatAreNeverReleasedRunOutWithoutACrash) {
    HWND w = MakeWindow(RECT{0, 0, 10, 10});
    std::vector<HDC> taken;
    for (HDC dc = GetDC(w); dc; dc = GetDC(w)) taken.push_back(dc);
    EXPECT_GT(taken.size(), 60000u);
    EXPECT_FALSE(CreateCompatibleDC(NULL));
    ReleaseDC(w, taken.back());
    EXPECT_TRUE(GetDC(w)) << "a released context can be had again";
}

TEST_F(BadInput, ExtremeSizesAreHeldToWhatCanBeDrawn) {
    HWND w = MakeWindow(RECT{0, 0, 40, 40});
    HDC dc = GetDC(w);
    for (int height : {INT_MIN, INT_MAX, -100000, 100000}) {
        SelectObject(dc, CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
        TEXTMETRIC tm;
        EXPECT_TRUE(GetTextMetrics(dc, &tm)) << height;
        EXPECT_GT(tm.tmHeight, 0) << height;
        EXPECT_TRUE(TextOut(dc, 0, 0, "W", 1)) << height;
    }
    EXPECT_TRUE(Rectangle(dc, -1000000, -1000000, 1000000, 1000000));
    EXPECT_TRUE(Ellipse(dc, -1000000, -1000000, 1000000, 1000000));
    EXPECT_FALSE(CreateBitmap(100000, 100000, 1, 32, nullptr));
    EXPECT_FALSE(CreateCompatibleBitmap(dc, -5, 5));
    ReleaseDC(w, dc);
    MoveWindow(w, 0, 0, 30000, 20, FALSE);
    EXPECT_EQ(layer::WindowPicture(w).width, 4096) << "surfaces stop at 4096 pixels";
}

}  // namespace
