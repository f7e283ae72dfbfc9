// COwnerComboBox: the resource dialog's list of the users who may own a resource, each drawn with
// the person picture; the empty selection field shows no picture. Users may differ only in letter
// case, so an owner is found by his exact name.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class COwnerComboBox : public CComboBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The entry that is exactly the name (case-sensitive), or -1.
    int FindOwner(const char* name) const;
};

#pragma GCC visibility pop
