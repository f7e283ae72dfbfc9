// DIB headers, colour tables and rows.
#include "gdi/gdi_dib.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "win/gdi_objects.h"

namespace layer::gdi {
namespace {

// Turns packed DIB bytes into images of COLORREF pixels, top row first. The readers parse and
// check the header, work out where the table and the bits lie, then build the table and decode the
// rows. ReadTable, PixelAt and Decode do no bounds checks on the bytes, so the length has to be
// settled before they run. Numbers are assembled byte by byte, low byte first, which lets the data
// start at any address.
std::uint32_t Read32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t Read16(const BYTE* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Header {
    std::size_t headerSize = 0;
    int width = 0;
    int height = 0;  // > 0 bottom-up
    int bitCount = 0;
    std::size_t tableEntries = 0;
    std::size_t entrySize = 4;
};

// Sizes come from the data: unknown lengths are SIZE_MAX.
std::optional<Header> ReadHeader(const BYTE* p, std::size_t size) {
    // Twelve bytes cover the smaller header completely; the longer one is checked against its own
    // stated size below.
    if (p == nullptr || size < 12) return std::nullopt;
    Header h;
    h.headerSize = Read32(p);
    if (h.headerSize == sizeof(BITMAPCOREHEADER)) {
        // Core headers hold unsigned 16-bit sizes, so their height cannot be negative and their
        // rows are bottom-up. Their table entries take three bytes.
        h.width = Read16(p + 4);
        h.height = Read16(p + 6);
        h.bitCount = Read16(p + 10);
        h.entrySize = 3;
        h.tableEntries = h.bitCount <= 8 ? (1u << h.bitCount) : 0;
    } else if (h.headerSize >= sizeof(BITMAPINFOHEADER) && size >= h.headerSize) {
        h.width = static_cast<std::int32_t>(Read32(p + 4));
        // The sign is kept, because a negative height marks rows stored top-down.
        h.height = static_cast<std::int32_t>(Read32(p + 8));
        h.bitCount = Read16(p + 14);
        if (Read32(p + 16) != BI_RGB) return std::nullopt;
        std::uint32_t used = Read32(p + 32);
        // A used count of zero stands for the full table: 4 bits give 1 << 4 = 16 entries.
        h.tableEntries = h.bitCount <= 8 ? (used ? used : (1u << h.bitCount)) : 0;
        // More entries than the depth can index are refused, which holds the table to 256 entries
        // even when the data length is unknown.
        if (h.bitCount <= 8 && h.tableEntries > (1u << h.bitCount)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    bool knownDepth = h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24 || h.bitCount == 32;
    // The 16384 limits bound the size of the pixel buffer that Decode allocates.
    if (!knownDepth || h.width <= 0 || h.height == 0 || h.width > 16384 || std::abs(h.height) > 16384) return std::nullopt;
    return h;
}

// Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
// units, 32 bytes.
std::size_t Stride(int width, int bitCount) { return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4; }

std::vector<COLORREF> ReadTable(const BYTE* p, const Header& h) {
    std::vector<COLORREF> table;
    for (std::size_t i = 0; i < h.tableEntries; ++i) {
        // The table starts after the stated header size, so longer headers work too. Entries are
        // stored blue, green, red; a fourth byte is skipped.
        const BYTE* e = p + h.headerSize + i * h.entrySize;
        table.push_back(RGB(e[2], e[1], e[0]));
    }
    return table;
}

COLORREF PixelAt(const BYTE* row, int x, int bitCount, const std::vector<COLORREF>& table) {
    std::size_t index = 0;
    switch (bitCount) {
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts by 5.
        // Likewise, at 4 bits an even x takes the high half of the byte.
        case 1: index = (row[x / 8] >> (7 - x % 8)) & 1; break;
        case 4: index = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF; break;
        case 8: index = row[x]; break;
        case 24: return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
        default: return RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
    // A table may be shorter than the depth allows; an index beyond its end gives black.
    return index < table.size() ? table[index] : RGB(0, 0, 0);
}

// Rows of the bits, bottom-up unless the height is negative, into a top-first image.
Dib Decode(const Header& h, const std::vector<COLORREF>& table, const BYTE* bits, int rows) {
    Dib d;
    d.width = h.width;
    d.height = rows;
    d.bitCount = h.bitCount;
    d.colours = table;
    d.pixels.resize(static_cast<std::size_t>(d.width) * rows);
    std::size_t stride = Stride(h.width, h.bitCount);
    for (int y = 0; y < rows; ++y) {
        // Bottom-up rows are counted from the rows passed in, not from the header's height: with 3
        // rows, image row 0 is stored row 2.
        const BYTE* row = bits + stride * static_cast<std::size_t>(h.height > 0 ? rows - 1 - y : y);
        for (int x = 0; x < d.width; ++x) d.pixels[static_cast<std::size_t>(y) * d.width + x] = PixelAt(row, x, h.bitCount, table);
    }
    return d;
}

std::size_t TableBytes(const Header& h) { return h.tableEntries * h.entrySize; }

}  // namespace

// The order counts: a table with white first does not qualify.
bool Dib::IsBlackAndWhite() const {
    return bitCount == 1 && colours.size() == 2 && colours[0] == RGB(0, 0, 0) && colours[1] == RGB(255, 255, 255);
}

std::optional<Dib> ReadDib(const BYTE* data, std::size_t size) {
    std::optional<Header> h = ReadHeader(data, size);
    if (!h) return std::nullopt;
    int rows = std::abs(h->height);
    std::size_t bitsAt = h->headerSize + TableBytes(*h);
    // The size is compared first, as the unsigned subtraction would otherwise wrap. Dividing by
    // the stride instead of multiplying by the rows avoids overflow. Spare bytes at the end are
    // accepted.
    if (size < bitsAt || (size - bitsAt) / Stride(h->width, h->bitCount) < static_cast<std::size_t>(rows)) return std::nullopt;
    return Decode(*h, ReadTable(data, *h), data + bitsAt, rows);
}

std::optional<Dib> ReadDib(const BYTE* header, const BYTE* bits, int rows) {
    // With no length to check against, the caller must supply a complete header and table, and
    // bits for the rows that get decoded.
    std::optional<Header> h = ReadHeader(header, SIZE_MAX);
    if (!h || bits == nullptr || rows <= 0) return std::nullopt;
    // Rows beyond the header's height are ignored.
    return Decode(*h, ReadTable(header, *h), bits, std::min(rows, std::abs(h->height)));
}

std::optional<Dib> ReadIconDib(const BYTE* data, std::size_t size) {
    std::optional<Header> h = ReadHeader(data, size);
    // The height covers two images, so it must be even, and top-down icons are refused.
    if (!h || h->height <= 0 || h->height % 2 != 0) return std::nullopt;
    int rows = h->height / 2;
    std::size_t bitsAt = h->headerSize + TableBytes(*h);
    std::size_t colourBytes = Stride(h->width, h->bitCount) * rows;
    std::size_t maskBytes = Stride(h->width, 1) * rows;
    // For a 32 by 32 icon of 4 bits, the colour rows take 16 * 32 = 512 bytes and the mask 4 * 32
    // = 128, so 640 bytes must follow the table.
    if (size < bitsAt || size - bitsAt < colourBytes + maskBytes) return std::nullopt;
    Header image = *h;
    image.height = rows;
    Dib d = Decode(image, ReadTable(data, *h), data + bitsAt, rows);
    // The mask goes through the same decoder as a 1-bit image with a black and white table, so a
    // set bit comes out white and marks its pixel transparent.
    Header mask = image;
    mask.bitCount = 1;
    Dib m = Decode(mask, {RGB(0, 0, 0), RGB(255, 255, 255)}, data + bitsAt + colourBytes, rows);
    d.transparent.resize(m.pixels.size());
    for (std::size_t i = 0; i < m.pixels.size(); ++i) d.transparent[i] = m.pixels[i] != RGB(0, 0, 0);
    return d;
}

}  // namespace layer::gdi
