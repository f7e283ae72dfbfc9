// The host's colour table, transparent bitmap drawing and fonts (KVAPI 31, 50, 231).
#include <gtest/gtest.h>

#include <cstring>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "win/gdi.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kGrey = RGB(9, 9, 9);

TEST(HostDrawing, ColourTableIsTheHostsUntilChanged) {
    COLORREF colours[KVAPI_COLOUR_COUNT + 1];
    std::fill(std::begin(colours), std::end(colours), kGrey);
    EXPECT_EQ(kvapi_colour_table(1, colours, 0, 0), KVAPI_COLOUR_COUNT);
    EXPECT_EQ(colours[0], RGB(255, 255, 255));
    EXPECT_EQ(colours[1], RGB(0, 0, 128));
    EXPECT_EQ(colours[KVAPI_COLOUR_COUNT], kGrey) << "nothing written past the table";

    COLORREF mine[KVAPI_COLOUR_COUNT];
    for (int i = 0; i < KVAPI_COLOUR_COUNT; ++i) mine[i] = RGB(i, 2 * i, 3 * i);
    kvhost_set_colour_table(mine);
    kvapi_colour_table(1, colours, 0, 0);
    EXPECT_EQ(std::memcmp(colours, mine, sizeof mine), 0);
    kvhost_set_colour_table(nullptr);
    kvapi_colour_table(1, colours, 0, 0);
    EXPECT_EQ(colours[1], RGB(0, 0, 128));
    EXPECT_EQ(kvapi_colour_table(1, nullptr, 0, 0), 0);
}

TEST(HostDrawing, BitmapsLeaveTheirTransparentColourUndrawn) {
    // A 3 x 2 picture on a blue background: red and green pixels, the rest blue.
    const COLORREF pixels[2][3] = {{kBlue, kRed, kBlue}, {kGreen, kBlue, kRed}};
    BYTE bits[2][10] = {};  // 24-bit rows of 9 bytes, padded to whole 16-bit words
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            bits[row][3 * column] = GetBValue(pixels[row][column]);
            bits[row][3 * column + 1] = GetGValue(pixels[row][column]);
            bits[row][3 * column + 2] = GetRValue(pixels[row][column]);
        }
    }
    HBITMAP picture = CreateBitmap(3, 2, 1, 24, bits);
    ASSERT_TRUE(picture);
    HDC screen = GetDC(HWND{});
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP surface = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(canvas, surface);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) SetPixel(canvas, x, y, kGrey);
    }

    ASSERT_TRUE(kvapi_draw_bitmap(canvas, picture, 2, 3, kBlue));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
            const COLORREF drawn = inside ? pixels[y - 3][x - 2] : kGrey;
            EXPECT_EQ(GetPixel(canvas, x, y), drawn == kBlue ? kGrey : drawn) << x << ", " << y;
        }
    }
    EXPECT_FALSE(kvapi_draw_bitmap(canvas, HBITMAP{}, 0, 0, kBlue));

    SelectObject(canvas, old);
    DeleteObject(surface);
    DeleteDC(canvas);
    ReleaseDC(HWND{}, screen);
    DeleteObject(picture);
}

TEST(HostDrawing, FontsOfAPointSizeNormalOrBold) {
    HDC screen = GetDC(HWND{});
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(HWND{}, screen);
    for (int style : {0, 8}) {
        HFONT font = kvapi_create_font(HDC{}, "MS Sans Serif", 0, 0, 9, style);
        ASSERT_TRUE(font);
        LOGFONT described{};
        ASSERT_NE(GetObject(font, sizeof described, &described), 0);
        EXPECT_EQ(described.lfHeight, -(9 * pixelsPerInch + 36) / 72);
        EXPECT_EQ(described.lfWeight, style == 8 ? FW_BOLD : FW_NORMAL);
        EXPECT_STREQ(described.lfFaceName, "MS Sans Serif");
        DeleteObject(font);
    }
}

}  // namespace
