// Two small helpers the dialogs and views share: enabling one control, and fonts by point size.
#pragma once

#include "afx/gdi.h"
#include "win/types.h"

// Enables or disables one control of the dialog; 1, or 0 when the dialog has no such control.
int EnableDialogItem(HWND dialog, int controlId, BOOL enable);

// Makes a font of the point size for the device context (its vertical resolution and mapping) and
// attaches it to the font object.
void CreatePointSizeFont(BOOL italic, BOOL underline, BOOL bold, int pointSize, LPCSTR faceName, CDC* dc,
                         CFont* font);
