// Text metrics of fonts as the window manager and the controls need them for layout (internal).
// They come from the fonts that draw the text; a null font is the dialog font (MS Sans Serif, 8
// points at 96 dpi: 6 x 13 base units).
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
