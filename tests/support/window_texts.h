// The texts a test reads off windows: a dialog control's text and a window's caption.
#pragma once

#include <string>
#include <vector>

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

// The texts of a list box's items, in order.
inline std::vector<std::string> ListItemTexts(HWND dialog, int id) {
    std::vector<std::string> texts;
    const LRESULT count = SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[512] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

}  // namespace testsupport
