#include "admin/controls/owner_combo_box.h"

#include <cstring>

#include "admin/controls/owner_drawn_item.h"
#include "admin/crewdesk_ids.h"

void COwnerComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    CString text;
    const int index = static_cast<int>(draw.itemID);
    const bool hasEntry = index >= 0 && index < GetCount();
    if (hasEntry) GetLBText(index, text);
    DrawOwnerDrawnItem(draw, {text, hasEntry ? IDB_USER : WORD{0}, 2});
}

// The list's own find ignores case and wraps round: each entry it finds is compared exactly, and
// the search goes on after it until it comes back to the first one found.
int COwnerComboBox::FindOwner(const char* name) const {
    const int first = FindStringExact(-1, name);
    for (int index = first; index >= 0;) {
        CString text;
        GetLBText(index, text);
        if (std::strcmp(text, name) == 0) return index;
        index = FindStringExact(index, name);
        if (index == first) break;
    }
    return -1;
}
