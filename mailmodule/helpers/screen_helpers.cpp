#include "mailmodule/helpers/screen_helpers.h"

#include <cmath>
#include <cstdlib>

#include "win/files.h"

namespace crvmail {

SHORT FileExists(LPCSTR path) {
    OFSTRUCT info;
    return OpenFile(path, &info, OF_EXIST | OF_SHARE_DENY_NONE) != HFILE_ERROR ? 1 : 0;
}

void CenterWindowOnScreen(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    MoveWindow(window, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2, GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2,
               width, height, TRUE);
}

UINT DialogUnitsToPixelsX(UINT units) {
    return static_cast<WORD>(units * LOWORD(GetDialogBaseUnits()) / 4);
}

UINT DialogUnitsToPixelsY(UINT units) {
    return static_cast<WORD>(units * HIWORD(GetDialogBaseUnits()) / 8);
}

CFont* CreateScreenFont(LPCSTR face, SHORT points, BOOL bold, BOOL italic, BOOL underline) {
    HDC dc = GetDC(HWND());
    const double windowY = std::abs(static_cast<SHORT>(HIWORD(GetWindowExt(dc))));
    const double viewportY = std::abs(static_cast<SHORT>(HIWORD(GetViewportExt(dc))));
    const double scale = viewportY != 0 ? windowY / viewportY : 1.0;
    const int height = -static_cast<int>(std::trunc(points / 72.0 * GetDeviceCaps(dc, LOGPIXELSY) * scale + 0.50001));
    ReleaseDC(HWND(), dc);
    auto* font = new CFont;
    font->CreateFont(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, static_cast<BYTE>(italic ? 1 : 0),
                     static_cast<BYTE>(underline ? 1 : 0), 0, 0, 0, 0, 0, 0, face);
    return font;
}

}  // namespace crvmail
