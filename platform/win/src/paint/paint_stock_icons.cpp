// Stock icons: a red stop sign with a white ring (hand), a white sign with a black question mark, a
// yellow sign with a black exclamation mark, a white sign with a blue "i" (asterisk); any other
// stock icon is a plain white sign. Each has a black edge.
#include "paint/paint_stock_icons.h"

namespace layer::paint {
namespace {

constexpr WORD kHand = 32513;
constexpr WORD kQuestion = 32514;
constexpr WORD kExclamation = 32515;
constexpr WORD kAsterisk = 32516;

bool In(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// The white ring just inside the edge of a stop sign.
bool StopRing(int x, int y) {
    int dx = 2 * x - 31, dy = 2 * y - 31, d = dx * dx + dy * dy;
    return d >= 20 * 20 && d < 23 * 23;
}

bool QuestionMark(int x, int y) {
    return In(x, y, 11, 6, 21, 9) || In(x, y, 18, 6, 21, 15) || In(x, y, 14, 13, 21, 16) || In(x, y, 14, 13, 17, 20) ||
           In(x, y, 14, 22, 17, 25);
}

bool ExclamationMark(int x, int y) { return In(x, y, 14, 6, 18, 19) || In(x, y, 14, 22, 18, 26); }

bool InformationMark(int x, int y) {
    return In(x, y, 14, 6, 18, 10) || In(x, y, 14, 12, 18, 25) || In(x, y, 12, 12, 14, 14) || In(x, y, 12, 23, 20, 25);
}

struct Sign {
    COLORREF fill;
    COLORREF ink;
    bool (*mark)(int, int);
};

Sign SignOf(WORD id) {
    switch (id) {
        case kHand: return {RGB(255, 0, 0), RGB(255, 255, 255), StopRing};
        case kQuestion: return {RGB(255, 255, 255), RGB(0, 0, 0), QuestionMark};
        case kExclamation: return {RGB(255, 255, 0), RGB(0, 0, 0), ExclamationMark};
        case kAsterisk: return {RGB(255, 255, 255), RGB(0, 0, 255), InformationMark};
        default: return {RGB(255, 255, 255), RGB(0, 0, 0), nullptr};
    }
}

}  // namespace

std::optional<COLORREF> StockIconPixel(WORD id, int x, int y) {
    int dx = 2 * x - 31, dy = 2 * y - 31, d = dx * dx + dy * dy;
    if (d > 30 * 30) return std::nullopt;
    if (d >= 27 * 27) return RGB(0, 0, 0);
    Sign sign = SignOf(id);
    return sign.mark && sign.mark(x, y) ? sign.ink : sign.fill;
}

}  // namespace layer::paint
