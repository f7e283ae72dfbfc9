#include "admin/controls/about_picture.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kColours = 256;
constexpr int kGroundFirst = kAnimatedEntries;
constexpr int kGroundEntries = 236 - kGroundFirst;
constexpr int kRibbonHalfHeight = 6;
constexpr double kPi = 3.14159265358979323846;

// The ground darkens towards the top.
COLORREF GroundColour(int entry) { return RGB(10 + 2 * entry, 20 + 3 * entry, 80 + 4 * entry); }

// The palette entry of each pixel, x from the left and y from the top.
BYTE EntryAt(int x, int y) {
    const int row = x - 1;
    if (row >= 0 && row < kSweepRows && std::abs(y - PathCentre(row)) <= kRibbonHalfHeight) return static_cast<BYTE>(row);
    return static_cast<BYTE>(kGroundFirst + y * kGroundEntries / kAboutPictureHeight);
}

RGBQUAD Quad(COLORREF colour) {
    RGBQUAD quad;
    quad.rgbRed = GetRValue(colour);
    quad.rgbGreen = GetGValue(colour);
    quad.rgbBlue = GetBValue(colour);
    return quad;
}

}  // namespace

int PathCentre(int row) {
    return static_cast<int>(std::lround(kAboutPictureHeight / 2.0 + 45.0 * std::sin(3.0 * kPi * row / kSweepRows)));
}

COLORREF SweepColour(int row) { return RGB(40 + row, 90 + row / 2, 160 - row / 2); }

std::vector<BYTE> DrawAboutPicture() {
    BITMAPINFOHEADER header;
    header.biWidth = kAboutPictureWidth;
    header.biHeight = kAboutPictureHeight;
    header.biBitCount = 8;
    header.biClrUsed = kColours;
    const int stride = (kAboutPictureWidth + 3) / 4 * 4;
    std::vector<RGBQUAD> colours(kColours);
    for (int i = 0; i < kSweepRows; ++i) colours[static_cast<std::size_t>(i)] = Quad(SweepColour(i));
    for (int i = 0; i < kGroundEntries; ++i) colours[static_cast<std::size_t>(kGroundFirst + i)] = Quad(GroundColour(i));
    std::vector<BYTE> dib(sizeof header + colours.size() * sizeof(RGBQUAD) +
                          static_cast<std::size_t>(stride) * kAboutPictureHeight);
    std::memcpy(dib.data(), &header, sizeof header);
    std::memcpy(dib.data() + sizeof header, colours.data(), colours.size() * sizeof(RGBQUAD));
    BYTE* bits = dib.data() + sizeof header + colours.size() * sizeof(RGBQUAD);
    // Rows bottom-up.
    for (int y = 0; y < kAboutPictureHeight; ++y)
        for (int x = 0; x < kAboutPictureWidth; ++x)
            bits[static_cast<std::size_t>(kAboutPictureHeight - 1 - y) * stride + x] = EntryAt(x, y);
    return dib;
}
