// Logical palettes: creating, selecting, realizing into the screen palette and animating.
#include <algorithm>

#include "gdi/gdi_colours.h"
#include "gdi/gdi_context.h"
#include "gdi/gdi_object_table.h"

using namespace layer::gdi;

namespace {

// Creates logical palettes and maps their entries onto the screen palette. A palette is selected
// into a context first; RealizePalette then records a screen entry for each colour and stamps the
// palette with the screen palette's generation. AnimatePalette relies on that stamp to tell
// whether the recorded entries may still be written to.
bool SameColour(const PALETTEENTRY& a, const PALETTEENTRY& b) {
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue;
}

// Reserved and no-collapse entries always get an entry of their own; others share an equal colour.
int Realize(const PALETTEENTRY& e) {
    if (!(e.peFlags & (PC_RESERVED | PC_NOCOLLAPSE))) {
        int nearest = NearestScreenEntry(RGB(e.peRed, e.peGreen, e.peBlue), false);
        // Only an exact match is shared; a colour that is merely near tries to claim an entry
        // first.
        if (SameColour(ScreenPalette()[static_cast<std::size_t>(nearest)], e)) return nearest;
    }
    int claimed = ClaimScreenEntry(e);
    // When no entry can be claimed, the nearest colour stands in.
    return claimed >= 0 ? claimed : NearestScreenEntry(RGB(e.peRed, e.peGreen, e.peBlue), false);
}

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palVersion != 0x300 || palette->palNumEntries == 0) return NULL;
    PaletteObject p;
    p.entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    // -1 marks an entry not yet realized, which AnimatePalette does not pass on to the screen.
    p.screenIndex.assign(p.entries.size(), -1);
    return Add<HPALETTE>(std::move(p));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* out) {
    const PaletteObject* p = FindAs<PaletteObject>(palette);
    if (p == nullptr || start >= p->entries.size()) return 0;
    // The start check above keeps this subtraction from wrapping. With 16 entries, start 10 and
    // count 20 give 6, also when out is null and nothing is copied.
    UINT n = std::min<UINT>(count, static_cast<UINT>(p->entries.size()) - start);
    if (out != nullptr) std::copy_n(p->entries.begin() + start, n, out);
    return n;
}

void AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
    PaletteObject* p = FindAs<PaletteObject>(palette);
    if (p == nullptr || entries == nullptr) return;
    // With an older generation only the logical colours change; the next RealizePalette maps them
    // anew.
    bool realized = p->generation == ScreenPaletteGeneration();
    for (UINT i = 0; i < count && start + i < p->entries.size(); ++i) {
        PALETTEENTRY& e = p->entries[start + i];
        if (!(e.peFlags & PC_RESERVED)) continue;
        // The entry keeps its own flags, so it stays reserved whatever flags the caller passes.
        e = PALETTEENTRY{entries[i].peRed, entries[i].peGreen, entries[i].peBlue, e.peFlags};
        if (realized && p->screenIndex[start + i] >= 0) SetScreenEntry(p->screenIndex[start + i], e);
    }
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL) {
    DeviceContext* dc = FindDc(hdc);
    // Anything that is not a palette is refused before the context changes.
    if (dc == nullptr || FindAs<PaletteObject>(palette) == nullptr) return NULL;
    HPALETTE old = dc->state.palette;
    Reselect(old, palette);
    dc->state.palette = palette;
    return old;
}

UINT RealizePalette(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return 0;
    PaletteObject* p = FindAs<PaletteObject>(dc->state.palette);
    if (p == nullptr || p->entries.empty() || ScreenFormat() != PixelFormat::Indexed) return 0;
    // A palette already mapped for this generation is left alone and reports 0; otherwise the
    // result counts all its entries, shared ones included.
    if (p->generation == ScreenPaletteGeneration()) return 0;
    p->generation = ScreenPaletteGeneration();
    for (std::size_t i = 0; i < p->entries.size(); ++i) p->screenIndex[i] = Realize(p->entries[i]);
    return static_cast<UINT>(p->entries.size());
}
