// Menu bars in the plain style: items as text in a row on the menu colour.
#include "paint/paint_menu_bar.h"

#include <vector>

#include "menus/menu_table.h"
#include "paint/paint_common.h"

namespace layer::paint {
namespace {

// Paints a menu bar and reports where its items lie. Both entry points look up the menu, select
// the dialog font and call LayOut, so the reported rectangles match the painted ones as long as
// font and bar are the same. LayOut measures text with the font selected in dc, so the font must
// be selected first.
constexpr int kItemPadding = 7;  // each side of an item's text

// Points into the menu's own item list, so it is good only while that list is unchanged.
struct PlacedItem {
    const menus::MenuItem* item;
    RECT rect;
};

// Items laid out from the left; the MF_HELP item and the ones after it move to the right end.
std::vector<PlacedItem> LayOut(HDC dc, const menus::Menu& menu, const RECT& bar) {
    std::vector<PlacedItem> placed;
    int x = bar.left;
    // The item count stands for no help item; otherwise the first one found counts.
    std::size_t help = menu.items.size();
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const menus::MenuItem& item = menu.items[i];
        if (item.flags & MF_HELP) help = std::min(help, i);
        // A separator is only a narrow gap here; a text 30 pixels wide takes 44.
        int width = item.flags & MF_SEPARATOR
                        ? kItemPadding
                        : Width(TextBounds(dc, item.text, bar, DT_SINGLELINE)) + 2 * kItemPadding;
        // The bottom row is left out so that a highlight does not cover the line under the bar.
        placed.push_back({&item, RECT{x, bar.top, x + width, bar.bottom - 1}});
        x += width;
    }
    if (help < placed.size()) {
        // With the bar ending at 400 and the last item at 250, the help group moves by 150. When
        // there is no room to spare, it stays in the row.
        int shift = bar.right - placed.back().rect.right;
        if (shift > 0)
            for (std::size_t i = help; i < placed.size(); ++i) {
                placed[i].rect.left += shift;
                placed[i].rect.right += shift;
            }
    }
    return placed;
}

}  // namespace

void PaintMenuBar(HDC dc, HMENU hmenu, const RECT& bar) {
    Fill(dc, bar, COLOR_MENU);
    Line(dc, bar.left, bar.bottom - 1, bar.right, bar.bottom - 1, GetSysColor(COLOR_WINDOWFRAME));
    const menus::Menu* menu = menus::Find(hmenu);
    if (menu == nullptr) return;
    HGDIOBJ oldFont = SelectObject(dc, layer::DialogFont());
    for (const PlacedItem& p : LayOut(dc, *menu, bar)) {
        if (p.item->flags & MF_SEPARATOR) continue;
        bool hilite = (p.item->flags & MF_HILITE) != 0;
        if (hilite) Fill(dc, p.rect, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(hilite ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        // For a greyed item, Text replaces the colour just set, highlighted or not.
        Text(dc, p.item->text, p.rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER, !(p.item->flags & MF_GRAYED));
    }
    SelectObject(dc, oldFont);
}

std::vector<RECT> MenuBarItemRects(HDC dc, HMENU hmenu, const RECT& bar) {
    std::vector<RECT> rects;
    const menus::Menu* menu = menus::Find(hmenu);
    if (menu == nullptr) return rects;
    HGDIOBJ oldFont = SelectObject(dc, layer::DialogFont());
    // Separators are included, so the indexes match those of the menu's items.
    for (const PlacedItem& p : LayOut(dc, *menu, bar)) rects.push_back(p.rect);
    SelectObject(dc, oldFont);
    return rects;
}

}  // namespace layer::paint
