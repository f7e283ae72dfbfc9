// The host's drawing services: its colour table, bitmaps drawn with a transparent colour, and
// fonts by point size.
#include <algorithm>
#include <array>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "win/gdi.h"
#include "win/layer.h"

namespace {

constexpr std::array<COLORREF, KVAPI_COLOUR_COUNT> kDefaultColours = {
    RGB(255, 255, 255),  // free time
    RGB(0, 0, 128),      // busy time
    RGB(128, 128, 128),  // tentative time, also the hatch colour
    RGB(255, 255, 0),    // selection
    RGB(0, 128, 0),      // other users' time
    RGB(0, 0, 0),        // grid lines
    RGB(192, 192, 192),  // headings
    RGB(255, 0, 0),      // conflicts
};

std::array<COLORREF, KVAPI_COLOUR_COUNT> g_colours = kDefaultColours;

const layer::ResetPart reset{[] { g_colours = kDefaultColours; }};

constexpr int kBoldStyle = 8;

}  // namespace

extern "C" {

void kvhost_set_colour_table(const COLORREF* colours) {
    if (colours == nullptr) {
        g_colours = kDefaultColours;
    } else {
        std::copy(colours, colours + KVAPI_COLOUR_COUNT, g_colours.begin());
    }
}

int kvapi_colour_table(WORD, COLORREF* buffer, LONG, LONG) {
    if (buffer == nullptr) return 0;
    std::copy(g_colours.begin(), g_colours.end(), buffer);
    return KVAPI_COLOUR_COUNT;
}

int kvapi_draw_bitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent) {
    BITMAP info;
    if (GetObject(bitmap, sizeof info, &info) == 0) return 0;
    HDC source = CreateCompatibleDC(dc);
    if (!source) return 0;
    HGDIOBJ old = SelectObject(source, bitmap);
    for (int row = 0; row < info.bmHeight; ++row) {
        for (int column = 0; column < info.bmWidth; ++column) {
            const COLORREF colour = GetPixel(source, column, row);
            if (colour != transparent && colour != CLR_INVALID) SetPixel(dc, x + column, y + row, colour);
        }
    }
    SelectObject(source, old);
    DeleteDC(source);
    return 1;
}

HFONT kvapi_create_font(HDC dc, const char* face, LONG, LONG, int pointSize, int style) {
    HDC measure = dc ? dc : GetDC(HWND{});
    const int pixelsPerInch = GetDeviceCaps(measure, LOGPIXELSY);
    if (!dc) ReleaseDC(HWND{}, measure);
    const int height = -(pointSize * pixelsPerInch + 36) / 72;
    return CreateFont(height, 0, 0, 0, (style & kBoldStyle) != 0 ? FW_BOLD : FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0,
                      face == nullptr ? "" : face);
}

}  // extern "C"
