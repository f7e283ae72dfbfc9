#include "groupsched/module/host_interface/module_icons.h"

#include <array>
#include <vector>

#include "win/dib_pictures.h"
#include "groupsched/data/teamcal_ids.h"
#include "win/gdi.h"

namespace {

constexpr int kSize = 32;

struct IconLook {
    WORD id;
    COLORREF header;  // the band across the top of the page
    bool newRequests;
};

constexpr IconLook kLooks[] = {
    {IDI_TEAMCAL, RGB(0, 0, 128), false},
    {IDI_TEAMCAL_STATE1, RGB(0, 128, 128), false},
    {IDI_TEAMCAL_NEW_REQUESTS, RGB(0, 0, 128), true},
    {IDI_TEAMCAL_STATE1_NEW_REQUESTS, RGB(0, 128, 128), true},
};

COLORREF PixelOf(const IconLook& look, int x, int y) {
    const int dx = x - 24, dy = y - 24;
    const int mark = dx * dx + dy * dy;
    if (look.newRequests && mark <= 25) return RGB(255, 0, 0);
    if (look.newRequests && mark <= 36) return RGB(255, 255, 255);
    const bool ring = (x == 9 || x == 10 || x == 21 || x == 22) && y >= 2 && y <= 7;
    if (ring) return RGB(0, 0, 0);
    const bool page = x >= 3 && x <= 28 && y >= 5 && y <= 29;
    if (!page) return RGB(192, 192, 192);
    if (x == 3 || x == 28 || y == 5 || y == 29) return RGB(0, 0, 0);
    if (y <= 11) return look.header;
    if (x >= 14 && x <= 17 && y >= 17 && y <= 20) return RGB(255, 0, 0);  // today
    const bool gridLine = (x - 3) % 5 == 0 || (y - 11) % 6 == 0;
    return gridLine ? RGB(128, 128, 128) : RGB(255, 255, 255);
}

struct Icons {
    std::array<std::vector<BYTE>, std::size(kLooks)> pictures;
    std::array<layer::PictureResource, std::size(kLooks)> resources;

    Icons() {
        for (std::size_t i = 0; i < std::size(kLooks); ++i) {
            pictures[i] = DrawDib24(kSize, kSize, [&](int x, int y) { return PixelOf(kLooks[i], x, y); });
            resources[i] = {kLooks[i].id, nullptr, kSize, kSize, pictures[i].data(), pictures[i].size()};
        }
    }
};

}  // namespace

std::span<const layer::PictureResource> ModuleIcons() {
    static const Icons icons;
    return icons.resources;
}
