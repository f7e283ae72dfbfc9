// The three-dimensional look that a controls library (CTL3DV2) gives the controls of dialogs: a
// control with the look paints its border sunken, shadow at the top and left and highlight at
// the bottom and right, where the plain look has a black line. The library marks the controls;
// the layer paints them.
#pragma once

#include "win/types.h"

namespace layer {

void SetThreeDLook(HWND control, bool on);
bool HasThreeDLook(HWND control);

// Told of every dialog the layer makes from a template, once its controls exist and before
// WM_INITDIALOG. Null removes the hook; the one it replaces is given back.
using DialogCreatedHook = void (*)(HWND dialog);
DialogCreatedHook SetDialogCreatedHook(DialogCreatedHook hook);
// Calls the hook, when there is one (for the dialog manager).
void NotifyDialogCreated(HWND dialog);

}  // namespace layer
