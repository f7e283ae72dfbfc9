#include "mailmodule/host_interface/mail_icons.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "mailmodule/crvmail_ids.h"
#include "win/dib_pictures.h"
#include "win/gdi.h"

namespace {

constexpr int kSize = 32;

struct IconLook {
    const char* name;
    COLORREF ground;
    bool newMail;
};

constexpr IconLook kLooks[] = {
    {kIconPlain, RGB(192, 192, 192), false},
    {kIconOpen, RGB(0, 128, 128), false},
    {kIconNewMail, RGB(192, 192, 192), true},
    {kIconOpenNewMail, RGB(0, 128, 128), true},
};

COLORREF EnvelopePixel(const IconLook& look, int x, int y) {
    const int dx = x - 25, dy = y - 7;
    if (look.newMail && dx * dx + dy * dy <= 20) return RGB(255, 0, 0);
    const bool envelope = x >= 3 && x <= 28 && y >= 9 && y <= 26;
    if (!envelope) return look.ground;
    if (x == 3 || x == 28 || y == 9 || y == 26) return RGB(0, 0, 0);
    // The flap: two lines from the top corners down to the middle.
    const int flapY = 21 - std::abs(x - 15);
    if (y == flapY && y <= 21) return RGB(0, 0, 0);
    return RGB(255, 255, 255);
}

COLORREF CursorPixel(int x, int y) {
    const bool arrow = x <= y / 2 + 1 && y < 16 && x >= 0;
    if (arrow) return (x == 0 || x == y / 2 + 1 || y == 15) ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const bool envelope = x >= 10 && x <= 24 && y >= 14 && y <= 24;
    if (!envelope) return RGB(192, 192, 192);
    if (x == 10 || x == 24 || y == 14 || y == 24 || y - 14 == std::abs(x - 17)) return RGB(0, 0, 0);
    return RGB(255, 255, 255);
}

struct Pictures {
    std::array<std::vector<BYTE>, std::size(kLooks)> icons;
    std::array<layer::PictureResource, std::size(kLooks)> iconResources;
    std::vector<BYTE> cursor = DrawDib24(kSize, kSize, CursorPixel);
    std::array<layer::PictureResource, 1> cursorResources{
        layer::PictureResource{IDC_NEW_MAIL_CURSOR, nullptr, kSize, kSize, cursor.data(), cursor.size()}};

    Pictures() {
        for (std::size_t i = 0; i < std::size(kLooks); ++i) {
            icons[i] = DrawDib24(kSize, kSize, [&](int x, int y) { return EnvelopePixel(kLooks[i], x, y); });
            iconResources[i] = {0, kLooks[i].name, kSize, kSize, icons[i].data(), icons[i].size()};
        }
    }
};

const Pictures& ThePictures() {
    static const Pictures pictures;
    return pictures;
}

}  // namespace

std::span<const layer::PictureResource> MailIcons() { return ThePictures().iconResources; }
std::span<const layer::PictureResource> MailCursors() { return ThePictures().cursorResources; }
