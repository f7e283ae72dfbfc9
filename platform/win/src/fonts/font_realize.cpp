// Sizing fonts: the em from the requested height, widths narrowed by the family's scale, metrics
// rounded from design units.
#include "fonts/font_realize.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

namespace layer::text {
namespace {

// Design measures of a face, or estimates standing in for a missing one.
struct Design {
    // With no face these values are used as they stand, so layout still gets plausible sizes: a
    // cell of 1901 + 483 = 2384 units on an em of 2048.
    double unitsPerEm = 2048;
    double ascent = 1901;
    double descent = 483;
    double lineGap = 0;
    double averageWidth = 1038;
    double underlinePosition = -130;
    double underlineThickness = 90;
    double strikeOutPosition = 530;
};

// The OS/2 table's Windows ascent and descent replace the face's general ones when the table
// exists. FreeType gives the descender as a negative number, so it is negated to a depth below the
// baseline.
Design DesignOf(FT_Face face) {
    Design d;
    if (face == nullptr) return d;
    d.unitsPerEm = face->units_per_EM;
    d.ascent = face->ascender;
    d.descent = -face->descender;
    d.underlinePosition = face->underline_position;
    d.underlineThickness = face->underline_thickness;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        d.ascent = os2->usWinAscent;
        d.descent = os2->usWinDescent;
        d.averageWidth = os2->xAvgCharWidth;
        d.strikeOutPosition = os2->yStrikeoutPosition;
    }
    double hheaHeight = face->ascender - face->descender;
    // The face's own line gap, less whatever the Windows cell already adds to its height, and not
    // below 0. With a face height of 2400, ascender to descender 2300 and a Windows cell of 2350,
    // the gap is 100 - 50 = 50.
    d.lineGap = std::max(0.0, (face->height - hheaHeight) - ((d.ascent + d.descent) - hheaHeight));
    return d;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Fonts are sized within 1 and kMaxEm pixels to the em.
constexpr double kMaxEm = 1000;

// A negative height is the em itself, a positive one the whole cell, ascent plus descent. With the
// estimated design, height 13 gives 13 * 2048 / 2384 = 11.17, whose ascent and descent round to 10
// and 3, again 13.
double EmOf(const LOGFONT& f, const Design& d) {
    double h = f.lfHeight;
    double em = h < 0 ? -h : h > 0 ? h * d.unitsPerEm / (d.ascent + d.descent) : 11;  // 0: 8 points at 96 dpi
    return std::clamp(em, 1.0, kMaxEm);
}

// The advance comes back in design units because of FT_LOAD_NO_SCALE, so it does not depend on the
// size that drawing last set on the shared face.
double DesignAdvance(FT_Face face, unsigned char byte, const Design& d) {
    if (face == nullptr) return d.averageWidth;
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, CharacterOf(byte)), FT_LOAD_NO_SCALE, &advance);
    return static_cast<double>(advance);
}

RealizedFont Make(const LOGFONT& f) {
    const FaceFamily& family = FamilyFor(f.lfFaceName, f.lfPitchAndFamily);
    RealizedFont r;
    // Just two weights exist, so this choice also decides which file is opened. KeyOf must split
    // weights at the same point.
    r.weight = f.lfWeight >= FW_SEMIBOLD ? FW_BOLD : FW_NORMAL;
    r.face = OpenFace(r.weight == FW_BOLD ? family.boldFile : family.regularFile);
    Design d = DesignOf(r.face);
    double em = EmOf(f, d);
    r.yPixelsPerEm = em;
    // A positive width asks for that average character width: 6 with an average of 1038 units
    // gives 6 * 2048 / 1038 = 11.84 pixels to the em. Otherwise the family's scale narrows the
    // vertical em.
    r.xPixelsPerEm = std::clamp(f.lfWidth > 0 ? f.lfWidth * d.unitsPerEm / d.averageWidth : em * family.widthScale, 1.0, kMaxEm);
    double ky = em / d.unitsPerEm, kx = r.xPixelsPerEm / d.unitsPerEm;
    r.ascent = Round(d.ascent * ky);
    r.descent = Round(d.descent * ky);
    // The part of the cell beyond the em: a cell of 13 on an em of 11.17 leaves 2.
    r.internalLeading = std::max(0, r.ascent + r.descent - Round(em));
    r.externalLeading = Round(d.lineGap * ky);
    // Each advance is rounded on its own, so the width of a text is an exact sum of whole pixels
    // and agrees with where RenderGlyphs moves its pen.
    for (int b = 0; b < 256; ++b)
        r.advance[static_cast<std::size_t>(b)] = Round(DesignAdvance(r.face, static_cast<unsigned char>(b), d) * kx);
    int letters = 0;
    for (int c = 'a'; c <= 'z'; ++c) letters += r.advance[static_cast<std::size_t>(c)] + r.advance[static_cast<std::size_t>(std::toupper(c))];
    // Adding half of 52 rounds to the nearest pixel: a sum of 338, which is 6.5 a letter, gives 7.
    r.averageWidth = (letters + 26) / 52;
    r.maxWidth = *std::max_element(r.advance.begin() + 0x20, r.advance.end());
    r.italic = f.lfItalic != 0;
    r.underline = f.lfUnderline != 0;
    r.strikeOut = f.lfStrikeOut != 0;
    // In TEXTMETRIC the low bit means variable pitch, despite its name TMPF_FIXED_PITCH, so it is
    // set when the family is not fixed.
    r.pitchAndFamily = static_cast<BYTE>((family.fixedPitch ? 0 : 0x01) | 0x02 | 0x04 | family.family);
    // Design units count upwards, so a position below the baseline is negative and its sign is
    // turned. The minimum of 1 keeps the line off the baseline at small sizes.
    r.underlineOffset = std::max(1, Round(-d.underlinePosition * ky));
    r.underlineThickness = std::max(1, Round(d.underlineThickness * ky));
    r.strikeOutOffset = std::max(1, Round(d.strikeOutPosition * ky));
    return r;
}

// The key must cover every request field that Make reads, or two different fonts would share an
// entry. Weights 400 and 500 share one because both realize as normal. The name is bounded by
// LF_FACESIZE, as it may fill its array without a terminator.
std::string KeyOf(const LOGFONT& f) {
    std::string face(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE));
    std::transform(face.begin(), face.end(), face.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::to_string(f.lfHeight) + "/" + std::to_string(f.lfWidth) + "/" + std::to_string(f.lfWeight >= FW_SEMIBOLD) +
           "/" + std::to_string(f.lfItalic != 0) + std::to_string(f.lfUnderline != 0) + std::to_string(f.lfStrikeOut != 0) +
           "/" + std::to_string(f.lfPitchAndFamily) + "/" + face;
}

}  // namespace

int RealizedFont::Width(std::string_view text) const {
    int width = 0;
    for (unsigned char c : text) width += advance[c];
    return width;
}

// Entries are not erased, and a map keeps its elements in place when others are added, so callers
// may hold on to the reference.
const RealizedFont& Realize(const LOGFONT& request) {
    static std::map<std::string, RealizedFont> fonts;
    std::string key = KeyOf(request);
    auto it = fonts.find(key);
    if (it == fonts.end()) it = fonts.emplace(key, Make(request)).first;
    return it->second;
}

}  // namespace layer::text
