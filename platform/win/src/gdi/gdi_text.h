// Text on a context (internal): its font and one line of text drawn as TextOut draws it.
#pragma once

#include <string_view>

#include "fonts/font_realize.h"
#include "gdi/gdi_drawing.h"

namespace layer::gdi {

// The context's font, its height scaled from logical units to device pixels.
const text::RealizedFont& FontOfDc(const DeviceContext& dc);
// Draws a line with the top of its cell at a logical point: the cell filled with the background
// colour in OPAQUE mode, then the glyphs in the text colour, then an underline below character
// underlined (none when -1).
void DrawTextLine(Canvas& canvas, POINT topLeft, std::string_view line, int underlined = -1, const int* dx = nullptr);
// The text of a call: count characters, or up to the NUL when count is negative.
std::string_view TextArgument(LPCSTR text, int count);

}  // namespace layer::gdi
