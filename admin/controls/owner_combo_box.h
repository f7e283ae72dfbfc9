// COwnerComboBox: the resource dialog's list of the users who may own a resource, each drawn with
// the person picture; the empty selection field shows no picture.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class COwnerComboBox : public CComboBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

#pragma GCC visibility pop
