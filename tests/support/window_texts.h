// The texts a test reads off windows: a dialog control's text and a window's caption.
#pragma once

#include <string>

#include "win/windows.h"

namespace testsupport {

inline std::string ItemText(HWND dialog, int id) {
    char text[512] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

inline std::string Caption(HWND window) {
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

}  // namespace testsupport
