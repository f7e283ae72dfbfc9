// Surfaces: allocation and resizing.
#include "screen/surface.h"

#include <algorithm>

namespace layer::gdi {
namespace {

// Bits of a pixel value for each format.
std::uint32_t MaskOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Mono: return 1;
        case PixelFormat::Sixteen: return 0x0F;
        case PixelFormat::Indexed: return 0xFF;
        case PixelFormat::Colour: return 0xFFFFFF;
    }
    return 0xFFFFFF;
}

}  // namespace

Surface::Surface(PixelFormat f, int w, int h, std::uint32_t fill)
    : format(f), width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * height, fill & MaskOf(f)) {}

std::uint32_t Surface::Mask() const { return MaskOf(format); }

void Surface::Resize(int newWidth, int newHeight, std::uint32_t fill) {
    Surface resized(format, newWidth, newHeight, fill);
    int w = std::min(width, resized.width);
    int h = std::min(height, resized.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) resized.Set(x, y, At(x, y));
    *this = std::move(resized);
}

}  // namespace layer::gdi
