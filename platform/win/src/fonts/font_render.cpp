// Glyphs through FreeType: sized to the realized font, lightly hinted, placed at whole pixels.
#include "fonts/font_render.h"

#include <cmath>

namespace layer::text {
namespace {

// Italic fonts lean by a fixed shear.
constexpr FT_Fixed kItalicShear = 0x3800;  // about 0.22

// Glyphs are hinted to the pixel grid and drawn one bit a pixel, as the screen fonts of the
// system were: crisp at small sizes and the same on every run.
constexpr FT_Int32 kLoadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

std::uint32_t Blend(std::uint32_t dest, std::uint32_t colour, unsigned coverage) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned d = (dest >> shift) & 0xFF, c = (colour >> shift) & 0xFF;
        out |= ((c * coverage + d * (255 - coverage) + 127) / 255) << shift;
    }
    return out;
}

void Put(gdi::Canvas& canvas, int x, int y, std::uint32_t colour, unsigned coverage) {
    if (coverage == 0 || !canvas.Inside(x, y)) return;
    gdi::Surface& s = canvas.surface;
    if (s.format == gdi::PixelFormat::Colour)
        s.Set(x, y, Blend(s.At(x, y), colour, coverage));
    else if (coverage >= 128)
        s.Set(x, y, colour);
}

// Coverage of a glyph pixel: grey levels, or one bit a pixel.
unsigned CoverageAt(const FT_Bitmap& b, unsigned row, unsigned col) {
    const unsigned char* line = b.buffer + static_cast<std::ptrdiff_t>(row) * b.pitch;
    if (b.pixel_mode == FT_PIXEL_MODE_MONO) return (line[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0;
    return line[col];
}

void DrawGlyph(gdi::Canvas& canvas, FT_Face face, unsigned long character, int x, int baseline, std::uint32_t colour) {
    if (FT_Load_Char(face, character, kLoadFlags) != 0) return;
    const FT_Bitmap& b = face->glyph->bitmap;
    int left = x + face->glyph->bitmap_left, top = baseline - face->glyph->bitmap_top;
    for (unsigned row = 0; row < b.rows; ++row)
        for (unsigned col = 0; col < b.width; ++col)
            Put(canvas, left + static_cast<int>(col), top + static_cast<int>(row), colour, CoverageAt(b, row, col));
}

void Bar(gdi::Canvas& canvas, int left, int right, int top, int thickness, std::uint32_t colour) {
    for (int y = top; y < top + thickness; ++y)
        for (int x = left; x < right; ++x) Put(canvas, x, y, colour, 255);
}

}  // namespace

void RenderGlyphs(gdi::Canvas& canvas, const RealizedFont& font, int x, int baseline, std::string_view text,
                  std::uint32_t colour, const int* dx) {
    int start = x;
    if (font.face != nullptr) {
        FT_Face face = font.face;
        FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(font.xPixelsPerEm * 64)),
                         static_cast<FT_F26Dot6>(std::lround(font.yPixelsPerEm * 64)), 72, 72);
        FT_Matrix shear{0x10000, font.italic ? kItalicShear : 0, 0, 0x10000};
        FT_Set_Transform(face, &shear, nullptr);
        for (std::size_t i = 0; i < text.size(); ++i) {
            auto byte = static_cast<unsigned char>(text[i]);
            if (byte != ' ') DrawGlyph(canvas, face, CharacterOf(byte), x, baseline, colour);
            x += dx ? dx[i] : font.advance[byte];
        }
        FT_Set_Transform(face, nullptr, nullptr);
    } else {
        for (std::size_t i = 0; i < text.size(); ++i) x += dx ? dx[i] : font.advance[static_cast<unsigned char>(text[i])];
    }
    if (font.underline) Bar(canvas, start, x, baseline + font.underlineOffset, font.underlineThickness, colour);
    if (font.strikeOut) Bar(canvas, start, x, baseline - font.strikeOutOffset, font.underlineThickness, colour);
}

}  // namespace layer::text
