// For the drawing tests: plain windows to draw on, and reading pixels back from pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "win/gdi.h"
#include "win/windows.h"

class GdiTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc;
        wc.lpszClassName = "GdiTestWindow";
        wc.lpfnWndProc = DefWindowProc;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // A visible pop-up without a frame, so that client and window coordinates agree.
    static HWND MakeWindow(RECT r, HWND parent = NULL, DWORD style = 0) {
        DWORD kind = parent ? WS_CHILD : WS_POPUP;
        return CreateWindow("GdiTestWindow", "", kind | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, parent, parent ? ChildId(1) : HMENU(), NULL, nullptr);
    }

    static COLORREF PixelOf(HWND hwnd, int x, int y) { return layer::WindowPicture(hwnd).At(x, y); }
    static COLORREF ScreenPixel(int x, int y) { return layer::ScreenPicture().At(x, y); }
};

// Colours of a picture written as text, for failure messages.
inline std::string Hex(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c));
    return text;
}
