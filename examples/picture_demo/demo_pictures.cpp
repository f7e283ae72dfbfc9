#include "demo_pictures.h"

#include <cstring>

#include <vector>

#include "win/gdi.h"
#include "win/resources.h"

namespace {

// A 24-bit device-independent bitmap whose pixel colours come from colourAt(x, y), top row first.
template <class ColourAt>
std::vector<BYTE> MakeDib(int width, int height, ColourAt colourAt) {
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = 24;
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<BYTE> dib(sizeof header + static_cast<std::size_t>(rowBytes * height), 0);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            COLORREF colour = colourAt(x, height - 1 - y);  // rows are stored bottom-up
            BYTE* pixel = dib.data() + sizeof header + y * rowBytes + x * 3;
            pixel[0] = GetBValue(colour);
            pixel[1] = GetGValue(colour);
            pixel[2] = GetRValue(colour);
        }
    }
    return dib;
}

// Four tool-bar images of 16 x 15: a new page, a person, a clock and a cross.
COLORREF ToolbarPixel(int x, int y) {
    int image = x / 16;
    int u = x % 16;
    const COLORREF face = RGB(192, 192, 192);
    switch (image) {
        case 0: return (u >= 3 && u <= 12 && y >= 1 && y <= 13) ? (u == 3 || u == 12 || y == 1 || y == 13 ? RGB(0, 0, 0) : RGB(255, 255, 255)) : face;
        case 1: {
            bool head = (u - 8) * (u - 8) + (y - 4) * (y - 4) <= 9;
            bool body = y >= 9 && y <= 13 && u >= 3 && u <= 12;
            return head || body ? RGB(0, 0, 128) : face;
        }
        case 2: {
            int d = (u - 8) * (u - 8) + (y - 7) * (y - 7);
            if (d <= 42 && d >= 30) return RGB(0, 0, 0);
            if ((u == 8 && y >= 3 && y <= 7) || (y == 7 && u >= 8 && u <= 11)) return RGB(128, 0, 0);
            return d < 30 ? RGB(255, 255, 255) : face;
        }
        default: return (u == y || u == 14 - y) && u >= 2 && u <= 13 ? RGB(128, 0, 0) : face;
    }
}

// A 12 x 12 person on pure blue, the colour that is drawn transparent.
COLORREF PersonPixel(int x, int y) {
    bool head = (x - 6) * (x - 6) + (y - 3) * (y - 3) <= 5;
    bool body = y >= 7 && y <= 11 && x >= 2 && x <= 9;
    return head ? RGB(255, 192, 128) : body ? RGB(0, 128, 0) : RGB(0, 0, 255);
}

const std::vector<BYTE> kToolbarDib = MakeDib(64, 15, ToolbarPixel);
const std::vector<BYTE> kPersonDib = MakeDib(12, 12, PersonPixel);

const layer::PictureResource kBitmaps[] = {
    {IDB_TOOLBAR, nullptr, 64, 15, kToolbarDib.data(), kToolbarDib.size()},
    {IDB_PERSON, nullptr, 12, 12, kPersonDib.data(), kPersonDib.size()},
};
const layer::ResourceTable kResources{.bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

}  // namespace
