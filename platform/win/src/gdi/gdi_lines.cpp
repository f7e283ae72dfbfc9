// The current position, lines and single pixels.
#include "gdi/gdi_mapping.h"
#include "gdi/gdi_raster.h"
#include "gdi/gdi_record.h"
#include "gdi/gdi_rops.h"
#include "win/gdi_draw.h"

using namespace layer::gdi;

// Moves the current position, draws lines from it, and sets and reads single pixels. The position
// is kept in logical coordinates in the context's state, and each LineTo starts where the last
// move or line ended. Pixels are written through Draw and read through ReadTarget, which map them
// to the surface.
DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return 0;
    POINT old = dc->state.position;
    dc->state.position = POINT{x, y};
    // The old position is packed into two 16-bit halves, so -1 comes back as 0xFFFF; MoveToEx
    // returns it in full.
    return MAKELONG(static_cast<WORD>(old.x), static_cast<WORD>(old.y));
}

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return FALSE;
    if (old) *old = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return FALSE;
    POINT from = dc->state.position;
    bool drawn = Draw(hdc, Record("LineTo", {from.x, from.y, x, y}),
                      Rop2Inverts(dc->state.rop2) ? Mix::Inverts : Mix::Covers,
                      [&](Canvas& c) { DrawLine(c, c.ToSurface(from), c.ToSurface(POINT{x, y}), ResolvePen(c)); });
    // The position moves on even when Draw reports failure.
    dc->state.position = POINT{x, y};
    return drawn ? TRUE : FALSE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    // Stays CLR_INVALID when the callback does not run or the point lies outside the clip.
    COLORREF shown = CLR_INVALID;
    Draw(hdc, Record("SetPixel", {x, y, static_cast<int>(colour)}), Mix::Covers, [&](Canvas& c) {
        POINT p = c.ToSurface(POINT{x, y});
        if (!c.Inside(p.x, p.y)) return;
        c.surface.Set(p.x, p.y, c.Pixel(colour));
        // Read back from the surface, so the result is the colour actually stored, which can
        // differ from the one requested when the format has fewer colours.
        shown = ColourOf(c.surface.At(p.x, p.y), c.surface.format);
    });
    return shown;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    COLORREF colour = CLR_INVALID;
    ReadTarget(hdc, [&](const ReadView& view) {
        POINT d = LogicalToDevice(view.dc.state, POINT{x, y});
        int sx = d.x + view.origin.x, sy = d.y + view.origin.y;
        // The point must lie both in the context's area and on the surface; otherwise the result
        // remains CLR_INVALID.
        if (sx >= view.area.left && sy >= view.area.top && sx < view.area.right && sy < view.area.bottom &&
            view.surface.Contains(sx, sy))
            colour = ColourOf(view.surface.At(sx, sy), view.surface.format);
    });
    return colour;
}
