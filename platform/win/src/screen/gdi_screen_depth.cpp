// The depth of the screen: colour or palette mode.
#include "gdi/gdi_colours.h"
#include "screen/gdi_screen_overlay.h"
#include "win/gdi_screen.h"
#include "win/layer.h"
#include "win/window.h"

namespace layer::gdi {
namespace {

int& Depth() {
    static int depth = 32;
    return depth;
}

const ResetPart reset{[] { Depth() = 32; }};

}  // namespace

PixelFormat ScreenFormat() {
    switch (Depth()) {
        case 4: return PixelFormat::Sixteen;
        case 8: return PixelFormat::Indexed;
        default: return PixelFormat::Colour;
    }
}

}  // namespace layer::gdi

namespace layer {

BOOL SetScreenDepth(int bitsPerPixel) {
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 32) return FALSE;
    if (bitsPerPixel == gdi::Depth()) return TRUE;
    gdi::Depth() = bitsPerPixel;
    gdi::RestartScreenPalette();
    gdi::ClearScreenOverlay();
    // Every surface starts again in the new format; the windows paint themselves again.
    InvalidateRect(NULL, nullptr, TRUE);
    return TRUE;
}

int ScreenDepth() { return gdi::Depth(); }

}  // namespace layer
