#include "admin/controls/workgroup_combo_box.h"

#include "admin/controls/owner_drawn_item.h"
#include "admin/crewdesk_ids.h"

void CWorkgroupComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    CString text;
    const int index = static_cast<int>(draw.itemID);
    if (index >= 0 && index < GetCount()) GetLBText(index, text);
    DrawOwnerDrawnItem(draw, {text, GetCount() > 0 ? IDB_WORKGROUP : WORD{0}, 2});
}
