// The splitter cursors drawn in code: a shape is decided pixel by pixel for the left-right
// cursor; the up-down one is the same shape turned a quarter.
#include "groupsched/module/widgets/splitter_cursor_pictures.h"

#include <cstdlib>

namespace {

constexpr int kSize = 32;
constexpr int kRowBytes = kSize / 8;

// The black shape: a shaft across the middle with an arrow head at each end, crossed by two
// upright bars.
bool InShape(int x, int y) {
    const int fromMiddle = y < 16 ? 15 - y : y - 16;  // 0 on the two middle rows
    const bool shaft = fromMiddle == 0 && x >= 3 && x <= 28;
    const bool leftHead = x >= 3 && x <= 8 && fromMiddle <= x - 3;
    const bool rightHead = x >= 23 && x <= 28 && fromMiddle <= 28 - x;
    const bool bars = (x == 13 || x == 14 || x == 17 || x == 18) && fromMiddle <= 8;
    return shaft || leftHead || rightHead || bars;
}

bool InRim(int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (InShape(x + dx, y + dy)) return true;
    return false;
}

void PutLittleEndian(std::vector<BYTE>& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// A one-bit picture with a black and a white entry, twice the height (image rows, then mask
// rows), bottom row first. turned: x and y swap.
std::vector<BYTE> Picture(bool turned) {
    std::vector<BYTE> out;
    PutLittleEndian(out, 40, 4);         // header size
    PutLittleEndian(out, kSize, 4);      // width
    PutLittleEndian(out, 2 * kSize, 4);  // height: image and mask
    PutLittleEndian(out, 1, 2);          // planes
    PutLittleEndian(out, 1, 2);          // bits a pixel
    for (int i = 0; i < 6; ++i) PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0x000000, 4);   // colour 0: black
    PutLittleEndian(out, 0xFFFFFF, 4);   // colour 1: white
    auto rows = [&](auto bitOf) {
        for (int row = kSize - 1; row >= 0; --row) {
            for (int byte = 0; byte < kRowBytes; ++byte) {
                BYTE bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int column = byte * 8 + bit;
                    const int x = turned ? row : column;
                    const int y = turned ? column : row;
                    if (bitOf(x, y)) bits = static_cast<BYTE>(bits | (0x80 >> bit));
                }
                out.push_back(bits);
            }
        }
    };
    rows([](int x, int y) { return InRim(x, y) && !InShape(x, y); });  // image: white rim, black shape
    rows([](int x, int y) { return !InRim(x, y); });                   // mask: set where the screen shows
    return out;
}

}  // namespace

std::vector<BYTE> LeftRightCursorPicture() { return Picture(false); }
std::vector<BYTE> UpDownCursorPicture() { return Picture(true); }
