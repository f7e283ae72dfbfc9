// Reading device-independent bitmaps (internal): a BITMAPINFOHEADER or BITMAPCOREHEADER, its
// colour table and rows of 1, 4, 8, 24 or 32 bits, bottom-up or top-down, uncompressed.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "win/types.h"

namespace layer::gdi {

struct Dib {
    int width = 0;
    int height = 0;                 // rows held in pixels
    int bitCount = 0;
    std::vector<COLORREF> colours;  // the colour table
    std::vector<COLORREF> pixels;   // rows top first
    std::vector<bool> transparent;  // icons: where the AND mask is set (empty for bitmaps)

    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Two colours, black and white: the system makes a monochrome bitmap of it.
    bool IsBlackAndWhite() const;
};

// A DIB whose bits follow its colour table, within size bytes; nothing when damaged.
std::optional<Dib> ReadDib(const BYTE* data, std::size_t size);
// A DIB with its bits apart (SetDIBitsToDevice): rows counts the rows the bits hold.
std::optional<Dib> ReadDib(const BYTE* header, const BYTE* bits, int rows);
// An icon or cursor image: the DIB holds twice the height, the colour image then the AND mask.
std::optional<Dib> ReadIconDib(const BYTE* data, std::size_t size);

}  // namespace layer::gdi
