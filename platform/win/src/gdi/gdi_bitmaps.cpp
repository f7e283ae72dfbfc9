// Creating bitmaps: blank, from bits, compatible with a context, from a module's pictures.
#include "gdi/gdi_bitmaps.h"

#include "gdi/gdi_colours.h"
#include "gdi/gdi_context.h"
#include "gdi/gdi_object_table.h"
#include "win/resources.h"

namespace layer::gdi {

// No logical palette is passed, so the result does not depend on what a context has selected.
Surface SurfaceOfDib(const Dib& dib, PixelFormat format) {
    Surface s(format, dib.width, dib.height, 0);
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x) s.Set(x, y, PixelOf(dib.At(x, y), format, HPALETTE()));
    return s;
}

}  // namespace layer::gdi

using namespace layer::gdi;

namespace {

constexpr int kMaxSide = 4096;

// Zero and negative sides are refused along with large ones, so the unsigned size arithmetic in
// LoadBits gets positive values.
bool SizeAllowed(int width, int height) { return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide; }

// Initial bits: rows of whole words, top row first.
void LoadBits(Surface& s, UINT bitsPerPixel, const BYTE* bits) {
    // Rows are padded to 16 bits, unlike the 32 of a DIB: 17 monochrome pixels take 4 bytes, and 3
    // pixels of 24 bits take 10.
    std::size_t stride = (static_cast<std::size_t>(s.width) * bitsPerPixel + 15) / 16 * 2;
    for (int y = 0; y < s.height; ++y) {
        const BYTE* row = bits + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < s.width; ++x) {
            std::uint32_t value = 0;
            if (bitsPerPixel == 1) {
                // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1, shifted
                // right by 5.
                value = (row[x / 8] >> (7 - x % 8)) & 1;
            } else if (bitsPerPixel == 8) {
                // A byte is an index into the screen palette. An indexed surface keeps it
                // unchanged; another format gets the colour that entry shows at this moment, so
                // later palette changes do not reach it.
                COLORREF c = ColourOf(row[x], PixelFormat::Indexed);
                value = s.format == PixelFormat::Indexed ? row[x] : PixelOf(c, s.format, HPALETTE());
            } else {
                std::size_t step = bitsPerPixel / 8;
                const BYTE* p = row + static_cast<std::size_t>(x) * step;
                // Bytes lie in the order blue, green, red. With 32 bits a pixel the fourth byte is
                // skipped.
                value = PixelOf(RGB(p[2], p[1], p[0]), s.format, HPALETTE());
            }
            s.Set(x, y, value);
        }
    }
}

}  // namespace

// The depth describes the bits passed in, not the result: whatever is not monochrome is stored in
// the screen's format. Without bits the surface stays filled with 0.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (!SizeAllowed(width, height)) return NULL;
    bool mono = planes * bitsPerPixel == 1;
    // Other depths, such as 4 bits a pixel, have no reader in LoadBits and are refused even when
    // no bits are given.
    if (!mono && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) return NULL;
    Surface s(mono ? PixelFormat::Mono : ScreenFormat(), width, height, 0);
    if (bits != nullptr) LoadBits(s, mono ? 1 : bitsPerPixel, static_cast<const BYTE*>(bits));
    return Add<HBITMAP>(BitmapObject{std::move(s)});
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || !SizeAllowed(width, height)) return NULL;
    PixelFormat format = ScreenFormat();
    // Compatible with a memory context means like the bitmap in it (at first a monochrome one).
    if (dc->kind == DcKind::Memory)
        if (const BitmapObject* b = FindAs<BitmapObject>(dc->state.bitmap)) format = b->surface.format;
    return Add<HBITMAP>(BitmapObject{Surface(format, width, height, 0)});
}

// A name that is not found, a resource without data and a picture that cannot be read all give
// NULL.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const layer::PictureResource* picture = layer::FindBitmap(instance, name);
    if (picture == nullptr || picture->data == nullptr) return NULL;
    std::optional<Dib> dib = ReadDib(picture->data, picture->size);
    if (!dib) return NULL;
    // A black and white picture becomes monochrome, so blitting it to a colour surface paints it
    // in the destination's text and background colours instead of fixed black and white.
    PixelFormat format = dib->IsBlackAndWhite() ? PixelFormat::Mono : ScreenFormat();
    return Add<HBITMAP>(BitmapObject{SurfaceOfDib(*dib, format)});
}
