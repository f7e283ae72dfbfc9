#include "admin/controls/member_list_box.h"

#include "admin/controls/owner_drawn_item.h"
#include "admin/crewdesk_ids.h"

void CMemberListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    CString text;
    const int index = static_cast<int>(draw.itemID);
    if (index >= 0 && index < GetCount()) GetText(index, text);
    DrawOwnerDrawnItem(draw, {text, draw.itemData != 0 ? IDB_RESOURCE : IDB_USER, 2});
}
