// The module buttons: a window class of the host that draws an icon and reports clicks.
#include "module_buttons.h"

#include "host/module_contract.h"
#include "host_window_class.h"
#include "win/windows.h"

namespace corvan {
namespace {

constexpr char kButtonClass[] = "CorvanModuleButton";
constexpr char kIconProperty[] = "CorvanIcon";

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(button, &ps);
            HICON icon = HICON::FromValue(static_cast<WORD>(GetProp(button, kIconProperty)));
            if (icon) DrawIcon(dc, 2, 2, icon);
            EndPaint(button, &ps);
            return 0;
        }
        case WM_LBUTTONUP:
            PostMessage(GetParent(button), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(button)), 0);
            return 0;
        default: return DefWindowProc(button, message, wParam, lParam);
    }
}

}  // namespace

HWND CreateModuleButton(HWND frame, int k, int place, HICON icon) {
    RegisterHostWindowClass(kButtonClass, ButtonProc);
    HWND button = CreateWindow(kButtonClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 2 + place * (kModuleButtonSize + 2), 2,
                               kModuleButtonSize, kModuleButtonSize, frame,
                               ChildId(static_cast<WORD>(kOpenModuleCommandBase + k)), GetModuleHandle(nullptr), nullptr);
    if (button) SetModuleButtonIcon(button, icon);
    return button;
}

void SetModuleButtonIcon(HWND button, HICON icon) {
    SetProp(button, kIconProperty, icon.value());
    InvalidateRect(button, nullptr, TRUE);
}

}  // namespace corvan
