// A surface: the pixels a device context draws into (internal). Pixel values are device values:
// 0 or 1 in a monochrome bitmap (1 = white), an index of the sixteen fixed colours at 4 bits, a
// palette index in palette mode, 0x00BBGGRR in colour.
#pragma once

#include <cstdint>
#include <vector>

#include "win/types.h"

namespace layer::gdi {

enum class PixelFormat { Mono, Sixteen, Indexed, Colour };

struct Surface {
    PixelFormat format = PixelFormat::Colour;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Surface() = default;
    Surface(PixelFormat format, int width, int height, std::uint32_t fill);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t value) { pixels[Index(x, y)] = value & Mask(); }
    // The bits a pixel value uses.
    std::uint32_t Mask() const;
    // A new size keeps the pixels at the top left; new ones get fill.
    void Resize(int newWidth, int newHeight, std::uint32_t fill);
    RECT Bounds() const { return RECT{0, 0, width, height}; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}  // namespace layer::gdi
