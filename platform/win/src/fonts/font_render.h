// Drawing the glyphs of a line of text (internal).
#pragma once

#include <string_view>

#include "fonts/font_realize.h"
#include "gdi/gdi_drawing.h"

namespace layer::text {

// Draws text with its pen starting at surface x and its baseline at surface y, in the device
// value colour: grey levels blended in colour surfaces, set where at least half covered in
// palette and monochrome ones. dx, when given, holds each character's advance.
void RenderGlyphs(gdi::Canvas& canvas, const RealizedFont& font, int x, int baseline, std::string_view text,
                  std::uint32_t colour, const int* dx = nullptr);

}  // namespace layer::text
