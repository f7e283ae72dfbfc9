// The screen overlay: covered pixels and an XOR mask over the composed windows.
#include <vector>

#include "screen/gdi_screen_overlay.h"
#include "win/layer.h"

namespace layer::gdi {
namespace {

struct Overlay {
    PixelFormat format = PixelFormat::Colour;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> cover;  // the pixel shown where covered is set
    std::vector<bool> covered;
    std::vector<std::uint32_t> xorMask;
};

Overlay& State() {
    static Overlay overlay;
    return overlay;
}

const ResetPart reset{[] { ClearScreenOverlay(); }};

bool Matches(const Overlay& o, const Surface& s) {
    return o.format == s.format && o.width == s.width && o.height == s.height;
}

}  // namespace

void ClearScreenOverlay() { State() = Overlay{}; }

void ApplyScreenOverlay(Surface& screen) {
    const Overlay& o = State();
    if (!Matches(o, screen)) return;
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
        std::uint32_t p = o.covered[i] ? o.cover[i] : screen.pixels[i];
        screen.pixels[i] = (p ^ o.xorMask[i]) & screen.Mask();
    }
}

void TakeIntoScreenOverlay(const Surface& before, const Surface& after, bool invertsOnly) {
    Overlay& o = State();
    if (!Matches(o, before)) {
        o = Overlay{before.format, before.width, before.height, std::vector<std::uint32_t>(before.pixels.size()),
                    std::vector<bool>(before.pixels.size()), std::vector<std::uint32_t>(before.pixels.size())};
    }
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        if (before.pixels[i] == after.pixels[i]) continue;
        if (invertsOnly) {
            o.xorMask[i] ^= before.pixels[i] ^ after.pixels[i];
        } else {
            o.covered[i] = true;
            o.cover[i] = after.pixels[i];
            o.xorMask[i] = 0;
        }
    }
}

}  // namespace layer::gdi
