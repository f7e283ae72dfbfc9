// The path every drawing call takes (internal): find the context, log the call against the
// context's target, then rasterise into the target's surface through a canvas.
#pragma once

#include <functional>

#include "gdi/gdi_colours.h"
#include "gdi/gdi_context.h"
#include "screen/surface.h"
#include "win/gdi_log.h"

namespace layer::gdi {

// A drawing in progress on a target surface.
struct Canvas {
    DeviceContext& dc;
    Surface& surface;
    POINT origin;  // where device (0, 0) lies on the surface
    RECT clip;     // surface coordinates

    bool Inside(int x, int y) const { return x >= clip.left && y >= clip.top && x < clip.right && y < clip.bottom; }
    // Logical coordinates of the context to surface coordinates; rectangles come out ordered.
    POINT ToSurface(POINT logical) const;
    RECT ToSurface(const RECT& logical) const;
    // The device value of a colour for this context on this surface.
    std::uint32_t Pixel(COLORREF colour) const { return PixelOf(colour, surface.format, dc.state.palette); }
    std::uint32_t Mask() const { return surface.Mask(); }
};

// How a drawing on the screen context is kept: Inverts when the drawing only inverts what is
// there (so drawing it twice takes it away), Covers otherwise.
enum class Mix { Covers, Inverts };

// Logs the record (with the context's state) and runs paint on the target. False when the context
// is unknown or its window has gone.
bool Draw(HDC hdc, layer::DrawingRecord record, Mix mix, const std::function<void(Canvas&)>& paint);

// The target of a context as it is now (for the screen: the composed screen), for reading.
struct ReadView {
    const Surface& surface;
    POINT origin;
    RECT area;  // surface coordinates the context covers
    const DeviceContext& dc;
};
bool ReadTarget(HDC hdc, const std::function<void(const ReadView&)>& read);

}  // namespace layer::gdi
