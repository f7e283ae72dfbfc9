// Pens, brushes, hatches and lines.
#include "gdi/gdi_raster.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/gdi_mapping.h"
#include "gdi/gdi_object_table.h"
#include "gdi/gdi_rops.h"

namespace layer::gdi {
namespace {

// Lengths of the dashes and gaps of styled one-pixel pens, alternating on and off.
std::vector<int> StylePattern(int style) {
    // Even positions are dashes and odd ones gaps. Styles without a pattern give an empty list,
    // which StyleOn takes as solid.
    switch (style) {
        case PS_DASH: return {18, 6};
        case PS_DOT: return {3, 3};
        case PS_DASHDOT: return {9, 6, 3, 6};
        case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

// Whether step n of a styled line is on.
bool StyleOn(const std::vector<int>& pattern, int n) {
    // Returning here also avoids a modulo by a period of 0.
    if (pattern.empty()) return true;
    int period = 0;
    for (int p : pattern) period += p;
    // For PS_DASHDOT the period is 24, so step 40 becomes 16; taking off 9 and 6 leaves 1, inside
    // the 3-pixel dot, so the step is on.
    n %= period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (n < pattern[i]) return i % 2 == 0;
        n -= pattern[i];
    }
    return true;
}

void PlotWide(Canvas& c, int x, int y, std::uint32_t value, int width) {
    // Width 3 covers offsets -1 to 1; an even width reaches one pixel further up and left, so 2
    // covers -1 and 0.
    int from = -(width / 2);
    for (int dy = from; dy < from + width; ++dy)
        for (int dx = from; dx < from + width; ++dx) Plot(c, x + dx, y + dy, value, c.dc.state.rop2);
}

}  // namespace

std::optional<std::uint32_t> BrushPaint::At(int x, int y) const {
    if (null) return std::nullopt;
    if (!hatched) return colour;
    // The hatch repeats every 8 device pixels from the device origin, so neighbouring fills line
    // up. The mask also works for negative positions: -1 gives 7.
    int hx = x & 7, hy = y & 7;
    // Forward lines run where hx equals hy, down to the right; backward lines run where hx + hy is
    // 7, from (7, 0) to (0, 7).
    bool horizontal = hy == 0, vertical = hx == 0, forward = ((hx - hy) & 7) == 0, backward = ((hx + hy) & 7) == 7;
    bool line = false;
    switch (hatch) {
        case HS_HORIZONTAL: line = horizontal; break;
        case HS_VERTICAL: line = vertical; break;
        case HS_FDIAGONAL: line = forward; break;
        case HS_BDIAGONAL: line = backward; break;
        case HS_CROSS: line = horizontal || vertical; break;
        case HS_DIAGCROSS: line = forward || backward; break;
        default: break;
    }
    if (line) return colour;
    if (opaque) return background;
    return std::nullopt;
}

BrushPaint ResolveBrush(const Canvas& c, HBRUSH brush) {
    BrushPaint paint;
    LOGBRUSH log;
    // Object handles start at 32, so these small values cannot be mistaken for one. A value of 1
    // means system colour 0.
    if (brush.value() > 0 && brush.value() <= COLOR_BTNHIGHLIGHT + 1) {
        log = LOGBRUSH{BS_SOLID, GetSysColor(brush.value() - 1), 0};
    } else if (const BrushObject* b = FindAs<BrushObject>(brush)) {
        log = b->log;
    } else {
        // A handle that is no brush leaves paint.null set, so nothing is painted.
        return paint;
    }
    paint.null = log.lbStyle == BS_NULL;
    paint.hatched = log.lbStyle == BS_HATCHED;
    paint.hatch = log.lbHatch;
    paint.colour = c.Pixel(log.lbColor);
    // Background colour and mode come from the context at drawing time, not from the brush.
    paint.background = c.Pixel(c.dc.state.bkColor);
    paint.opaque = c.dc.state.bkMode == OPAQUE;
    return paint;
}

PenPaint ResolvePen(const Canvas& c) {
    PenPaint paint;
    const PenObject* p = FindAs<PenObject>(c.dc.state.pen);
    if (p == nullptr) return paint;
    paint.null = p->log.lopnStyle == PS_NULL;
    paint.colour = c.Pixel(p->log.lopnColor);
    paint.background = c.Pixel(c.dc.state.bkColor);
    paint.opaque = c.dc.state.bkMode == OPAQUE;
    paint.width = std::max(1, LengthToDevice(c.dc.state, p->log.lopnWidth.x));
    // Only pens one device pixel wide keep their dashes. The mapped width decides: a width of 30
    // in MM_HIMETRIC is 1.13 pixels, rounds to 1 and stays styled.
    paint.style = paint.width > 1 ? PS_SOLID : static_cast<int>(p->log.lopnStyle);
    return paint;
}

void Plot(Canvas& c, int x, int y, std::uint32_t value, int rop2) {
    // Must precede the read of the destination pixel below.
    if (!c.Inside(x, y)) return;
    c.surface.Set(x, y, Rop2(rop2, value, c.surface.At(x, y), c.Mask()));
}

void FillArea(Canvas& c, const RECT& area, const BrushPaint& brush, int rop2) {
    if (brush.null) return;
    // Limiting the loops to the clip avoids walking hidden pixels; an empty or reversed area runs
    // no iteration. The brush is asked for device positions, hence the origin taken off below.
    int top = std::max(area.top, c.clip.top), bottom = std::min(area.bottom, c.clip.bottom);
    int left = std::max(area.left, c.clip.left), right = std::min(area.right, c.clip.right);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (auto v = brush.At(x - c.origin.x, y - c.origin.y)) Plot(c, x, y, *v, rop2);
}

void DrawLine(Canvas& c, POINT from, POINT to, const PenPaint& pen) {
    if (pen.null) return;
    std::vector<int> pattern = StylePattern(pen.style);
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    // Bresenham's method with dy held negative. From (0, 0) to (4, 2) the error starts at 2 and
    // the line plots (0, 0), (1, 1), (2, 1) and (3, 2). Equal end points plot nothing.
    int error = dx + dy;
    int x = from.x, y = from.y;
    // Steps count from 0 in each call, so a dash pattern starts afresh with each line.
    for (int step = 0; x != to.x || y != to.y; ++step) {
        if (StyleOn(pattern, step))
            PlotWide(c, x, y, pen.colour, pen.width);
        else if (pen.opaque)
            PlotWide(c, x, y, pen.background, pen.width);
        // Taken once, before either update, because the x step changes error and the y test needs
        // the value from before it.
        int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

}  // namespace layer::gdi
