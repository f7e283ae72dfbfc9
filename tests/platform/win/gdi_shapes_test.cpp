// Fills, frames, rectangles, lines and pixels: what lands on the surface and what the log says.
#include "gdi_test_support.h"

namespace {

using Shapes = GdiTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST_F(Shapes, FillRectFillsExactlyItsRectangleAndIsLogged) {
    HWND w = MakeWindow(RECT{10, 10, 60, 50});
    HDC dc = GetDC(w);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{5, 6, 15, 16};
    EXPECT_EQ(FillRect(dc, &r, red), 1);
    struct Case {
        int x, y;
        COLORREF expected;
    } cases[] = {{5, 6, kRed}, {14, 15, kRed}, {4, 6, kWhite}, {15, 6, kWhite}, {5, 16, kWhite}, {5, 5, kWhite}};
    for (const Case& c : cases) EXPECT_EQ(Hex(PixelOf(w, c.x, c.y)), Hex(c.expected)) << c.x << "," << c.y;
    EXPECT_EQ(Hex(GetPixel(dc, 5, 6)), Hex(kRed));

    auto log = layer::DrawingLog(w);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].call, "FillRect");
    EXPECT_EQ(log[0].args, (std::vector<int>{5, 6, 15, 16}));
    EXPECT_EQ(log[0].object, HandleWord(red));
    EXPECT_EQ(log[0].hdc, dc);
    layer::ClearDrawingLog(w);
    EXPECT_TRUE(layer::DrawingLog(w).empty());
    ReleaseDC(w, dc);
}

TEST_F(Shapes, SystemColourIndexesPassAsBrushes) {
    HWND w = MakeWindow(RECT{0, 0, 20, 20});
    HDC dc = GetDC(w);
    RECT r{0, 0, 4, 4};
    FillRect(dc, &r, HBRUSH::FromValue(COLOR_HIGHLIGHT + 1));
    EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(GetSysColor(COLOR_HIGHLIGHT)));
    ReleaseDC(w, dc);
}

TEST_F(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    HWND w = MakeWindow(RECT{0, 0, 40, 40});
    HDC dc = GetDC(w);
    HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH brush = CreateSolidBrush(kRed);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    EXPECT_TRUE(Rectangle(dc, 2, 2, 12, 10));
    struct Case {
        int x, y;
        COLORREF expected;
    } cases[] = {{2, 2, kBlue},  {11, 2, kBlue}, {11, 9, kBlue}, {2, 9, kBlue},  {6, 2, kBlue},
                 {3, 3, kRed},   {10, 8, kRed},  {12, 5, kWhite}, {5, 10, kWhite}, {1, 1, kWhite}};
    for (const Case& c : cases) EXPECT_EQ(Hex(PixelOf(w, c.x, c.y)), Hex(c.expected)) << c.x << "," << c.y;
    auto log = layer::DrawingLog(w);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].pen, pen);
    EXPECT_EQ(log[0].brush, brush);

    // A null pen leaves the outline out and fills one pixel less each way.
    SelectObject(dc, GetStockObject(NULL_PEN));
    EXPECT_TRUE(Rectangle(dc, 20, 20, 30, 30));
    EXPECT_EQ(Hex(PixelOf(w, 20, 20)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 28, 28)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 29, 29)), Hex(kWhite));
    ReleaseDC(w, dc);
}

TEST_F(Shapes, LinesLeaveOutTheirEndAndMoveThePosition) {
    HWND w = MakeWindow(RECT{0, 0, 30, 30});
    HDC dc = GetDC(w);
    EXPECT_EQ(MoveTo(dc, 2, 3), MAKELONG(0, 0));
    EXPECT_TRUE(LineTo(dc, 10, 3));
    EXPECT_EQ(Hex(PixelOf(w, 2, 3)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 9, 3)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 10, 3)), Hex(kWhite)) << "the last point is not drawn";
    POINT old;
    EXPECT_TRUE(MoveToEx(dc, 5, 5, &old));
    EXPECT_EQ(old, (POINT{10, 3}));
    LineTo(dc, 5, 15);
    EXPECT_EQ(Hex(PixelOf(w, 5, 14)), Hex(kBlack));
    EXPECT_EQ(MoveTo(dc, 0, 0), MAKELONG(5, 15));

    auto log = layer::DrawingLog(w);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].call, "LineTo");
    EXPECT_EQ(log[0].args, (std::vector<int>{2, 3, 10, 3}));
    EXPECT_EQ(log[1].args, (std::vector<int>{5, 5, 5, 15}));
    ReleaseDC(w, dc);
}

TEST_F(Shapes, PenStylesAndLineOperations) {
    HWND w = MakeWindow(RECT{0, 0, 40, 20});
    HDC dc = GetDC(w);
    // Dots: three on, three off; the gaps take the background colour when opaque.
    SelectObject(dc, CreatePen(PS_DOT, 1, kBlack));
    SetBkColor(dc, kRed);
    MoveTo(dc, 0, 1);
    LineTo(dc, 12, 1);
    EXPECT_EQ(Hex(PixelOf(w, 2, 1)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 3, 1)), Hex(kRed));
    SetBkMode(dc, TRANSPARENT);
    MoveTo(dc, 0, 2);
    LineTo(dc, 12, 2);
    EXPECT_EQ(Hex(PixelOf(w, 3, 2)), Hex(kWhite));

    // R2_NOT inverts what is there, whatever the pen; twice gives it back.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SetROP2(dc, R2_NOT);
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    MoveTo(dc, 0, 5);
    LineTo(dc, 20, 5);
    EXPECT_EQ(Hex(PixelOf(w, 4, 5)), Hex(kBlack));
    MoveTo(dc, 0, 5);
    LineTo(dc, 20, 5);
    EXPECT_EQ(Hex(PixelOf(w, 4, 5)), Hex(kWhite));
    EXPECT_EQ(layer::DrawingLog(w).back().rop2, R2_NOT);

    // A wide pen is solid and as wide as asked.
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, CreatePen(PS_SOLID, 3, kBlue));
    MoveTo(dc, 0, 12);
    LineTo(dc, 20, 12);
    for (int y : {11, 12, 13}) EXPECT_EQ(Hex(PixelOf(w, 6, y)), Hex(kBlue)) << y;
    EXPECT_EQ(Hex(PixelOf(w, 6, 14)), Hex(kWhite));
    ReleaseDC(w, dc);
}

TEST_F(Shapes, HatchBrushesDrawTheirLinesOverTheBackground) {
    HWND w = MakeWindow(RECT{0, 0, 16, 16});
    HDC dc = GetDC(w);
    RECT r{0, 0, 16, 16};
    SetBkColor(dc, kRed);
    FillRect(dc, &r, CreateHatchBrush(HS_FDIAGONAL, kBlack));
    // "\" lines: along the diagonal every eighth step.
    EXPECT_EQ(Hex(PixelOf(w, 0, 0)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 5, 5)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 8, 0)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 1, 0)), Hex(kRed));
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    FillRect(dc, &r, CreateHatchBrush(HS_CROSS, kBlue));
    EXPECT_EQ(Hex(PixelOf(w, 0, 3)), Hex(kBlue));
    EXPECT_EQ(Hex(PixelOf(w, 3, 8)), Hex(kBlue));
    EXPECT_EQ(Hex(PixelOf(w, 3, 3)), Hex(kWhite)) << "transparent: the gaps keep what was there";
    ReleaseDC(w, dc);
}

TEST_F(Shapes, FrameInvertFocusAndPixels) {
    HWND w = MakeWindow(RECT{0, 0, 30, 30});
    HDC dc = GetDC(w);
    RECT r{2, 2, 10, 10};
    FrameRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Hex(PixelOf(w, 2, 5)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 9, 9)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 5, 5)), Hex(kWhite));
    InvertRect(dc, &r);
    EXPECT_EQ(Hex(PixelOf(w, 2, 5)), Hex(kWhite));
    EXPECT_EQ(Hex(PixelOf(w, 5, 5)), Hex(kBlack));

    RECT focus{12, 12, 22, 20};
    layer::Picture before = layer::WindowPicture(w);
    DrawFocusRect(dc, &focus);
    EXPECT_EQ(Hex(PixelOf(w, 12, 12)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 13, 12)), Hex(kWhite)) << "dotted";
    EXPECT_EQ(Hex(PixelOf(w, 16, 16)), Hex(kWhite)) << "inside untouched";
    DrawFocusRect(dc, &focus);
    EXPECT_EQ(layer::WindowPicture(w).pixels, before.pixels) << "the second outline takes the first away";

    EXPECT_EQ(Hex(SetPixel(dc, 25, 25, kRed)), Hex(kRed));
    EXPECT_EQ(Hex(GetPixel(dc, 25, 25)), Hex(kRed));
    EXPECT_EQ(GetPixel(dc, 40, 5), CLR_INVALID);
    ReleaseDC(w, dc);
}

TEST_F(Shapes, EllipsesFillInsideTheirOutline) {
    HWND w = MakeWindow(RECT{0, 0, 40, 40});
    HDC dc = GetDC(w);
    SelectObject(dc, CreateSolidBrush(kRed));
    EXPECT_TRUE(Ellipse(dc, 0, 0, 21, 21));
    EXPECT_EQ(Hex(PixelOf(w, 10, 10)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 10, 0)), Hex(kBlack)) << "the outline at the top";
    EXPECT_EQ(Hex(PixelOf(w, 0, 10)), Hex(kBlack));
    EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(kWhite)) << "the corners stay";
    EXPECT_EQ(Hex(PixelOf(w, 21, 10)), Hex(kWhite));
    ReleaseDC(w, dc);
}

TEST_F(Shapes, PatBltOperations) {
    HWND w = MakeWindow(RECT{0, 0, 20, 20});
    HDC dc = GetDC(w);
    SelectObject(dc, CreateSolidBrush(kRed));
    struct Case {
        DWORD rop;
        COLORREF expected;
    } cases[] = {{PATCOPY, kRed}, {DSTINVERT, RGB(0, 255, 255)}, {PATINVERT, RGB(0, 255, 255)}, {BLACKNESS, kBlack},
                 {WHITENESS, kWhite}};
    for (const Case& c : cases) {
        RECT all{0, 0, 20, 20};
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        if (c.rop == DSTINVERT) FillRect(dc, &all, CreateSolidBrush(kRed));
        EXPECT_TRUE(PatBlt(dc, 0, 0, 10, 10, c.rop));
        EXPECT_EQ(Hex(PixelOf(w, 5, 5)), Hex(c.expected)) << std::hex << c.rop;
    }
    EXPECT_FALSE(PatBlt(dc, 0, 0, 5, 5, SRCCOPY)) << "a pattern block has no source";
    ReleaseDC(w, dc);
}

TEST_F(Shapes, MappingModesScaleAndMoveLogicalCoordinates) {
    HWND w = MakeWindow(RECT{0, 0, 100, 100});
    HDC dc = GetDC(w);
    EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_TEXT);
    SetWindowExt(dc, 10, 10);
    SetViewportExt(dc, 50, 100);
    EXPECT_EQ(SetWindowOrg(dc, 1, 1), MAKELONG(0, 0));
    EXPECT_EQ(GetWindowExt(dc), MAKELONG(10, 10));
    RECT r{1, 1, 2, 2};  // device (0, 0) to (5, 10)
    FillRect(dc, &r, CreateSolidBrush(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 4, 9)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 5, 9)), Hex(kWhite));
    EXPECT_EQ(Hex(PixelOf(w, 4, 10)), Hex(kWhite));
    POINT p{3, 3};
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p, (POINT{10, 20}));
    DPtoLP(dc, &p, 1);
    EXPECT_EQ(p, (POINT{3, 3}));

    // Saved states come back whole.
    int level = SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetTextColor(dc, kBlue);
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
    EXPECT_EQ(GetTextColor(dc), kBlack);
    EXPECT_FALSE(RestoreDC(dc, -1)) << "nothing saved any more";
    ReleaseDC(w, dc);
}

TEST_F(Shapes, ClippingLimitsDrawing) {
    HWND w = MakeWindow(RECT{0, 0, 30, 30});
    HDC dc = GetDC(w);
    EXPECT_EQ(IntersectClipRect(dc, 5, 5, 10, 10), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{5, 5, 10, 10}));
    RECT all{0, 0, 30, 30};
    FillRect(dc, &all, CreateSolidBrush(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 5, 5)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 4, 5)), Hex(kWhite));
    EXPECT_EQ(Hex(PixelOf(w, 10, 9)), Hex(kWhite));
    ReleaseDC(w, dc);
}

}  // namespace
