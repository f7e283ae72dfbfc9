// Text metrics of fonts as the window manager and the controls need them for layout (internal).
// Until fonts are drawn, every font measures as the dialog font: 8-point sans serif at 96 dpi.
#pragma once

#include <string>

#include "win/types.h"

namespace layer::text {

struct Metrics {
    int height = 13;            // tmHeight
    int ascent = 10;
    int externalLeading = 0;
    int averageWidth = 6;       // tmAveCharWidth, also the dialog base unit
    int maxWidth = 12;
};

Metrics MetricsOf(HFONT font);
// The width in pixels of a line of text in the font.
int TextWidth(HFONT font, const std::string& text);

}  // namespace layer::text
