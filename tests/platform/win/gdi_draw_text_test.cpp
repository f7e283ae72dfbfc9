// Text on a surface: DrawText's alignment and measuring agree with GetTextExtent, prefixes
// underline, colours and background modes apply.
#include "gdi_test_support.h"

namespace {

using DrawTextTest = GdiTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The inked columns of a window's picture within rows top..bottom: first and one past the last.
std::pair<int, int> InkedColumns(HWND w, int top, int bottom, COLORREF paper = kWhite) {
    layer::Picture p = layer::WindowPicture(w);
    int first = p.width, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y) != paper) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last + 1};
}

std::pair<int, int> InkedRows(HWND w, COLORREF paper = kWhite) {
    layer::Picture p = layer::WindowPicture(w);
    int first = p.height, last = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y) != paper) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last + 1};
}

TEST_F(DrawTextTest, AlignmentPlacesTheTextByItsExtent) {
    const char* text = "Start Time:";
    struct Case {
        UINT format;
        const char* name;
    } cases[] = {{DT_LEFT, "left"}, {DT_CENTER, "centre"}, {DT_RIGHT, "right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = MakeWindow(RECT{0, 0, 200, 40});
        HDC dc = GetDC(w);
        SelectObject(dc, layer::DialogFont());
        int width = LOWORD(GetTextExtent(dc, text, -1));
        RECT r{10, 5, 190, 30};
        EXPECT_EQ(DrawText(dc, text, -1, &r, c.format | DT_SINGLELINE | DT_VCENTER), 13);
        int left = c.format == DT_CENTER ? 10 + (180 - width) / 2 : c.format == DT_RIGHT ? 190 - width : 10;
        auto [first, end] = InkedColumns(w, 0, 40);
        // Glyphs sit within their advances, a pixel or so in from the cell's edges.
        EXPECT_GE(first, left);
        EXPECT_LE(first, left + 2);
        EXPECT_LE(end, left + width);
        EXPECT_GE(end, left + width - 3);
        // Centred vertically: the 13-pixel line starts at 5 + (25 - 13) / 2.
        auto [top, bottom] = InkedRows(w);
        EXPECT_GE(top, 11);
        EXPECT_LE(bottom, 11 + 13);
        ReleaseDC(w, dc);
        DestroyWindow(w);
    }
}

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
    HWND w = MakeWindow(RECT{0, 0, 200, 100});
    HDC dc = GetDC(w);
    SelectObject(dc, layer::DialogFont());
    const char* text = "&Description:";
    RECT r{4, 6, 0, 0};
    EXPECT_EQ(DrawText(dc, text, -1, &r, DT_CALCRECT | DT_SINGLELINE), 13);
    EXPECT_EQ(r.right - r.left, static_cast<int>(LOWORD(GetTextExtent(dc, "Description:", -1))))
        << "the prefix takes no room";
    EXPECT_EQ(r.bottom - r.top, 13);
    EXPECT_TRUE(layer::DrawingLog(w).empty());
    EXPECT_EQ(InkedColumns(w, 0, 100).first, 200) << "nothing drawn";

    // Broken at words, the rectangle keeps to its width and grows down by whole lines.
    RECT wrap{0, 0, 60, 0};
    int height = DrawText(dc, "Notify of Resource Requests", -1, &wrap, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(height, 2 * 13);
    EXPECT_EQ(height % 13, 0);
    EXPECT_LE(wrap.right, 60);
    RECT lines{0, 0, 100, 0};
    EXPECT_EQ(DrawText(dc, "one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * 13);
    RECT tabbed{0, 0, 0, 0};
    DrawText(dc, "a\tb", -1, &tabbed, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    EXPECT_EQ(tabbed.right, 8 * 6 + static_cast<int>(LOWORD(GetTextExtent(dc, "b", 1)))) << "tab stops every 8 characters";
    ReleaseDC(w, dc);
}

TEST_F(DrawTextTest, PrefixesUnderlineTheirLetterUnlessNoPrefix) {
    struct Case {
        const char* text;
        UINT format;
        bool underlined;
    } cases[] = {{"&Add", 0, true}, {"&Add", DT_NOPREFIX, false}, {"A&&dd", 0, false}, {"Add", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.format ? " noprefix" : ""));
        HWND w = MakeWindow(RECT{0, 0, 100, 30});
        HDC dc = GetDC(w);
        SelectObject(dc, layer::DialogFont());
        RECT r{0, 0, 100, 30};
        DrawText(dc, c.text, -1, &r, DT_SINGLELINE | c.format);
        // The underline is a row below the baseline (ascent 10) under the first letter.
        int underlineRow = 11;
        layer::Picture p = layer::WindowPicture(w);
        int inked = 0;
        int letter = LOWORD(GetTextExtent(dc, "A", 1));
        for (int x = 0; x < letter; ++x) inked += p.At(x, underlineRow) != kWhite;
        EXPECT_EQ(inked == letter, c.underlined) << inked << " of " << letter;
        auto log = layer::DrawingLog(w);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].call, "DrawText");
        EXPECT_EQ(log[0].text, c.text);
        ReleaseDC(w, dc);
        DestroyWindow(w);
    }
}

TEST_F(DrawTextTest, TextColourAndBackgroundModes) {
    HWND w = MakeWindow(RECT{0, 0, 100, 20});
    HDC dc = GetDC(w);
    SelectObject(dc, layer::DialogFont());
    SetTextColor(dc, kRed);
    SetBkColor(dc, RGB(0, 0, 128));
    EXPECT_TRUE(TextOut(dc, 0, 0, "Ig", 2));
    int width = LOWORD(GetTextExtent(dc, "Ig", 2));
    // Opaque: the whole cell takes the background colour where there is no ink.
    EXPECT_EQ(Hex(PixelOf(w, width - 1, 0)), Hex(RGB(0, 0, 128)));
    EXPECT_EQ(Hex(PixelOf(w, width, 0)), Hex(kWhite));
    layer::Picture p = layer::WindowPicture(w);
    bool red = false;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < width; ++x) red = red || p.At(x, y) == kRed;
    EXPECT_TRUE(red) << "solid strokes take the text colour";

    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 50, 0, "Ig", 2);
    EXPECT_EQ(Hex(PixelOf(w, 50 + width - 1, 0)), Hex(kWhite));
    auto log = layer::DrawingLog(w);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].call, "TextOut");
    EXPECT_EQ(log[1].args, (std::vector<int>{50, 0}));
    EXPECT_EQ(log[1].text, "Ig");
    EXPECT_EQ(log[1].textColor, kRed);
    EXPECT_EQ(log[1].bkMode, TRANSPARENT);
    EXPECT_EQ(log[1].font, layer::DialogFont());
    ReleaseDC(w, dc);
}

TEST_F(DrawTextTest, DrawTextClipsToItsRectangleUnlessNoClip) {
    HWND w = MakeWindow(RECT{0, 0, 100, 20});
    HDC dc = GetDC(w);
    SelectObject(dc, layer::DialogFont());
    RECT narrow{0, 0, 10, 20};
    DrawText(dc, "WWWWWW", -1, &narrow, DT_SINGLELINE);
    EXPECT_LE(InkedColumns(w, 0, 20).second, 10);
    RECT free{0, 0, 10, 20};
    DrawText(dc, "WWWWWW", -1, &free, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkedColumns(w, 0, 20).second, 20);
    ReleaseDC(w, dc);
}

TEST_F(DrawTextTest, GrayStringDrawsInTheBrushColour) {
    HWND w = MakeWindow(RECT{0, 0, 100, 20});
    HDC dc = GetDC(w);
    SelectObject(dc, layer::DialogFont());
    EXPECT_TRUE(GrayString(dc, GetSysColorBrush(COLOR_GRAYTEXT), nullptr, reinterpret_cast<LPARAM>("Find Time"), 0, 2, 2,
                           0, 0));
    layer::Picture p = layer::WindowPicture(w);
    bool grey = false;
    for (COLORREF c : p.pixels) grey = grey || c == GetSysColor(COLOR_GRAYTEXT);
    EXPECT_TRUE(grey);
    for (COLORREF c : p.pixels) EXPECT_NE(c, RGB(0, 0, 0)) << "nothing in the text colour";
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0)) << "the context's colours are as they were";
    ReleaseDC(w, dc);
}

TEST_F(DrawTextTest, ExtTextOutFillsItsRectangleAndTakesGivenAdvances) {
    HWND w = MakeWindow(RECT{0, 0, 100, 20});
    HDC dc = GetDC(w);
    SelectObject(dc, layer::DialogFont());
    SetBkColor(dc, kRed);
    SetBkMode(dc, TRANSPARENT);
    RECT r{0, 0, 40, 20};
    const int dx[] = {20, 20};
    EXPECT_TRUE(ExtTextOut(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "ll", 2, dx));
    EXPECT_EQ(Hex(PixelOf(w, 39, 19)), Hex(kRed)) << "the whole rectangle, whatever the mode";
    EXPECT_EQ(Hex(PixelOf(w, 40, 0)), Hex(kWhite));
    auto [first, end] = InkedColumns(w, 0, 13, kRed);
    EXPECT_LT(first, 5);
    EXPECT_GE(end, 21) << "the second letter stands 20 pixels on";
    EXPECT_EQ(layer::DrawingLog(w).back().call, "ExtTextOut");
    ReleaseDC(w, dc);
}

BOOL CALLBACK DrawAtOrigin(HDC dc, LPARAM data, int count) {
    return TextOut(dc, 0, 0, reinterpret_cast<LPCSTR>(data), count);
}

TEST_F(DrawTextTest, GrayStringGivesAnOutputProcedureTheTextAtItsPlace) {
    HWND w = MakeWindow(RECT{0, 0, 100, 40});
    HDC dc = GetDC(w);
    SelectObject(dc, layer::DialogFont());
    EXPECT_TRUE(GrayString(dc, HBRUSH(GetStockObject(GRAY_BRUSH)), DrawAtOrigin, reinterpret_cast<LPARAM>("Help"), 4,
                           30, 20, 0, 0));
    auto [first, end] = InkedColumns(w, 0, 40);
    EXPECT_GE(first, 30);
    EXPECT_LE(end, 30 + static_cast<int>(LOWORD(GetTextExtent(dc, "Help", 4))));
    EXPECT_GE(InkedRows(w).first, 20);
    auto log = layer::DrawingLog(w);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].call, "GrayString");
    EXPECT_EQ(log[1].call, "TextOut");
    EXPECT_EQ(log[1].textColor, RGB(128, 128, 128));
    EXPECT_EQ(log[1].bkMode, TRANSPARENT);
    EXPECT_EQ(GetViewportOrg(dc), MAKELONG(0, 0)) << "the origin is back";
    ReleaseDC(w, dc);
}

}  // namespace
