#include "admin/dialogs/about_sweep.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderClrUsedEnd = 36;
constexpr UINT kMostColours = 256;
constexpr BYTE kBrightness[kSweepLights] = {32, 64, 96, 144, 208, 255, 208, 144, 96, 64, 32};

SweepRow g_sweepColours[kSweepRows];

PALETTEENTRY Black() {
    PALETTEENTRY entry;
    entry.peFlags = PC_RESERVED;
    return entry;
}

// The colour count for a bit count, 0 past 8 bits (no colour table).
UINT ColoursOfBits(unsigned bits) { return bits <= 8 ? 1u << bits : 0; }

}  // namespace

SweepRow* SweepColours() { return g_sweepColours; }

void InitSweepColours() {
    for (int row = 0; row < kSweepRows; ++row) {
        const COLORREF colour = SweepColour(row);
        g_sweepColours[row] = {GetRValue(colour), GetGValue(colour), GetBValue(colour), {0, 0}, 0};
    }
}

void InitSweepLights(SweepLight (&lights)[kSweepLights]) {
    for (int k = 0; k < kSweepLights; ++k) {
        const SHORT start = static_cast<SHORT>(-k);
        lights[k] = {-10, kSweepRows - 1, -10, -1, start, start};
    }
}

UINT DIBNumColors(const void* header) {
    DWORD size = 0;
    std::memcpy(&size, header, sizeof size);
    if (size == kCoreHeaderSize) {
        BITMAPCOREHEADER core;
        std::memcpy(&core, header, sizeof core);
        return ColoursOfBits(core.bcBitCount);
    }
    BITMAPINFOHEADER info;
    std::memcpy(&info, header, std::min<std::size_t>(sizeof info, size));
    if (size >= kInfoHeaderClrUsedEnd && info.biClrUsed != 0) return std::min<UINT>(info.biClrUsed, kMostColours);
    return ColoursOfBits(info.biBitCount);
}

HPALETTE CreateDIBPalette(const void* header) {
    const UINT count = DIBNumColors(header);
    if (count == 0) return HPALETTE();
    DWORD size = 0;
    std::memcpy(&size, header, sizeof size);
    const bool core = size == kCoreHeaderSize;
    const BYTE* table = static_cast<const BYTE*>(header) + size;
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (UINT i = 0; i < count; ++i) {
        // Blue, green, red: three bytes a colour after a core header, four after an info header.
        const BYTE* colour = table + i * (core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
        PALETTEENTRY& entry = palette->palPalEntry[i];
        entry = {colour[2], colour[1], colour[0], PC_RESERVED};
        if (i >= static_cast<UINT>(kAnimatedEntries)) continue;
        for (SweepRow& row : g_sweepColours) {
            if (row.red == entry.peRed && row.green == entry.peGreen && row.blue == entry.peBlue) {
                row.found[0] = 1;
                row.index = static_cast<BYTE>(i);
                break;
            }
        }
    }
    return ::CreatePalette(palette);
}

void AnimateSweep(PALETTEENTRY (&entries)[kAnimatedEntries], SweepLight (&lights)[kSweepLights], SHORT& skipStep) {
    std::fill(std::begin(entries), std::end(entries), Black());
    if (skipStep) {
        skipStep = 0;
        return;
    }
    for (int k = 0; k < kSweepLights; ++k) {
        SweepLight& light = lights[k];
        SHORT position = static_cast<SHORT>(light.position + 1);
        if (position > light.last) position = light.wrapTo;
        if (position < light.hiddenFrom || position > light.hiddenTo) {
            const BYTE index = g_sweepColours[position].index;
            entries[index].peRed = entries[index].peGreen = entries[index].peBlue = kBrightness[k];
        }
        light.position = position;
    }
}
