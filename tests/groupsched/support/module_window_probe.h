// Looking at the module window from outside, as the host sees it: its children by id and their
// places, its buttons as the screen shows them, and commands sent as the host's menu sends them.
#pragma once

#include <optional>
#include <vector>

#include "host/module_contract.h"
#include "win/gdi_screen.h"
#include "win/input.h"
#include "win/windows.h"

namespace testsupport {

// The window's children.
inline constexpr UINT kButtonBarId = 0xE800;
inline constexpr UINT kScheduleViewId = 1003;
inline constexpr UINT kInboxId = 1004;
inline constexpr UINT kOutboxId = 0xE902;
inline constexpr UINT kBoxSplitterId = 1006;
inline constexpr int kBarHeight = 27;
inline constexpr int kSplitterHeight = 5;

// The child's rectangle in the window's client coordinates; nothing when there is no such child.
inline std::optional<RECT> ChildRect(HWND window, UINT id) {
    HWND child = GetDlgItem(window, static_cast<int>(id));
    if (!child) return std::nullopt;
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND(), window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

inline SIZE ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

// The command as the host's menu gives it.
inline LRESULT Command(HWND window, UINT id) { return SendMessage(window, MM_MENUCOMMAND, id, 0); }

// The entry at that index of the bar (separators count): 24 x 22 pixels from a left border of 6
// and a top border of 3, separators 8 wide. The bar's ten entries have separators at 2, 5 and 8.
inline RECT ButtonRect(int index) {
    auto widthOf = [](int i) { return (i == 2 || i == 5 || i == 8) ? 8 : 24; };
    int left = 6;
    for (int i = 0; i < index; ++i) left += widthOf(i);
    return {left, 3, left + widthOf(index), 25};
}

// The point in the middle of the bar's entry, on the screen.
inline POINT ButtonOnScreen(HWND window, int index) {
    const RECT rect = ButtonRect(index);
    return layer::input::ClientPointOnScreen(GetDlgItem(window, kButtonBarId),
                                             {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// The button as it is drawn, pixel by pixel.
inline std::vector<COLORREF> ButtonLook(HWND window, int index) {
    UpdateWindow(window);
    HWND bar = GetDlgItem(window, kButtonBarId);
    const layer::Picture picture = layer::WindowPicture(bar);
    const RECT rect = ButtonRect(index);
    std::vector<COLORREF> look;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) look.push_back(picture.At(x, y));
    return look;
}

}  // namespace testsupport
