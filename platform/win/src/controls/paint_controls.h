// The WM_PAINT of the layer's own controls (internal). Each begins and ends the paint itself and
// draws with the control's font and the colours its parent gives through WM_CTLCOLOR.
#pragma once

#include "win/types.h"

namespace layer::paint {

struct ButtonLook {
    DWORD kind = 0;  // BS_ kind
    UINT check = 0;  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool pushed = false;
    bool focused = false;
};
void PaintButton(HWND hwnd, const ButtonLook& look);
// An owner-drawn button whose pushed state or focus changed, drawn at once (ODA_SELECT or
// ODA_FOCUS) rather than repainted whole.
void RedrawOwnerButton(HWND hwnd, const ButtonLook& look, UINT action);

void PaintStatic(HWND hwnd, HICON icon);
void PaintEdit(HWND hwnd);
void PaintScrollBarControl(HWND hwnd);
void PaintListBox(HWND hwnd);
void ForgetListBoxPainting(HWND hwnd);
void PaintComboBox(HWND hwnd);

}  // namespace layer::paint
