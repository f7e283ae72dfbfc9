// Pop-up menus in the plain style: a bordered column of items on the menu colour.
#include "paint/paint_menu_popup.h"

#include <algorithm>
#include <string>

#include "menus/menu_table.h"
#include "paint/paint_common.h"

namespace layer::paint {
namespace {

// Lays out and paints a pop-up menu as one column of equally wide rows inside a one-pixel border.
// LayOutPopup measures the items and gives the window size; PaintMenuPopup runs the same layout
// again and walks items and rectangles by a common index. Both split an item's text at its tab, so
// the measured and drawn pieces agree.
constexpr int kCheckWidth = 14;    // the column of check marks, at the left
constexpr int kRightPadding = 12;  // after the longest text
constexpr int kTabGap = 18;        // between an item's text and its accelerator text
constexpr int kSeparatorHeight = 8;

// An item's text before and after its tab.
std::pair<std::string, std::string> Parts(const std::string& text) {
    // Only the first tab splits: "Open\tCtrl+O" gives "Open" and "Ctrl+O", and a text without a
    // tab has an empty second part.
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) return {text, ""};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

int TextWidth(HDC dc, const std::string& text) {
    // The rectangle is only a space to measure in.
    return text.empty() ? 0 : Width(TextBounds(dc, text, RECT{0, 0, 1000, 100}, DT_SINGLELINE));
}

// A tick centred in r: down three columns, then up five, each column two pixels tall.
void CheckMark(HDC dc, const RECT& r, COLORREF colour) {
    const int left = (r.left + r.right) / 2 - 4;
    const int bottom = (r.top + r.bottom) / 2 + 3;
    for (int i = 0; i < 8; ++i) {
        // The two strokes meet at i = 2. With bottom = 12, y runs 10, 11, 12, then 11 down to 7,
        // and each column fills the two rows above y.
        const int y = i < 3 ? bottom - 2 + i : bottom - (i - 2);
        Line(dc, left + i, y - 2, left + i, y, colour);
    }
}

}  // namespace

PopupLayout LayOutPopup(HDC dc, HMENU hmenu) {
    PopupLayout layout;
    const menus::Menu* menu = menus::Find(hmenu);
    if (menu == nullptr) return layout;
    HGDIOBJ oldFont = SelectObject(dc, layer::DialogFont());
    const int rowHeight = GetSystemMetrics(SM_CYMENU);
    int textWidth = 0;
    int accelWidth = 0;
    // The widths must be known for all items before any rectangle is made, as each row gets the
    // full width.
    for (const menus::MenuItem& item : menu->items) {
        auto [text, accel] = Parts(item.text);
        textWidth = std::max(textWidth, TextWidth(dc, text));
        accelWidth = std::max(accelWidth, TextWidth(dc, accel));
    }
    // Texts of 60 and accelerators of 40 give 14 + 60 + 18 + 40 + 12 = 144; with no accelerator in
    // the menu the gap goes too, leaving 86.
    const int width = kCheckWidth + textWidth + (accelWidth ? kTabGap + accelWidth : 0) + kRightPadding;
    // Row 0 belongs to the border.
    int y = 1;
    for (const menus::MenuItem& item : menu->items) {
        const int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : rowHeight;
        layout.items.push_back(RECT{1, y, 1 + width, y + height});
        y += height;
    }
    // The added pixels are the border: rows of 18, 8 and 18 end at y = 45, so the height is 46.
    layout.size = SIZE{width + 2, y + 1};
    SelectObject(dc, oldFont);
    return layout;
}

void PaintMenuPopup(HDC dc, HMENU hmenu, std::optional<std::size_t> highlight) {
    const menus::Menu* menu = menus::Find(hmenu);
    if (menu == nullptr) return;
    const PopupLayout layout = LayOutPopup(dc, hmenu);
    const RECT outer{0, 0, layout.size.cx, layout.size.cy};
    Fill(dc, outer, COLOR_MENU);
    Outline(dc, outer, COLOR_WINDOWFRAME);
    // Selected again because LayOutPopup has put the former font back.
    HGDIOBJ oldFont = SelectObject(dc, layer::DialogFont());
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const menus::MenuItem& item = menu->items[i];
        const RECT& r = layout.items[i];
        if (item.flags & MF_SEPARATOR) {
            const int middle = (r.top + r.bottom) / 2;
            Line(dc, r.left, middle, r.right, middle, GetSysColor(COLOR_WINDOWFRAME));
            // Leaves before the highlight test, so a separator is not shown as lit.
            continue;
        }
        // An empty highlight equals no index, so nothing is lit then.
        const bool lit = highlight == i;
        if (lit) Fill(dc, r, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        const bool enabled = !(item.flags & menus::kUnavailable);
        if (item.flags & MF_CHECKED)
            CheckMark(dc, RECT{r.left, r.top, r.left + kCheckWidth, r.bottom},
                      GetSysColor(!enabled ? COLOR_GRAYTEXT : lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        auto [text, accel] = Parts(item.text);
        // Both parts share this area, one aligned left and one right; the layout's width keeps at
        // least kTabGap between them.
        const RECT textArea{r.left + kCheckWidth, r.top, r.right - kRightPadding, r.bottom};
        Text(dc, text, textArea, DT_SINGLELINE | DT_VCENTER | DT_LEFT, enabled);
        if (!accel.empty()) Text(dc, accel, textArea, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, enabled);
        // The arrow sits in the right padding, so the layout needs no extra width for it.
        if (item.flags & MF_POPUP)
            DrawArrow(dc, RECT{r.right - kRightPadding, r.top, r.right, r.bottom}, Arrow::Right,
                      GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    }
    SelectObject(dc, oldFont);
}

}  // namespace layer::paint
