// The screen palette of palette mode and the conversions between colours and device values.
#include <algorithm>
#include <limits>

#include "gdi/gdi_colours.h"
#include "gdi/gdi_object_table.h"
#include "win/layer.h"

namespace layer::gdi {
namespace {

constexpr int kStaticLow = 10;    // static entries 0-9
constexpr int kStaticHigh = 246;  // static entries 246-255

constexpr std::array<COLORREF, 20> kStaticColours = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

// The fixed colours of 4-bit screens, placed so that inverting an index inverts its colour.
constexpr std::array<COLORREF, 16> kSixteenColours = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
    RGB(0, 128, 128),   RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),  RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

struct ScreenPaletteState {
    std::array<PALETTEENTRY, 256> entries{};
    std::array<bool, 256> used{};
    unsigned generation = 1;
};

PALETTEENTRY Entry(COLORREF c) { return PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0}; }
COLORREF Colour(const PALETTEENTRY& e) { return RGB(e.peRed, e.peGreen, e.peBlue); }

ScreenPaletteState Fresh(unsigned generation) {
    ScreenPaletteState s;
    s.generation = generation;
    for (int i = 0; i < 10; ++i) {
        s.entries[static_cast<std::size_t>(i)] = Entry(kStaticColours[static_cast<std::size_t>(i)]);
        s.entries[static_cast<std::size_t>(kStaticHigh + i)] = Entry(kStaticColours[static_cast<std::size_t>(10 + i)]);
        s.used[static_cast<std::size_t>(i)] = s.used[static_cast<std::size_t>(kStaticHigh + i)] = true;
    }
    return s;
}

ScreenPaletteState& State() {
    static ScreenPaletteState state = Fresh(1);
    return state;
}

const ResetPart reset{[] { RestartScreenPalette(); }};

bool IsStatic(int i) { return i < kStaticLow || i >= kStaticHigh; }

long Distance(COLORREF a, COLORREF b) {
    long dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b), db = GetBValue(a) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

// The logical palette entry's colour, or the default palette's (the static colours).
COLORREF EntryColour(const PaletteObject* p, WORD index) {
    if (p != nullptr && !p->entries.empty()) return Colour(p->entries[std::min<std::size_t>(index, p->entries.size() - 1)]);
    return kStaticColours[std::min<std::size_t>(index, kStaticColours.size() - 1)];
}

bool Realized(const PaletteObject* p) {
    return p != nullptr && !p->entries.empty() && p->generation == State().generation;
}

int ScreenIndexOfEntry(const PaletteObject* p, WORD index) {
    if (Realized(p)) {
        int i = p->screenIndex[std::min<std::size_t>(index, p->screenIndex.size() - 1)];
        if (i >= 0) return i;
    }
    if (p != nullptr && !p->entries.empty()) return NearestScreenEntry(EntryColour(p, index), true);
    index = static_cast<WORD>(std::min<int>(index, 19));
    return index < 10 ? index : kStaticHigh + index - 10;
}

int NearestRealized(const PaletteObject* p, COLORREF colour) {
    long best = std::numeric_limits<long>::max();
    int found = -1;
    for (std::size_t i = 0; i < p->entries.size(); ++i) {
        long d = Distance(colour, Colour(p->entries[i]));
        if (d < best && p->screenIndex[i] >= 0) {
            best = d;
            found = p->screenIndex[i];
        }
    }
    return found >= 0 ? found : NearestScreenEntry(colour, true);
}

int NearestOfSixteen(COLORREF colour) {
    long best = std::numeric_limits<long>::max();
    int found = 0;
    for (int i = 0; i < 16; ++i) {
        long d = Distance(colour, kSixteenColours[static_cast<std::size_t>(i)]);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

std::uint32_t Luminance(COLORREF c) { return (GetRValue(c) * 30u + GetGValue(c) * 59u + GetBValue(c) * 11u) / 100u; }

}  // namespace

const std::array<PALETTEENTRY, 256>& ScreenPalette() { return State().entries; }
unsigned ScreenPaletteGeneration() { return State().generation; }
void RestartScreenPalette() { State() = Fresh(State().generation + 1); }

int ClaimScreenEntry(PALETTEENTRY colour) {
    ScreenPaletteState& s = State();
    for (int i = kStaticLow; i < kStaticHigh; ++i) {
        if (s.used[static_cast<std::size_t>(i)]) continue;
        s.used[static_cast<std::size_t>(i)] = true;
        SetScreenEntry(i, colour);
        return i;
    }
    return -1;
}

void SetScreenEntry(int index, PALETTEENTRY colour) {
    colour.peFlags = 0;
    State().entries[static_cast<std::size_t>(index & 0xFF)] = colour;
}

int NearestScreenEntry(COLORREF colour, bool staticOnly) {
    const ScreenPaletteState& s = State();
    long best = std::numeric_limits<long>::max();
    int found = 0;
    for (int i = 0; i < 256; ++i) {
        if (!s.used[static_cast<std::size_t>(i)] || (staticOnly && !IsStatic(i))) continue;
        long d = Distance(colour, Colour(s.entries[static_cast<std::size_t>(i)]));
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

std::uint32_t PixelOf(COLORREF colour, PixelFormat format, HPALETTE palette, bool matchPalette) {
    const PaletteObject* p = FindAs<PaletteObject>(palette);
    bool byIndex = (colour >> 24) == 0x01;
    bool byPalette = matchPalette || (colour >> 24) == 0x02;
    COLORREF rgb = byIndex ? EntryColour(p, static_cast<WORD>(colour & 0xFFFF)) : (colour & 0xFFFFFF);
    switch (format) {
        case PixelFormat::Mono: return Luminance(rgb) >= 128 ? 1 : 0;
        case PixelFormat::Sixteen: return static_cast<std::uint32_t>(NearestOfSixteen(rgb));
        case PixelFormat::Colour: return rgb;
        case PixelFormat::Indexed:
            if (byIndex) return static_cast<std::uint32_t>(ScreenIndexOfEntry(p, static_cast<WORD>(colour & 0xFFFF)));
            if (byPalette && Realized(p)) return static_cast<std::uint32_t>(NearestRealized(p, rgb));
            return static_cast<std::uint32_t>(NearestScreenEntry(rgb, true));
    }
    return rgb;
}

COLORREF ColourOf(std::uint32_t pixel, PixelFormat format) {
    switch (format) {
        case PixelFormat::Mono: return pixel & 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
        case PixelFormat::Sixteen: return kSixteenColours[pixel & 0x0F];
        case PixelFormat::Indexed: return Colour(State().entries[pixel & 0xFF]);
        case PixelFormat::Colour: return pixel & 0xFFFFFF;
    }
    return 0;
}

}  // namespace layer::gdi
