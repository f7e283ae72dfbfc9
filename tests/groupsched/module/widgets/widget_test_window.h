// A top-level window to hold the widgets under test, keeping the WM_COMMAND messages it gets.
#pragma once

#include <vector>

#include "afx/afxwin.h"

namespace widgettest {

struct Command {
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Command&) const = default;
};

class CParentWnd : public CWnd {
public:
    // A visible pop-up at (x, y) on the screen, without a frame, so its window and client
    // rectangles are one.
    CParentWnd(int x, int y, int width, int height) {
        CreateEx(0, AfxRegisterWndClass(0, HCURSOR(), HBRUSH::FromValue(::GetStockObject(LTGRAY_BRUSH).value())), "parent",
                 WS_POPUP | WS_VISIBLE, x, y, width, height, HWND(), HMENU());
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back({wParam, lParam});
        return TRUE;
    }
    std::vector<Command> commands;
};

}  // namespace widgettest
