// The button bar's picture strip (IDB_BUTTON_BAR): seven 16 x 15 images, one for each button left
// to right, drawn here as character pictures and turned into a 24-bit device-independent bitmap.
#include <array>
#include <vector>

#include "win/dib_pictures.h"
#include "groupsched/data/teamcal_ids.h"
#include "win/resources.h"
#include "win/windows.h"

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

using Image = std::array<const char*, kImageHeight>;

// '.' the button face; the other characters name the colours below.
const Image kImages[] = {
    // Connect: a member and an arrow towards him.
    {"................", "..........bbb...", ".........bbbbb..", ".........bbbbb..", ".........bbbbb..",
     "..........bbb...", "....g...........", "....gg...bbbbb..", "gggggggbbbbbbbb.", "....gg.bbbbbbbbb",
     "....g..bbbbbbbbb", ".......bbbbbbbbb", ".......bbbbbbbbb", "................", "................"},
    // Disconnect: the member crossed out.
    {"................", "......bbb.......", ".....bbbbb......", ".....bbbbb......", ".....bbbbb......",
     "......bbb.......", "..........r...r.", ".....bbbbbr.r...", "...bbbbbbbbr....", "...bbbbbbbr.r...",
     "...bbbbbbr...r..", "...bbbbbbbb.....", "...bbbbbbbb.....", "................", "................"},
    // Inbox: a tray with an arrow going in.
    {"......ggg.......", "......ggg.......", "......ggg.......", "......ggg.......", "....ggggggg.....",
     ".....ggggg......", "......ggg.......", ".k.....g.....k..", ".k...........k..", ".kkkk.....kkkk..",
     ".kyyk.....kyyk..", ".kyykkkkkkkyyk..", ".kyyyyyyyyyyyk..", ".kkkkkkkkkkkkk..", "................"},
    // Outbox: a tray with an arrow coming out.
    {".......r........", "......rrr.......", ".....rrrrr......", "....rrrrrrr.....", "......rrr.......",
     "......rrr.......", "......rrr.......", ".k....rrr....k..", ".k...........k..", ".kkkk.....kkkk..",
     ".kyyk.....kyyk..", ".kyykkkkkkkyyk..", ".kyyyyyyyyyyyk..", ".kkkkkkkkkkkkk..", "................"},
    // Create Appointment: a day's page with a plus.
    {"................", ".kkkkkkkkkkk....", ".krrrrrrrrrk....", ".kwwwwwwwwwk....", ".kwkkkwwkkwk....",
     ".kwwwwwwwwwk....", ".kwkkkkwwwwk....", ".kwwwwwwwwwk..g.", ".kwkkwwwwwwk..g.", ".kwwwwwwwwwk.ggg",
     ".kwkkkkkwwwk..g.", ".kwwwwwwwwwk..g.", ".kkkkkkkkkkk....", "................", "................"},
    // Delete Appointment: the page crossed out.
    {"................", ".kkkkkkkkkkk....", ".krrrrrrrrrk....", ".kwwwwwwwwwk....", ".kwkkkwwkkwk....",
     ".kwwwwwwwwwk....", ".kwkkkkwwwwk....", ".kwwwwwwwwwkr..r", ".kwkkwwwwwwk.rr.", ".kwwwwwwwwwk.rr.",
     ".kwkkkkkwwwkr..r", ".kwwwwwwwwwk....", ".kkkkkkkkkkk....", "................", "................"},
    // Help: a question mark.
    {"................", ".....bbbbbb.....", "....bbb..bbb....", "....bb....bb....", "..........bb....",
     ".........bbb....", "........bbb.....", ".......bbb......", ".......bb.......", ".......bb.......",
     "................", ".......bb.......", ".......bb.......", "................", "................"},
};

COLORREF ColourOf(char c) {
    switch (c) {
        case 'k': return RGB(0, 0, 0);
        case 'w': return RGB(255, 255, 255);
        case 'b': return RGB(0, 0, 128);
        case 'r': return RGB(128, 0, 0);
        case 'g': return RGB(0, 128, 0);
        case 'y': return RGB(255, 255, 0);
        default: return RGB(192, 192, 192);
    }
}

const std::vector<BYTE> kStrip =
    DrawDib24(kImageWidth * static_cast<int>(std::size(kImages)), kImageHeight,
              [](int x, int y) { return ColourOf(kImages[x / kImageWidth][y][x % kImageWidth]); });
const layer::PictureResource kBitmaps[] = {
    {IDB_BUTTON_BAR, nullptr, kImageWidth * static_cast<int>(std::size(kImages)), kImageHeight, kStrip.data(),
     kStrip.size()},
};
const layer::ResourceTable kResources{.bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

}  // namespace
