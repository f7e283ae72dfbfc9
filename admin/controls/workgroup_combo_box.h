// CWorkgroupComboBox: the view's list of workgroups, each drawn with the two-persons picture.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CWorkgroupComboBox : public CComboBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

#pragma GCC visibility pop
