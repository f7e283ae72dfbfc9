#include "admin/controls/owner_combo_box.h"

#include "admin/app/admin_ids.h"
#include "admin/controls/owner_drawn_item.h"

void COwnerComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    CString text;
    const int index = static_cast<int>(draw.itemID);
    const bool hasEntry = index >= 0 && index < GetCount();
    if (hasEntry) GetLBText(index, text);
    DrawOwnerDrawnItem(draw, {text, hasEntry ? IDB_USER : WORD{0}, 2});
}
