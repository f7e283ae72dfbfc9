// SetDIBitsToDevice, DrawIcon and the copying of pictures they share.
#include "gdi/gdi_pictures_draw.h"

#include <map>

#include "gdi/gdi_raster.h"
#include "gdi/gdi_record.h"
#include "paint/paint_stock_icons.h"
#include "win/gdi_draw.h"
#include "win/resources.h"

namespace layer::gdi {

// Copies decoded pictures and stock icons onto a canvas, one pixel to one pixel. The public calls
// decode their data before Draw, so undecodable bits fail without drawing, and turn the target
// into surface coordinates inside the callback. PutPicture skips pixels outside the picture or the
// canvas, so callers may pass rectangles that reach beyond either.
void PutPicture(Canvas& c, const Dib& dib, int x, int y, int sx, int sy, int width, int height) {
    // Remembers the pixel value of each colour, so that palette matching runs once per distinct
    // colour: four times, not 1024, for a 32 by 32 picture in four colours.
    std::map<COLORREF, std::uint32_t> matched;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            int px = sx + i, py = sy + j;
            if (px < 0 || py < 0 || px >= dib.width || py >= dib.height || !c.Inside(x + i, y + j)) continue;
            // The range test must come first, as this index is used on the arrays unchecked.
            std::size_t at = static_cast<std::size_t>(py) * dib.width + px;
            COLORREF colour = dib.pixels[at];
            auto found = matched.find(colour);
            if (found == matched.end())
                found = matched.emplace(colour, PixelOf(colour, c.surface.format, c.dc.state.palette, true)).first;
            // Pictures without a mask have an empty array here. Black is recognised by its colour,
            // not its matched value, so it leaves the screen alone even if the palette gives black
            // a value other than 0.
            if (!dib.transparent.empty() && dib.transparent[at]) {
                // Under the mask the image is XORed in: black leaves the screen, white inverts it.
                c.surface.Set(x + i, y + j, c.surface.At(x + i, y + j) ^ (colour == RGB(0, 0, 0) ? 0 : found->second));
            } else {
                c.surface.Set(x + i, y + j, found->second);
            }
        }
}

}  // namespace layer::gdi

using namespace layer::gdi;

namespace {

// The stock icons, as the layer draws them.
void DrawStockIcon(Canvas& c, POINT at, WORD id) {
    // Positions without a colour are skipped and keep the destination; Plot does the clipping.
    for (int y = 0; y < layer::paint::kStockIconSize; ++y)
        for (int x = 0; x < layer::paint::kStockIconSize; ++x)
            if (std::optional<COLORREF> colour = layer::paint::StockIconPixel(id, x, y))
                Plot(c, at.x + x, at.y + y, c.Pixel(*colour), R2_COPYPEN);
}

}  // namespace

int SetDIBitsToDevice(HDC hdc, int x, int y, int width, int height, int xSource, int ySource, UINT startScan,
                      UINT scanCount, const void* bits, const BITMAPINFO* info, UINT usage) {
    if (usage != DIB_RGB_COLORS) return 0;
    std::optional<Dib> dib = ReadDib(reinterpret_cast<const BYTE*>(info), static_cast<const BYTE*>(bits),
                                     static_cast<int>(scanCount));
    if (!dib) return 0;
    // The rows given are startScan .. startScan + scanCount counted from the bottom; the source
    // rectangle is measured from the bottom-left corner too.
    bool bottomUp = info->bmiHeader.biSize == sizeof(BITMAPCOREHEADER) ||
                    static_cast<LONG>(info->bmiHeader.biHeight) > 0;
    // Bottom-up example: startScan 20 with 10 rows gives 30, so decoded row 0 is scan 29. For
    // ySource 22 and height 5 the top row is 30 - 27 = 3, which is scan 26.
    int fullHeight = static_cast<int>(startScan) + dib->height;
    int topRow = bottomUp ? fullHeight - (ySource + height) : ySource;
    // In a top-down picture decoded row 0 is scan startScan, so ySource 12 with startScan 10
    // begins at row 2. Rows not held in this call fall outside the picture and are skipped, which
    // lets an image arrive in bands with the same rectangle.
    int firstHeld = bottomUp ? 0 : -static_cast<int>(startScan);
    bool drawn = Draw(hdc,
                      Record("SetDIBitsToDevice", {x, y, width, height, xSource, ySource, static_cast<int>(startScan),
                                                   static_cast<int>(scanCount)}),
                      Mix::Covers, [&](Canvas& c) {
                          POINT at = c.ToSurface(POINT{x, y});
                          PutPicture(c, *dib, at.x, at.y, xSource, topRow + firstHeld, width, height);
                      });
    // Reports the rows decoded, however many of them were visible.
    return drawn ? dib->height : 0;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    const layer::PictureResource* picture = layer::PictureOfIcon(icon);
    WORD stock = layer::StockIdOfIcon(icon);
    if (picture == nullptr && stock == 0) return FALSE;
    std::optional<Dib> dib;
    if (picture != nullptr && picture->data != nullptr) {
        dib = ReadIconDib(picture->data, picture->size);
        // Data that does not read as an icon is tried as a plain bitmap.
        if (!dib) dib = ReadDib(picture->data, picture->size);
    }
    return Draw(hdc, Record("DrawIcon", {x, y}, icon.value()), Mix::Covers, [&](Canvas& c) {
        POINT at = c.ToSurface(POINT{x, y});
        // The picture is drawn whole and unscaled, whatever its size.
        if (dib)
            PutPicture(c, *dib, at.x, at.y, 0, 0, dib->width, dib->height);
        else
            DrawStockIcon(c, at, stock);
    }) ? TRUE : FALSE;
}
