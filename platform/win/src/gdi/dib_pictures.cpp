/*
 * Builds 24-bit pictures in memory as one block of bytes, a header followed directly by the pixel
 * rows, asking a callback for the colour of each pixel. Pictures written as rows of characters use
 * the same path, with a callback that looks each character up in a colour table.
 */
#include "win/dib_pictures.h"

#include <cstring>

#include "win/gdi.h"

std::vector<BYTE> DrawDib24(int width, int height, const std::function<COLORREF(int x, int y)>& colourAt) {
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = -height;  // rows top-down
    header.biBitCount = 24;
    // Rows are padded to a multiple of four bytes, as the format requires: 3 pixels take 9 bytes
    // and are stored in 12. The padding stays zero.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<BYTE> dib(sizeof header + static_cast<std::size_t>(rowBytes * height), 0);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib.data() + sizeof header + static_cast<std::size_t>(y * rowBytes);
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = colourAt(x, y);
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
    return dib;
}

// The first entry with the code wins, so a later duplicate has no effect.
COLORREF PictureColourOf(std::span<const PictureColour> colours, char code, COLORREF otherwise) {
    for (const PictureColour& colour : colours)
        if (colour.code == code) return colour.colour;
    return otherwise;
}

// The number of rows gives the height. Each row must hold at least width characters, since its
// length is not checked.
std::vector<BYTE> DrawCharacterPicture(std::span<const char* const> rows, int width,
                                       std::span<const PictureColour> colours, COLORREF otherwise) {
    return DrawDib24(width, static_cast<int>(rows.size()), [&](int x, int y) {
        return PictureColourOf(colours, rows[static_cast<std::size_t>(y)][x], otherwise);
    });
}
