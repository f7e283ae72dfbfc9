// The parts of a scroll bar along its length: two arrows, the track between them and the thumb
// in the track (internal). Drawing and hit-testing both use it.
#pragma once

#include "win/types.h"

namespace layer::controls {

enum class ScrollPart { None, LineBack, PageBack, Thumb, PageForward, LineForward };

struct ScrollBarLayout {
    int length = 0;      // along the bar, in pixels
    int arrow = 0;       // length of each arrow
    int thumb = 0;       // length of the thumb; 0 when it is not shown
    int thumbStart = 0;  // offset of the thumb from the start of the bar
    int min = 0;
    int max = 0;

    int trackStart() const { return arrow; }
    int trackEnd() const { return length - arrow; }
    ScrollPart PartAt(int offset) const;
    // The position the thumb stands for when its start is at this offset (clamped to the range).
    int PositionForThumbAt(int offset) const;
};

// The layout of a bar of this length at this position of its range. The arrows are as long as the
// system's scroll arrows (shorter when the bar has no room for both); the thumb shows only when the
// range is not empty and the track has room for it.
ScrollBarLayout LayOutScrollBar(int length, bool vertical, int min, int max, int pos);

}  // namespace layer::controls
