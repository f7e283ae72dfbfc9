// Bitmap resources for tests: 24-bit device-independent bitmaps made of solid blocks.
#pragma once

#include <cstring>
#include <vector>

#include "win/gdi.h"

namespace afxtest {

// A strip of blocks, each blockWidth x height pixels of one colour, side by side.
inline std::vector<BYTE> StripDib(int blockWidth, int height, const std::vector<COLORREF>& colours) {
    BITMAPINFOHEADER header;
    header.biWidth = blockWidth * static_cast<int>(colours.size());
    header.biHeight = height;
    header.biBitCount = 24;
    const int rowBytes = (header.biWidth * 3 + 3) / 4 * 4;
    std::vector<BYTE> dib(sizeof header + static_cast<std::size_t>(rowBytes * height), 0);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < header.biWidth; ++x) {
            COLORREF colour = colours[static_cast<std::size_t>(x / blockWidth)];
            BYTE* pixel = dib.data() + sizeof header + y * rowBytes + x * 3;
            pixel[0] = GetBValue(colour);
            pixel[1] = GetGValue(colour);
            pixel[2] = GetRValue(colour);
        }
    }
    return dib;
}

}  // namespace afxtest
