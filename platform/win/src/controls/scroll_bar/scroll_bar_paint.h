// Drawing a scroll bar: the scroll bar control's client area and a window's own bars (internal).
#pragma once

#include "win/types.h"

namespace layer::paint {

struct ScrollBarLook {
    bool vertical = true;
    int min = 0;
    int max = 0;
    int pos = 0;
    bool enabled = true;
};

// Arrows in raised boxes at both ends, the track between them in `track`, the thumb a raised box
// where the layout puts it.
void PaintScrollBar(HDC dc, const RECT& bar, const ScrollBarLook& look, HBRUSH track);

}  // namespace layer::paint
