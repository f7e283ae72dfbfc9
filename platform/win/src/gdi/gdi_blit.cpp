// BitBlt and StretchBlt: a source block read first (it may be the destination itself), then
// combined with the pattern and the destination pixel by pixel, stretched by nearest pixels.
#include <algorithm>

#include "gdi/gdi_mapping.h"
#include "gdi/gdi_raster.h"
#include "gdi/gdi_record.h"
#include "gdi/gdi_rops.h"
#include "win/gdi_draw.h"

using namespace layer::gdi;

namespace {

// Source blocks are read up to this size each way (no surface is larger).
constexpr int kMaxSourceSide = 4096;

// Pixels stay in the source's own format, row by row without padding. They are converted one at a
// time while drawing, when the destination's format and colours are known.
struct SourceBlock {
    PixelFormat format = PixelFormat::Colour;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t background = 0;  // the source context's background colour, as a source value
};

// The result is empty when ReadTarget does not call back, which Blit reports as failure. A block
// of zero size is still a result.
std::optional<SourceBlock> ReadSource(HDC source, int x, int y, int width, int height) {
    std::optional<SourceBlock> block;
    ReadTarget(source, [&](const ReadView& view) {
        // Both corners are mapped rather than the size, so the source's own scale applies. A
        // mapped extent may be negative, hence the absolute sizes here and the smaller corner as
        // the start below.
        POINT a = LogicalToDevice(view.dc.state, POINT{x, y});
        POINT b = LogicalToDevice(view.dc.state, POINT{x + width, y + height});
        SourceBlock s;
        s.format = view.surface.format;
        s.width = std::min(std::abs(b.x - a.x), kMaxSourceSide);
        s.height = std::min(std::abs(b.y - a.y), kMaxSourceSide);
        s.background = PixelOf(view.dc.state.bkColor, s.format, view.dc.state.palette);
        s.pixels.assign(static_cast<std::size_t>(s.width) * s.height, 0);
        int left = std::min(a.x, b.x) + view.origin.x, top = std::min(a.y, b.y) + view.origin.y;
        for (int j = 0; j < s.height; ++j)
            for (int i = 0; i < s.width; ++i) {
                int sx = left + i, sy = top + j;
                // Pixels outside the source's area or surface keep the value 0 from the assignment
                // above, so a source partly out of view still fills the whole block.
                bool inside = sx >= view.area.left && sy >= view.area.top && sx < view.area.right &&
                              sy < view.area.bottom && view.surface.Contains(sx, sy);
                if (inside) s.pixels[static_cast<std::size_t>(j) * s.width + i] = view.surface.At(sx, sy);
            }
        block = std::move(s);
    });
    return block;
}

// A source value in the destination's format: monochrome black takes the text colour and white
// the background colour; colour becomes white where it is the source's background colour.
std::uint32_t Convert(std::uint32_t value, const SourceBlock& s, const Canvas& c) {
    PixelFormat to = c.surface.format;
    // Equal formats copy the raw value, so text and background colours play no part between two
    // monochrome surfaces.
    if (s.format == to) return value;
    if (s.format == PixelFormat::Mono) return value ? c.Pixel(c.dc.state.bkColor) : c.Pixel(c.dc.state.textColor);
    // The comparison is between device values: the background was converted to the source's format
    // in ReadSource, using the source's palette.
    if (to == PixelFormat::Mono) return value == s.background ? 1 : 0;
    return PixelOf(ColourOf(value, s.format), to, c.dc.state.palette);
}

BOOL Blit(const char* call, HDC dest, int x, int y, int width, int height, HDC source, int xs, int ys, int ws, int hs,
          DWORD rop, std::initializer_list<int> args) {
    std::optional<SourceBlock> block;
    // Operations such as PATCOPY need no source, so their source context is not read and cannot
    // make the call fail.
    if (Rop3UsesSource(rop)) {
        block = ReadSource(source, xs, ys, ws, hs);
        if (!block) return FALSE;
    }
    WORD sourceBitmap = 0;
    // The record names a source bitmap just for memory contexts; otherwise it holds 0.
    if (const DeviceContext* s = FindDc(source); s && s->kind == DcKind::Memory) sourceBitmap = s->state.bitmap.value();
    return Draw(dest, Record(call, args, sourceBitmap), Rop3Inverts(rop) ? Mix::Inverts : Mix::Covers, [&](Canvas& c) {
        RECT d = c.ToSurface(RECT{x, y, x + width, y + height});
        int dw = d.right - d.left, dh = d.bottom - d.top;
        // Besides skipping empty rectangles, this keeps the divisions by dw and dh below from
        // dividing by zero.
        if (dw <= 0 || dh <= 0) return;
        BrushPaint brush = ResolveBrush(c, c.dc.state.brush);
        // The loops cover just the clipped part, but source positions are counted from the
        // unclipped d.left and d.top, so clipping does not shift or rescale the picture.
        for (int py = std::max(d.top, c.clip.top); py < std::min(d.bottom, c.clip.bottom); ++py)
            for (int px = std::max(d.left, c.clip.left); px < std::min(d.right, c.clip.right); ++px) {
                std::uint32_t src = 0;
                if (block && block->width > 0 && block->height > 0) {
                    // Integer division picks the source pixel: stretching 4 pixels to 8, offset 5
                    // reads 5 * 4 / 8 = 2; shrinking 8 to 4, offset 3 reads 6. The result stays
                    // below the block's size because the offset is below dw.
                    int sx = (px - d.left) * block->width / dw, sy = (py - d.top) * block->height / dh;
                    src = Convert(block->pixels[static_cast<std::size_t>(sy) * block->width + sx], *block, c);
                }
                // The pattern is aligned to the context's origin, not to the rectangle, so
                // neighbouring blits continue it without a seam. Where the brush gives no value, 0
                // stands in.
                std::uint32_t pattern = brush.At(px - c.origin.x, py - c.origin.y).value_or(0);
                c.surface.Set(px, py, Rop3(rop, pattern, src, c.surface.At(px, py), c.Mask()));
            }
    }) ? TRUE : FALSE;
}

}  // namespace

// The sizes are equal in logical units, but each context maps them by its own mode, so the blit
// can still stretch when the two scales differ.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop) {
    return Blit("BitBlt", dest, x, y, width, height, source, xSource, ySource, width, height, rop,
                {x, y, width, height, xSource, ySource, static_cast<int>(rop)});
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource, int sourceWidth,
                int sourceHeight, DWORD rop) {
    return Blit("StretchBlt", dest, x, y, width, height, source, xSource, ySource, sourceWidth, sourceHeight, rop,
                {x, y, width, height, xSource, ySource, sourceWidth, sourceHeight, static_cast<int>(rop)});
}
