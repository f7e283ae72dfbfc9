// CMemberListBox: a list of members (Assigned and Unassigned Members), each drawn with the person
// picture for a user or the equipment picture for a resource (the item data: the member type).
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CMemberListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

#pragma GCC visibility pop
