#include "mailmodule/host_interface/mail_bitmaps.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "mailmodule/crvmail_ids.h"
#include "win/dib_pictures.h"
#include "win/gdi.h"

namespace {

constexpr int kStatusWidth = 16;
constexpr int kStatusHeight = 14;
constexpr int kButtonImages = 5;
constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kDark = RGB(64, 64, 64);

struct StatusLook {
    WORD id;
    COLORREF colour;
    bool open;
};
constexpr StatusLook kLooks[] = {
    {IDB_MAPI_UNREAD, RGB(0, 0, 192), false},
    {IDB_MAPI_READ, RGB(0, 0, 192), true},
    {IDB_VIM_UNREAD, RGB(0, 128, 0), false},
    {IDB_VIM_READ, RGB(0, 128, 0), true},
};

COLORREF StatusPixel(const StatusLook& look, int x, int y) {
    const int top = look.open ? 5 : 2;
    if (x < 1 || x > 14 || y < top || y > 12) {
        // An open envelope's flap stands up above it.
        if (look.open && y >= 1 && y < 5 && std::abs(x - 7) <= y + 2 && x >= 1 && x <= 14) return look.colour;
        return kBlack;
    }
    if (x == 1 || x == 14 || y == top || y == 12) return look.colour;
    if (!look.open && y - top == std::abs(x - 7) / 2 + 1) return look.colour;
    return kWhite;
}

// The tool bar's images, side by side: a pen, an open page, an arrow right, an arrow left, a cross.
COLORREF ButtonPixel(int x, int y) {
    const int image = x / kImageWidth;
    const int ix = x % kImageWidth, iy = y;
    const bool page = ix >= 3 && ix <= 12 && iy >= 2 && iy <= 13;
    switch (image) {
        case 0: return (ix + iy == 15 && ix >= 3 && ix <= 12) || (ix + iy == 16 && ix >= 4 && ix <= 12) ? kDark : kGrey;
        case 1:
            if (!page) return kGrey;
            if (ix == 3 || ix == 12 || iy == 2 || iy == 13) return kBlack;
            return iy % 3 == 0 && ix >= 5 && ix <= 10 ? kDark : kWhite;
        case 2: return (iy == 7 && ix >= 2 && ix <= 13) || (std::abs(iy - 7) == 13 - ix && ix >= 9) ? kDark : kGrey;
        case 3: return (iy == 7 && ix >= 2 && ix <= 13) || (std::abs(iy - 7) == ix - 2 && ix <= 6) ? kDark : kGrey;
        default: return (ix - 2 == iy - 1 || 13 - ix == iy - 1) && ix >= 2 && ix <= 13 ? RGB(192, 0, 0) : kGrey;
    }
}

struct Pictures {
    std::array<std::vector<BYTE>, std::size(kLooks)> status;
    std::vector<BYTE> strip = DrawDib24(kButtonImages * kImageWidth, kImageHeight, ButtonPixel);
    std::vector<layer::PictureResource> resources;

    Pictures() {
        resources.push_back({IDB_MAIL_TOOLBAR, nullptr, kButtonImages * kImageWidth, kImageHeight, strip.data(),
                             strip.size()});
        for (std::size_t i = 0; i < std::size(kLooks); ++i) {
            status[i] = DrawDib24(kStatusWidth, kStatusHeight, [&](int x, int y) { return StatusPixel(kLooks[i], x, y); });
            resources.push_back({kLooks[i].id, nullptr, kStatusWidth, kStatusHeight, status[i].data(), status[i].size()});
        }
    }
};

}  // namespace

std::span<const layer::PictureResource> MailBitmaps() {
    static const Pictures pictures;
    return pictures.resources;
}
