#include "controls/scroll_bar/scroll_bar_layout.h"

#include <algorithm>
#include <cstdint>

#include "win/window.h"

namespace layer::controls {

ScrollPart ScrollBarLayout::PartAt(int offset) const {
    if (offset < 0 || offset >= length) return ScrollPart::None;
    if (offset < trackStart()) return ScrollPart::LineBack;
    if (offset >= trackEnd()) return ScrollPart::LineForward;
    if (thumb == 0) return ScrollPart::None;
    if (offset < thumbStart) return ScrollPart::PageBack;
    if (offset >= thumbStart + thumb) return ScrollPart::PageForward;
    return ScrollPart::Thumb;
}

int ScrollBarLayout::PositionForThumbAt(int offset) const {
    int travel = trackEnd() - trackStart() - thumb;
    if (thumb == 0 || travel <= 0) return min;
    int along = std::clamp(offset - trackStart(), 0, travel);
    return min + static_cast<int>((std::int64_t{along} * (max - min) + travel / 2) / travel);
}

ScrollBarLayout LayOutScrollBar(int length, bool vertical, int min, int max, int pos) {
    ScrollBarLayout layout;
    layout.length = std::max(length, 0);
    layout.min = min;
    layout.max = max;
    layout.arrow = std::min(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL), layout.length / 2);
    int thumb = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    int track = layout.trackEnd() - layout.trackStart();
    if (max > min && track >= thumb) {
        layout.thumb = thumb;
        int travel = track - thumb;
        std::int64_t offset = std::int64_t{std::clamp(pos, min, max) - min} * travel / (max - min);
        layout.thumbStart = layout.trackStart() + static_cast<int>(offset);
    }
    return layout;
}

}  // namespace layer::controls
