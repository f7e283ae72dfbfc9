// Message handling that several control classes share (internal).
#pragma once

#include "win/message_queue.h"
#include "win/window.h"

namespace layer::controls {

// WM_SETFONT: keeps the font, repainting when lParam asks for it.
inline LRESULT KeepFont(HWND hwnd, HFONT& kept, WPARAM wParam, LPARAM lParam) {
    kept = HFONT::FromValue(static_cast<WORD>(wParam));
    if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

// WM_SETTEXT of a control that shows its window text.
inline LRESULT SetShownText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
    InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

}  // namespace layer::controls
