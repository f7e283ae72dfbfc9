#include "groupsched/core/dialog_helpers.h"

#include <cstdlib>
#include <cstring>

#include "win/window.h"

int EnableDialogItem(HWND dialog, int controlId, BOOL enable) {
    HWND control = GetDlgItem(dialog, controlId);
    if (!control) return 0;
    EnableWindow(control, enable);
    return 1;
}

namespace {

// The character set a face asks for: the OEM set for the vector faces, the symbol set for Symbol.
BYTE CharacterSetOf(LPCSTR face) {
    if (face == nullptr) return 0;
    for (const char* oem : {"ROMAN", "Script", "MODERN"})
        if (std::strcmp(face, oem) == 0) return 255;
    return std::strcmp(face, "SYMBOL") == 0 ? 2 : 0;
}

}  // namespace

void CreatePointSizeFont(BOOL italic, BOOL underline, BOOL bold, int pointSize, LPCSTR faceName, CDC* dc,
                         CFont* font) {
    CSize window = dc->GetWindowExt();
    CSize viewport = dc->GetViewportExt();
    double pixels = pointSize / 72.0 * dc->GetDeviceCaps(LOGPIXELSY);
    if (viewport.cx != 0) pixels = pixels * std::abs(window.cx) / std::abs(viewport.cx);
    int height = -static_cast<int>(pixels);
    font->CreateFont(height, 0, 0, 0, bold ? 700 : 400, italic ? 1 : 0, underline ? 1 : 0, 0, CharacterSetOf(faceName),
                     0, 0, 1, 0, faceName);
}
