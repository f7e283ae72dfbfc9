// Drawing an open pop-up menu (internal).
#pragma once

#include <optional>
#include <vector>

#include "win/types.h"

namespace layer::paint {

// The items of a pop-up in a column: each item's rectangle inside the menu's window, and the
// window's size (its one-pixel border included).
struct PopupLayout {
    std::vector<RECT> items;
    SIZE size{};
};
PopupLayout LayOutPopup(HDC dc, HMENU menu);

// The pop-up inside its window: a check mark before checked items, the text after a tab at the
// right, separators as lines, unavailable items grey, the highlighted item inverted.
void PaintMenuPopup(HDC dc, HMENU menu, std::optional<std::size_t> highlight);

}  // namespace layer::paint
