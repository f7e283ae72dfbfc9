// Dialog windows: creation from templates, the standard dialog class and its default procedure.
#include <algorithm>
#include <map>

#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "win/gdi.h"
#include "win/strings.h"
#include "win/three_d_look.h"
#include "fonts/font_metrics.h"
#include "windows/layer_classes.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "windows/window_manager.h"

namespace layer::dialogs {
namespace {

std::map<HWND, DialogState>& States() {
    static std::map<HWND, DialogState> states;
    return states;
}

const ResetPart reset{[] { States().clear(); }};

LRESULT CALLBACK DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, message, wParam, lParam);
}

struct DialogClassRegistration {
    DialogClassRegistration() {
        WNDCLASS wc;
        wc.style = CS_DBLCLKS | CS_SAVEBITS;
        wc.lpfnWndProc = DialogClassProc;
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.lpszClassName = WC_DIALOG;
        wm::RegisterLayerClass(wc);
    }
} const registration;

RECT ToPixels(const DialogState& s, int x, int y, int cx, int cy) {
    int left = MulDiv(x, s.baseX, 4);
    int top = MulDiv(y, s.baseY, 8);
    return RECT{left, top, left + MulDiv(cx, s.baseX, 4), top + MulDiv(cy, s.baseY, 8)};
}

// Messages whose answer is the dialog procedure's own return value rather than DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
    return message == WM_CTLCOLOR || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM || message == WM_INITDIALOG;
}

HWND FirstTabStop(HWND dialog) {
    wm::Window* w = wm::Find(dialog);
    if (w == nullptr) return NULL;
    for (HWND child : w->children) {
        wm::Window* c = wm::Find(child);
        if (c != nullptr && (c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED))
            return child;
    }
    return NULL;
}

void SetDefaultButton(HWND dialog, DialogState& s, WORD id) {
    auto restyle = [&](WORD buttonId, bool makeDefault) {
        HWND button = GetDlgItem(dialog, buttonId);
        if (!button) return;
        LRESULT code = SendMessage(button, WM_GETDLGCODE, 0, 0);
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            SendMessage(button, BM_SETSTYLE, makeDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    };
    if (s.defaultId != id) restyle(s.defaultId, false);
    s.defaultId = id;
    restyle(id, true);
}

void PlaceDialog(HWND dialog, const DialogTemplate& t, HWND owner, const DialogState& s) {
    RECT r = ToPixels(s, t.x, t.y, t.cx, t.cy);
    wm::Window* w = wm::Find(dialog);
    RECT frame{0, 0, r.right - r.left, r.bottom - r.top};
    AdjustWindowRectEx(&frame, w->style, FALSE, w->exStyle);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    int x = r.left;
    int y = r.top;
    if (t.style & DS_CENTER) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    } else if (!(t.style & WS_CHILD) && !(t.style & DS_ABSALIGN) && owner) {
        POINT origin{x, y};
        ClientToScreen(owner, &origin);
        x = origin.x;
        y = origin.y;
    }
    SetWindowPos(dialog, NULL, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

}  // namespace

DialogState* Find(HWND dialog) {
    auto it = States().find(dialog);
    return it == States().end() ? nullptr : &it->second;
}

HWND Create(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM initParam, bool modal) {
    DialogState state;
    state.modal = modal;
    if ((t.style & DS_SETFONT) && t.fontFace != nullptr) {
        int height = -MulDiv(t.pointSize, 96, 72);
        state.font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, t.fontFace);
    }
    text::Metrics metrics = text::MetricsOf(state.font);
    state.baseX = metrics.averageWidth;
    state.baseY = metrics.height;

    DWORD style = t.style & ~WS_VISIBLE;
    DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    bool child = (t.style & WS_CHILD) != 0;
    HWND dialog = CreateWindowEx(exStyle, t.className ? t.className : WC_DIALOG, t.caption, style, 0, 0, 0, 0,
                                 owner, NULL, instance, nullptr);
    if (!dialog) return NULL;
    if (child && !GetParent(dialog)) {
        DestroyWindow(dialog);
        return NULL;
    }
    States()[dialog] = state;
    SetWindowLongPtr(dialog, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    PlaceDialog(dialog, t, owner, state);

    for (const DialogItemTemplate& item : t.items) {
        RECT r = ToPixels(state, item.x, item.y, item.cx, item.cy);
        DWORD itemStyle = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE);
        HWND control = CreateWindowEx(item.exStyle, item.className, item.text, itemStyle, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, dialog, ChildId(item.id), instance, nullptr);
        if (!control) {
            DestroyWindow(dialog);
            return NULL;
        }
        if (state.font) SendMessage(control, WM_SETFONT, HandleWord(state.font), FALSE);
        if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) && Find(dialog)) Find(dialog)->defaultId = item.id;
    }

    NotifyDialogCreated(dialog);
    if (!IsWindow(dialog)) return NULL;
    HWND first = FirstTabStop(dialog);
    if (SendMessage(dialog, WM_INITDIALOG, first.value(), initParam) && IsWindow(dialog)) {
        if (first && IsWindow(first)) {
            SetFocus(first);
            if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(first, EM_SETSEL, 0, -1);
        }
    }
    if (!IsWindow(dialog)) return NULL;
    if (t.style & WS_VISIBLE) ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

}  // namespace layer::dialogs

using namespace layer::dialogs;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWL_DLGPROC));
    if (proc != nullptr) {
        SetWindowLongPtr(dialog, DWL_MSGRESULT, 0);
        BOOL handled = proc(dialog, message, wParam, lParam);
        if (handled) return AnswersDirectly(message) ? handled : GetWindowLongPtr(dialog, DWL_MSGRESULT);
        if (!IsWindow(dialog)) return 0;
    }
    DialogState* s = layer::dialogs::Find(dialog);
    switch (message) {
        case WM_INITDIALOG: return TRUE;
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) return 0;
            SendMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(HandleWord(cancel), 0));
            return 0;
        }
        case DM_GETDEFID:
            return s ? static_cast<LRESULT>(MAKELONG(s->defaultId, DC_HASDEFID)) : 0;
        case DM_SETDEFID:
            if (s) SetDefaultButton(dialog, *s, static_cast<WORD>(wParam));
            return TRUE;
        case WM_ACTIVATE:
            if (s && LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus && IsChild(dialog, focus)) s->savedFocus = focus;
            } else if (s) {
                // A control the dialog focused itself (in WM_INITDIALOG) keeps the focus.
                HWND focus = GetFocus();
                HWND target = IsWindow(s->savedFocus)               ? s->savedFocus
                              : focus && IsChild(dialog, focus) ? focus
                                                                   : FirstTabStop(dialog);
                if (target) SetFocus(target);
            }
            return 0;
        case WM_SETFOCUS:
            if (HWND first = FirstTabStop(dialog)) SetFocus(first);
            return 0;
        case WM_NEXTDLGCTL: {
            // lParam nonzero: wParam is the control; else the next (wParam 0) or previous tab stop.
            HWND target = LOWORD(lParam) ? HWND::FromValue(static_cast<WORD>(wParam))
                                         : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
            if (target && IsWindow(target) && IsChild(dialog, target)) {
                SetFocus(target);
                if (SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(target, EM_SETSEL, 0, -1);
            }
            return 0;
        }
        case WM_NCDESTROY:
            if (s && s->font) DeleteObject(s->font);
            layer::dialogs::States().erase(dialog);
            return 0;
        case WM_GETFONT: return s ? HandleWord(s->font) : 0;
        case WM_ERASEBKGND: {
            // The background is whatever brush the dialog answers for itself.
            HDC dc = HDC::FromValue(static_cast<WORD>(wParam));
            LRESULT brush = SendMessage(dialog, WM_CTLCOLOR, wParam, MAKELPARAM(HandleWord(dialog), CTLCOLOR_DLG));
            RECT client;
            GetClientRect(dialog, &client);
            FillRect(dc, &client, HBRUSH::FromValue(static_cast<WORD>(brush)));
            return 1;
        }
        default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}
