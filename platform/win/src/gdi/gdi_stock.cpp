// Stock objects, made on first use after a reset and marked as the system's.
#include <array>
#include <cstring>

#include "gdi/gdi_object_table.h"
#include "gdi/gdi_stock.h"
#include "win/gdi_screen.h"
#include "win/layer.h"

namespace layer::gdi {
namespace {

constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;
constexpr int kSysColourCount = COLOR_BTNHIGHLIGHT + 1;

struct StockState {
    std::array<HGDIOBJ, kStockCount> stock{};
    std::array<HBRUSH, kSysColourCount> sysBrushes{};
    HFONT dialogFont;
    HBITMAP defaultBitmap;
};

StockState& State() {
    static StockState state;
    return state;
}

const ResetPart reset{[] { State() = StockState{}; }};

LOGFONT Font(int height, int weight, BYTE pitchAndFamily, const char* face) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfWeight = weight;
    f.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
    return f;
}

HGDIOBJ Brush(COLORREF colour, UINT style = BS_SOLID) {
    return Add<HGDIOBJ>(BrushObject{LOGBRUSH{style, colour, 0}}, true);
}

HGDIOBJ Pen(COLORREF colour, UINT style = PS_SOLID) {
    return Add<HGDIOBJ>(PenObject{LOGPEN{style, POINT{1, 0}, colour}}, true);
}

HGDIOBJ MakeStock(int index) {
    switch (index) {
        case WHITE_BRUSH: return Brush(RGB(255, 255, 255));
        case LTGRAY_BRUSH: return Brush(RGB(192, 192, 192));
        case GRAY_BRUSH: return Brush(RGB(128, 128, 128));
        case DKGRAY_BRUSH: return Brush(RGB(64, 64, 64));
        case BLACK_BRUSH: return Brush(RGB(0, 0, 0));
        case NULL_BRUSH: return Brush(0, BS_NULL);
        case WHITE_PEN: return Pen(RGB(255, 255, 255));
        case BLACK_PEN: return Pen(RGB(0, 0, 0));
        case NULL_PEN: return Pen(0, PS_NULL);
        case OEM_FIXED_FONT: return Add<HGDIOBJ>(FontObject{Font(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal")}, true);
        case ANSI_FIXED_FONT: return Add<HGDIOBJ>(FontObject{Font(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier")}, true);
        case ANSI_VAR_FONT: return Add<HGDIOBJ>(FontObject{DialogLogFont()}, true);
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT: return Add<HGDIOBJ>(FontObject{Font(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System")}, true);
        case SYSTEM_FIXED_FONT: return Add<HGDIOBJ>(FontObject{Font(15, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys")}, true);
        case DEFAULT_PALETTE: return Add<HGDIOBJ>(PaletteObject{}, true);
        default: return NULL;
    }
}

}  // namespace

LOGFONT DialogLogFont() { return Font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"); }

HBITMAP DefaultBitmap() {
    HBITMAP& b = State().defaultBitmap;
    if (!FindObject(b)) b = Add<HBITMAP>(BitmapObject{Surface(PixelFormat::Mono, 1, 1, 1)}, true);
    return b;
}

}  // namespace layer::gdi

using namespace layer::gdi;

HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= kStockCount) return NULL;
    HGDIOBJ& h = State().stock[static_cast<std::size_t>(index)];
    if (!FindObject(h)) h = MakeStock(index);
    return h;
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSysColourCount) return NULL;
    HBRUSH& h = State().sysBrushes[static_cast<std::size_t>(index)];
    if (!FindObject(h)) h = HBRUSH(Brush(GetSysColor(index)));
    return h;
}

namespace layer {
HFONT DialogFont() {
    HFONT& h = gdi::State().dialogFont;
    if (!gdi::FindObject(h)) h = gdi::Add<HFONT>(gdi::FontObject{gdi::DialogLogFont()}, true);
    return h;
}
}  // namespace layer
