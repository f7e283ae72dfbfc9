// The unread icon (IDB_INBOX_UNREAD): a 14 x 11 envelope drawn as a character picture and turned
// into a 24-bit device-independent bitmap.
#include <array>
#include <vector>

#include "win/dib_pictures.h"
#include "groupsched/module/module_window/inbox_unread_bitmap.h"
#include "win/resources.h"
#include "win/windows.h"

namespace {

constexpr int kWidth = 14;
constexpr int kHeight = 11;

// 'k' black, 'w' white, 'y' yellow.
constexpr std::array<const char*, kHeight> kEnvelope{
    "kkkkkkkkkkkkkk", "kkwwwwwwwwwwkk", "kwkwwwwwwwwkwk", "kwwkwwwwwwkwwk", "kwwwkwwwwkwwwk", "kwwwwkyykwwwwk",
    "kwwwkwkkwkwwwk", "kwwkwwwwwwkwwk", "kwkwwwwwwwwkwk", "kkwwwwwwwwwwkk", "kkkkkkkkkkkkkk",
};

constexpr PictureColour kColours[] = {{'k', RGB(0, 0, 0)}, {'w', RGB(255, 255, 255)}, {'y', RGB(255, 255, 0)}};

const std::vector<BYTE> kPicture = DrawCharacterPicture(kEnvelope, kWidth, kColours, kInboxUnreadTransparent);
const layer::PictureResource kBitmaps[] = {
    {IDB_INBOX_UNREAD, nullptr, kWidth, kHeight, kPicture.data(), kPicture.size()},
};
const layer::ResourceTable kResources{.bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

}  // namespace
