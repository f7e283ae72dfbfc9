// Rasterising with pens and brushes on a canvas (internal).
#pragma once

#include <optional>

#include "gdi/gdi_drawing.h"

namespace layer::gdi {

struct BrushPaint {
    bool null = true;
    bool hatched = false;
    int hatch = 0;
    std::uint32_t colour = 0;
    std::uint32_t background = 0;  // between hatch lines, when opaque
    bool opaque = true;

    // The brush's value at a device point, or nothing where it leaves the destination as it is.
    std::optional<std::uint32_t> At(int deviceX, int deviceY) const;
};

struct PenPaint {
    bool null = true;
    std::uint32_t colour = 0;
    std::uint32_t background = 0;  // the gaps of styled lines, when opaque
    bool opaque = true;
    int width = 1;  // device pixels
    int style = 0;
};

// A brush handle, or a system colour index + 1 given as one, for this canvas; the pen selected.
BrushPaint ResolveBrush(const Canvas& canvas, HBRUSH brush);
PenPaint ResolvePen(const Canvas& canvas);

// Combines a value into a pixel with a line operation, inside the clip only.
void Plot(Canvas& canvas, int x, int y, std::uint32_t value, int rop2);
// Fills a surface rectangle with the brush through a line operation.
void FillArea(Canvas& canvas, const RECT& area, const BrushPaint& brush, int rop2);
// A line in surface coordinates, from included to to excluded, with the pen and the context's
// line operation.
void DrawLine(Canvas& canvas, POINT from, POINT to, const PenPaint& pen);

}  // namespace layer::gdi
