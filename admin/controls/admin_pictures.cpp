#include "admin/controls/admin_pictures.h"

#include <array>
#include <cstdlib>

#include "admin/controls/about_picture.h"
#include "admin/crewdesk_ids.h"
#include "win/dib_pictures.h"

namespace {

constexpr int kArrowWidth = 28;
constexpr int kArrowHeight = 23;
constexpr int kSmallSize = 12;
constexpr int kIconSize = 32;

using SmallPicture = std::array<const char*, kSmallSize>;

// 'B' the blue background; 'k' black, 'w' white, 's' skin, 'r' red, 'g' grey, 'd' dark grey,
// 'y' yellow.
constexpr SmallPicture kPerson{"BBBBBBBBBBBB", "BBBBkkkkBBBB", "BBBksssskBBB", "BBBksssskBBB", "BBBksssskBBB",
                               "BBBBkkkkBBBB", "BBBBBBBBBBBB", "BBBrrrrrrBBB", "BBrrrrrrrrBB", "BBrrrrrrrrBB",
                               "BBrrrrrrrrBB", "BBBBBBBBBBBB"};
constexpr SmallPicture kEquipment{"BBBBBBBBBBBB", "kkkkkkkkkkkk", "kwwwwwwwwwwk", "kwddddddddwk", "kwddddddddwk",
                                  "kwddddddddwk", "kwwwwwwwwwwk", "kkkkkkkkkkkk", "BBBBBkkBBBBB", "BBBBggggBBBB",
                                  "BBggggggggBB", "BBBBBBBBBBBB"};
constexpr SmallPicture kTwoPersons{"BBBBBBBBBBBB", "BBkkBBBBkkBB", "BksskBBksskB", "BksskBBksskB", "BBkkBBBBkkBB",
                                   "BBBBBBBBBBBB", "BrrrrBByyyyB", "rrrrrryyyyyy", "rrrrrryyyyyy", "rrrrrryyyyyy",
                                   "rrrrrryyyyyy", "BBBBBBBBBBBB"};

constexpr PictureColour kSmallColours[] = {{'k', RGB(0, 0, 0)},       {'w', RGB(255, 255, 255)},
                                           {'s', RGB(255, 204, 153)}, {'r', RGB(192, 0, 0)},
                                           {'g', RGB(128, 128, 128)}, {'d', RGB(0, 128, 128)},
                                           {'y', RGB(192, 192, 0)}};

std::vector<BYTE> DrawSmall(const SmallPicture& picture) {
    return DrawCharacterPicture(picture, kSmallSize, kSmallColours, kListPictureBackground);
}

enum class ArrowState { Normal, Focus, Pressed, Disabled };

// A raised button face (sunken when pressed) with a bar and a triangle pointing left or right;
// the focused face has a dotted frame inside its edge, the disabled one a grey symbol.
COLORREF ArrowColour(bool right, ArrowState state, int x, int y) {
    const COLORREF face = RGB(192, 192, 192), light = RGB(255, 255, 255), shadow = RGB(128, 128, 128);
    const bool pressed = state == ArrowState::Pressed;
    if (x == kArrowWidth - 1 || y == kArrowHeight - 1) return pressed ? light : RGB(0, 0, 0);
    if (x == 0 || y == 0) return pressed ? shadow : light;
    if (x == kArrowWidth - 2 || y == kArrowHeight - 2) return pressed ? face : shadow;
    if (state == ArrowState::Focus && (x == 3 || x == kArrowWidth - 4 || y == 3 || y == kArrowHeight - 4) &&
        x >= 3 && x <= kArrowWidth - 4 && y >= 3 && y <= kArrowHeight - 4 && (x + y) % 2 == 0)
        return RGB(0, 0, 0);
    const int shift = pressed ? 1 : 0;
    // The symbol drawn pointing right on columns 8..19, rows 6..16; mirrored for the left arrow.
    const int sx = (right ? x : kArrowWidth - 1 - x) - shift, sy = y - shift, middle = 11;
    const bool bar = sx >= 8 && sx <= 9 && sy >= 6 && sy <= 16;
    const bool triangle = sx >= 12 && sx <= 17 && std::abs(sy - middle) <= 17 - sx;
    if (!bar && !triangle) return face;
    return state == ArrowState::Disabled ? shadow : RGB(0, 0, 0);
}

std::vector<BYTE> DrawArrow(bool right, ArrowState state) {
    return DrawDib24(kArrowWidth, kArrowHeight,
                     [right, state](int x, int y) { return ArrowColour(right, state, x, y); });
}

// The icon: two persons on a white card with a blue frame.
COLORREF IconColour(int x, int y) {
    if (x < 2 || y < 2 || x >= kIconSize - 2 || y >= kIconSize - 2) return RGB(0, 0, 128);
    const int cell = 12, left = 4, top = 6;
    const int px = (x - left) * kSmallSize / (2 * cell), py = (y - top) * kSmallSize / (2 * cell);
    if (px < 0 || py < 0 || px >= kSmallSize || py >= kSmallSize) return RGB(255, 255, 255);
    const char c = kTwoPersons[static_cast<std::size_t>(py)][px];
    return PictureColourOf(kSmallColours, c, RGB(255, 255, 255));
}

struct Pictures {
    std::vector<BYTE> unassign[4] = {DrawArrow(true, ArrowState::Normal), DrawArrow(true, ArrowState::Focus),
                                     DrawArrow(true, ArrowState::Pressed), DrawArrow(true, ArrowState::Disabled)};
    std::vector<BYTE> assign[4] = {DrawArrow(false, ArrowState::Normal), DrawArrow(false, ArrowState::Focus),
                                   DrawArrow(false, ArrowState::Pressed), DrawArrow(false, ArrowState::Disabled)};
    std::vector<BYTE> person = DrawSmall(kPerson);
    std::vector<BYTE> equipment = DrawSmall(kEquipment);
    std::vector<BYTE> twoPersons = DrawSmall(kTwoPersons);
    std::vector<BYTE> icon = DrawDib24(kIconSize, kIconSize, IconColour);
    std::vector<BYTE> about = DrawAboutPicture();
};

const Pictures& ThePictures() {
    static const Pictures pictures;
    return pictures;
}

layer::PictureResource Resource(WORD id, int width, int height, const std::vector<BYTE>& bits) {
    return {id, nullptr, width, height, bits.data(), bits.size()};
}

}  // namespace

std::vector<layer::PictureResource> AdminBitmapResources() {
    const Pictures& p = ThePictures();
    const WORD unassign[4] = {IDB_UNASSIGN_NORMAL, IDB_UNASSIGN_FOCUS, IDB_UNASSIGN_PRESSED, IDB_UNASSIGN_DISABLED};
    const WORD assign[4] = {IDB_ASSIGN_NORMAL, IDB_ASSIGN_FOCUS, IDB_ASSIGN_PRESSED, IDB_ASSIGN_DISABLED};
    std::vector<layer::PictureResource> bitmaps;
    for (int i = 0; i < 4; ++i) {
        bitmaps.push_back(Resource(unassign[i], kArrowWidth, kArrowHeight, p.unassign[i]));
        bitmaps.push_back(Resource(assign[i], kArrowWidth, kArrowHeight, p.assign[i]));
    }
    bitmaps.push_back(Resource(IDB_USER, kSmallSize, kSmallSize, p.person));
    bitmaps.push_back(Resource(IDB_RESOURCE, kSmallSize, kSmallSize, p.equipment));
    bitmaps.push_back(Resource(IDB_WORKGROUP, kSmallSize, kSmallSize, p.twoPersons));
    bitmaps.push_back(Resource(IDB_ABOUT_PICTURE, kAboutPictureWidth, kAboutPictureHeight, p.about));
    return bitmaps;
}

std::vector<layer::PictureResource> AdminIconResources() {
    return {Resource(static_cast<WORD>(IDR_ADMIN_FRAME), kIconSize, kIconSize, ThePictures().icon)};
}
