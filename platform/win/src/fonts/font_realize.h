// A font as drawn (internal): a LOGFONT request matched to a DejaVu face and sized, with metrics
// computed from the face's design units by fixed rules, so they are the same on every run.
#pragma once

#include <array>
#include <string_view>

#include "fonts/font_faces.h"
#include "win/gdi_objects.h"

namespace layer::text {

struct RealizedFont {
    FT_Face face = nullptr;  // null when the font file is missing: metrics are estimated, nothing drawn
    double xPixelsPerEm = 0;
    double yPixelsPerEm = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageWidth = 0;  // of the letters a-z and A-Z, rounded, as dialog base units are
    int maxWidth = 0;      // of the characters 0x20-0xFF
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    BYTE pitchAndFamily = 0;  // as TEXTMETRIC reports it
    int underlineOffset = 1;  // below the baseline
    int underlineThickness = 1;
    int strikeOutOffset = 1;  // above the baseline
    std::array<int, 256> advance{};  // by character byte

    int height() const { return ascent + descent; }
    int Width(std::string_view text) const;
};

// The font for a request whose height is in device pixels (cached for the process).
const RealizedFont& Realize(const LOGFONT& request);

}  // namespace layer::text
