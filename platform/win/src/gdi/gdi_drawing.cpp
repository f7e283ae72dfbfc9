// The drawing path: context, log, surface, canvas.
#include "gdi/gdi_drawing.h"

#include <algorithm>

#include "gdi/gdi_drawing_log.h"
#include "gdi/gdi_mapping.h"
#include "gdi/gdi_object_table.h"
#include "screen/gdi_screen_overlay.h"
#include "screen/gdi_window_surfaces.h"
#include "screen/surface_compose.h"

namespace layer::gdi {
namespace {

// Carries a drawing or reading call from a context handle to the pixels behind it. Draw finds the
// context and its surface, logs the call, and hands the callback a canvas with the origin and clip
// in surface coordinates. ReadTarget does the same for reading, without a log entry. The screen
// has no surface of its own here: it is composed afresh for each call, and what a drawing changed
// is passed on to the overlay.
RECT Shift(const RECT& r, POINT by) { return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }

Surface* TargetSurface(const DeviceContext& dc) {
    if (dc.kind == DcKind::Memory) {
        BitmapObject* b = FindAs<BitmapObject>(dc.state.bitmap);
        return b ? &b->surface : nullptr;
    }
    return WindowSurface(dc.hwnd);
}

}  // namespace

POINT Canvas::ToSurface(POINT logical) const {
    POINT d = LogicalToDevice(dc.state, logical);
    return POINT{d.x + origin.x, d.y + origin.y};
}

RECT Canvas::ToSurface(const RECT& logical) const {
    POINT a = ToSurface(POINT{logical.left, logical.top});
    POINT b = ToSurface(POINT{logical.right, logical.bottom});
    // A mapping can flip an axis, so the corners are sorted again after conversion.
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Draw(HDC hdc, layer::DrawingRecord record, Mix mix, const std::function<void(Canvas&)>& paint) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return false;
    if (dc->kind == DcKind::Screen) {
        AppendToLog(hdc, *dc, std::move(record));
        Surface before = ComposeScreen();
        // The callback paints on a copy, so the overlay can be given the screen both before and
        // after the drawing.
        Surface after = before;
        Canvas canvas{*dc, after, POINT{}, ClipArea(*dc)};
        paint(canvas);
        TakeIntoScreenOverlay(before, after, mix == Mix::Inverts);
        return true;
    }
    Surface* surface = TargetSurface(*dc);
    // Checked before logging, so a drawing with no target leaves no record.
    if (surface == nullptr) return false;
    AppendToLog(hdc, *dc, std::move(record));
    POINT origin = DeviceOrigin(*dc);
    RECT clip = Shift(ClipArea(*dc), origin);
    // The context's area may reach beyond the surface; cutting the clip to its bounds means that a
    // point passing Canvas::Inside exists on the surface.
    clip = RECT{std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, surface->width),
                std::min(clip.bottom, surface->height)};
    Canvas canvas{*dc, *surface, origin, clip};
    paint(canvas);
    return true;
}

bool ReadTarget(HDC hdc, const std::function<void(const ReadView&)>& read) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return false;
    if (dc->kind == DcKind::Screen) {
        Surface screen = ComposeScreen();
        // The view refers to a local surface, so the callback must not keep it. Reading uses the
        // device area, not the clip, which restricts drawing only.
        read(ReadView{screen, POINT{}, DeviceArea(*dc), *dc});
        return true;
    }
    Surface* surface = TargetSurface(*dc);
    if (surface == nullptr) return false;
    POINT origin = DeviceOrigin(*dc);
    read(ReadView{*surface, origin, Shift(DeviceArea(*dc), origin), *dc});
    return true;
}

}  // namespace layer::gdi
