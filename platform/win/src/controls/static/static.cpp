// The "static" control: a label, a rectangle or frame, or an icon. It never takes the focus and
// lets the mouse through to what lies below; what it shows is its text, its SS_ kind and, for
// SS_ICON, its icon.
#include <cstdlib>

#include "controls/control_class.h"
#include "controls/control_common.h"
#include "controls/control_states.h"
#include "controls/paint_controls.h"
#include "win/controls.h"
#include "win/layer.h"
#include "win/resources.h"

namespace layer::controls {
namespace {

struct StaticState {
    HICON icon;
    HFONT font;
};

ControlStates<StaticState>& States() {
    static ControlStates<StaticState> states;
    return states;
}

const ResetPart reset{[] { States().Clear(); }};

// An SS_ICON static is created with the icon's resource name as its text: "#140" names id 140.
HICON IconNamed(HINSTANCE instance, const char* text) {
    if (text == nullptr || *text == '\0') return NULL;
    if (text[0] == '#') return LoadIcon(instance, MAKEINTRESOURCE(static_cast<WORD>(std::atoi(text + 1))));
    return LoadIcon(instance, text);
}

bool IsIconStatic(HWND hwnd) {
    return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & SS_TYPEMASK) == SS_ICON;
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            if (IsIconStatic(hwnd)) States().Of(hwnd).icon = IconNamed(cs->hInstance, cs->lpszName);
            return 0;
        }
        case WM_NCDESTROY:
            States().Forget(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_NCHITTEST: return HTTRANSPARENT;
        case STM_SETICON: {
            StaticState& s = States().Of(hwnd);
            HICON old = s.icon;
            s.icon = HICON::FromValue(static_cast<WORD>(wParam));
            InvalidateRect(hwnd, nullptr, TRUE);
            return old.value();
        }
        case STM_GETICON: return States().Of(hwnd).icon.value();
        case WM_SETFONT: return KeepFont(hwnd, States().Of(hwnd).font, wParam, lParam);
        case WM_GETFONT: return States().Of(hwnd).font.value();
        case WM_SETTEXT: return SetShownText(hwnd, wParam, lParam);
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        case WM_PAINT: paint::PaintStatic(hwnd, States().Of(hwnd).icon); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const ControlClass registration{"static", StaticProc, 0};

}  // namespace
}  // namespace layer::controls
