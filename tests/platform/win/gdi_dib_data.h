// Device-independent bitmaps built in memory for the drawing tests: headers, colour tables and
// rows as a .bmp file holds them after its file header.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "win/gdi.h"

// A DIB of the given depth whose pixel (x, y) (y from the top) has colour-table index or, at 24
// bits, colour pixel(x, y). core: a BITMAPCOREHEADER with RGBTRIPLE entries.
inline std::vector<BYTE> MakeDib(int width, int height, int bits, const std::vector<COLORREF>& table,
                                 const std::function<DWORD(int, int)>& pixel, bool core = false) {
    std::vector<BYTE> data;
    auto put16 = [&](WORD v) { data.push_back(LOBYTE(v)), data.push_back(HIBYTE(v)); };
    auto put32 = [&](DWORD v) { put16(LOWORD(v)), put16(HIWORD(v)); };
    if (core) {
        put32(12), put16(static_cast<WORD>(width)), put16(static_cast<WORD>(height)), put16(1), put16(static_cast<WORD>(bits));
    } else {
        put32(40), put32(static_cast<DWORD>(width)), put32(static_cast<DWORD>(height)), put16(1), put16(static_cast<WORD>(bits));
        put32(0), put32(0), put32(0), put32(0), put32(static_cast<DWORD>(table.size())), put32(0);
    }
    std::vector<COLORREF> entries = table;
    if (core && bits <= 8) entries.resize(std::size_t{1} << bits);  // a core table is always full
    for (COLORREF c : entries) {
        data.push_back(GetBValue(c)), data.push_back(GetGValue(c)), data.push_back(GetRValue(c));
        if (!core) data.push_back(0);
    }
    std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    for (int row = height - 1; row >= 0; --row) {  // bottom-up
        std::vector<BYTE> line(stride);
        for (int x = 0; x < width; ++x) {
            DWORD v = pixel(x, row);
            if (bits == 24) {
                line[x * 3] = GetBValue(v), line[x * 3 + 1] = GetGValue(v), line[x * 3 + 2] = GetRValue(v);
            } else {
                int perByte = 8 / bits;
                line[x / perByte] |= static_cast<BYTE>(v << (8 - bits * (x % perByte + 1)));
            }
        }
        data.insert(data.end(), line.begin(), line.end());
    }
    return data;
}

// Where the bits of an info-header DIB start: after the header and its colour table.
inline std::size_t BitsOffset(std::size_t tableEntries) { return 40 + tableEntries * 4; }
