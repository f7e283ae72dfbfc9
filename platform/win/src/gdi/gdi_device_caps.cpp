// The capabilities of the display, as every context reports them.
#include "gdi/gdi_colours.h"
#include "gdi/gdi_context.h"
#include "win/window.h"

// Answers each capability query from the current screen format and the screen metrics, so the
// values follow the display mode and not the context. The handle is only validated: an unknown one
// gives 0, while null is accepted.
int GetDeviceCaps(HDC hdc, int index) {
    if (hdc && layer::gdi::FindDc(hdc) == nullptr) return 0;
    layer::gdi::PixelFormat format = layer::gdi::ScreenFormat();
    bool palette = format == layer::gdi::PixelFormat::Indexed;
    bool sixteen = format == layer::gdi::PixelFormat::Sixteen;
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    switch (index) {
        case DRIVERVERSION: return 0x0300;
        case TECHNOLOGY: return DT_RASDISPLAY;
        // An inch is 25.4 mm, hence 254/960 in whole numbers: 640 pixels give 162560 / 960 = 169.
        case HORZSIZE: return width * 254 / 960;  // millimetres at 96 pixels an inch
        case VERTSIZE: return height * 254 / 960;
        case HORZRES: return width;
        case VERTRES: return height;
        // With one plane reported, this value alone carries the depth: sixteen colours need 4
        // bits.
        case BITSPIXEL: return palette ? 8 : sixteen ? 4 : 32;
        case PLANES: return 1;
        case NUMBRUSHES: case NUMPENS: case NUMCOLORS: return palette ? 20 : sixteen ? 16 : -1;
        case RASTERCAPS: return RC_BITBLT | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | (palette ? RC_PALETTE : 0);
        case ASPECTX: case ASPECTY: return 10;
        case ASPECTXY: return 14;
        case LOGPIXELSX: case LOGPIXELSY: return 96;
        case SIZEPALETTE: return palette ? 256 : 0;
        case NUMRESERVED: return palette ? 20 : 0;
        case COLORRES: return palette ? 18 : sixteen ? 4 : 24;
        default: return 0;
    }
}
