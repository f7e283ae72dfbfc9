// The MDI client window and the default frame and child procedures.
#include <algorithm>
#include <map>

#include "win/layer.h"
#include "win/mdi.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "windows/layer_classes.h"
#include "windows/window_manager.h"

namespace {

// Keeps a record for each MDI client window: the next child id and the active child. Requests
// reach ClientProc as WM_MDI messages, and it creates, destroys or activates children, making a
// child active through Activate. DefFrameProc passes size and focus down from the frame, while
// DefMDIChildProc passes closing and mouse clicks up from a child, so the active child is decided
// in the client. Handles travel in these messages as 16-bit words. A sent message can destroy a
// window, hence the IsWindow checks after it.
struct ClientState {
    UINT nextId = 0;
    HWND active;
};

std::map<HWND, ClientState>& Clients() {
    static std::map<HWND, ClientState> clients;
    return clients;
}

const layer::ResetPart reset{[] { Clients().clear(); }};

// The new child is recorded before any message goes out, so a handler that asks for the active
// child already gets the new one. The WM_MDIACTIVATE sent to a child has a flag in wParam and the
// activated and deactivated handles in lParam; the form sent to the client names the child in
// wParam.
void Activate(HWND client, HWND child) {
    ClientState& s = Clients()[client];
    HWND old = s.active;
    if (old == child) return;
    s.active = child;
    if (old && IsWindow(old)) SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(HandleWord(child), HandleWord(old)));
    if (child) {
        BringWindowToTop(child);
        SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(HandleWord(child), HandleWord(old)));
        if (IsWindow(child)) SetFocus(child);
    }
}

HWND NextChild(HWND client, HWND except) {
    layer::wm::Window* w = layer::wm::Find(client);
    if (w == nullptr) return NULL;
    for (HWND child : w->children)
        if (child != except && IsWindowVisible(child)) return child;
    return NULL;
}

HWND CreateChild(HWND client, const MDICREATESTRUCT& mcs) {
    ClientState& s = Clients()[client];
    int count = static_cast<int>(layer::wm::Find(client)->children.size());
    // Default positions cascade in steps of 20 and start over after eight: with 3 children present
    // the new one gets 60, with 8 it gets 0 again.
    int x = mcs.x == CW_USEDEFAULT ? 20 * (count % 8) : mcs.x;
    int y = mcs.y == CW_USEDEFAULT ? 20 * (count % 8) : mcs.y;
    RECT area{};
    GetClientRect(client, &area);
    int cx = mcs.cx == CW_USEDEFAULT ? area.right * 3 / 4 : mcs.cx;
    int cy = mcs.cy == CW_USEDEFAULT ? area.bottom * 3 / 4 : mcs.cy;
    DWORD style = mcs.style | WS_CHILD | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                  WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    // The id is used up even if the creation below fails.
    WORD id = static_cast<WORD>(s.nextId++);
    MDICREATESTRUCT copy = mcs;
    // WS_VISIBLE is held back so that ShowWindow below does the showing, in the minimized,
    // maximized or normal form the style asks for.
    HWND child = CreateWindowEx(0, mcs.szClass, mcs.szTitle, style & ~WS_VISIBLE, x, y, cx, cy, client, ChildId(id),
                                mcs.hOwner, &copy);
    if (!child) return NULL;
    ShowWindow(child, (mcs.style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (mcs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    if (IsWindow(child)) Activate(client, child);
    return IsWindow(child) ? child : HWND();
}

LRESULT CALLBACK ClientProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
            auto* ccs = static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
            Clients()[client].nextId = ccs ? ccs->idFirstChild : 0;
            return 0;
        }
        case WM_MDICREATE:
            return lParam ? CreateChild(client, *reinterpret_cast<MDICREATESTRUCT*>(lParam)).value() : 0;
        case WM_MDIDESTROY: {
            HWND child = HWND::FromValue(static_cast<WORD>(wParam));
            if (!IsChild(client, child)) return 0;
            bool wasActive = Clients()[client].active == child;
            // Cleared before the window dies, so Activate has no old child to notify. If no other
            // visible child is left, Activate compares NULL with NULL and returns.
            if (wasActive) Clients()[client].active = NULL;
            DestroyWindow(child);
            if (wasActive) Activate(client, NextChild(client, child));
            return 0;
        }
        case WM_MDIACTIVATE: {
            HWND child = HWND::FromValue(static_cast<WORD>(wParam));
            if (IsChild(client, child)) Activate(client, child);
            return 0;
        }
        case WM_MDIGETACTIVE: {
            HWND active = Clients()[client].active;
            return static_cast<LRESULT>(MAKELONG(HandleWord(active), IsZoomed(active) ? 1 : 0));
        }
        case WM_MDIRESTORE: ShowWindow(HWND::FromValue(static_cast<WORD>(wParam)), SW_RESTORE); return 0;
        case WM_MDIMAXIMIZE: ShowWindow(HWND::FromValue(static_cast<WORD>(wParam)), SW_MAXIMIZE); return 0;
        case WM_MDINEXT: {
            HWND next = NextChild(client, Clients()[client].active);
            if (next) Activate(client, next);
            return 0;
        }
        case WM_SETFOCUS: {
            // The focus goes on to the active child, whose caption then shows it active again
            // (after a dialog over the frame, for one).
            HWND active = Clients()[client].active;
            if (active && IsWindow(active) && !IsIconic(active)) {
                SetFocus(active);
                SendMessage(active, WM_NCPAINT, 0, 0);
            }
            return 0;
        }
        case WM_NCDESTROY: Clients().erase(client); return 0;
        default: return DefWindowProc(client, message, wParam, lParam);
    }
}

// The constructor of the constant below registers the class during static initialization, before
// main runs.
struct ClientClassRegistration {
    ClientClassRegistration() {
        WNDCLASS wc;
        wc.lpfnWndProc = ClientProc;
        wc.lpszClassName = WC_MDICLIENT;
        layer::wm::RegisterLayerClass(wc);
    }
} const registration;

}  // namespace

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // The client is stretched over the whole client area of the frame, so a frame that
            // places the client itself must not pass WM_SIZE on to here.
            if (IsWindow(client)) MoveWindow(client, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_SETFOCUS:
            if (IsWindow(client)) SetFocus(client);
            return 0;
        default: return DefWindowProc(frame, message, wParam, lParam);
    }
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND client = GetParent(child);
    switch (message) {
        // Closing goes through the client, which destroys the child and activates another;
        // DefWindowProc does not see the message.
        case WM_CLOSE: SendMessage(client, WM_MDIDESTROY, child.value(), 0); return 0;
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN:
            SendMessage(client, WM_MDIACTIVATE, child.value(), 0);
            return DefWindowProc(child, message, wParam, lParam);
        default: return DefWindowProc(child, message, wParam, lParam);
    }
}
