// The window manager's state (internal): classes, windows and the tree they form.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win/window.h"

namespace layer::wm {

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int windowExtra = 0;
    std::vector<BYTE> classExtra;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    LPCSTR menuName = nullptr;  // kept as given: an id (MAKEINTRESOURCE) or a name owned by the caller
    std::string menuNameCopy;
    bool layerClass = false;    // one of the layer's own control classes
};

struct ScrollState {
    int min = 0;
    int max = 0;
    int pos = 0;
};

struct Window {
    HWND self;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    WORD id = 0;                  // children: the control id
    HMENU menu;                   // top-level windows: the menu bar
    HINSTANCE instance;
    HWND parent;                  // NULL for top-level windows
    HWND owner;
    RECT rect;                    // parent's client coordinates; screen for top-level windows
    std::string text;
    std::vector<BYTE> extra;
    LONG_PTR userData = 0;
    std::vector<HWND> children;   // z-order, top first
    std::map<std::string, LONG_PTR> props;
    ScrollState scroll[3];        // SB_HORZ, SB_VERT, SB_CTL
    bool hasUpdate = false;
    RECT update;                  // bounding rectangle of the update region, client coordinates
    bool erasePending = false;
    bool redraw = true;           // WM_SETREDRAW
    bool iconic = false;
    bool zoomed = false;
    bool destroying = false;
    bool createdFully = false;
};

// Every live window, or null for a stale or null handle.
Window* Find(HWND hwnd);
// The top-level windows in z-order, top first.
std::vector<HWND>& TopLevelWindows();
// The children list that holds hwnd (its parent's, or the top-level list).
std::vector<HWND>& SiblingList(const Window& w);
// Every window of the table with its handle, the desktop included; and whether hwnd is the desktop.
void ForEachWindow(const std::function<void(HWND, const Window&)>& visit);
bool IsDesktop(HWND hwnd);

// Registered classes, looked up as CreateWindow does.
std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance);

// The client area inside the window rectangle, in window-relative coordinates.
RECT ClientAreaInWindow(const Window& w);
// Screen position of the window's top-left corner and of its client area's origin.
POINT WindowOriginOnScreen(const Window& w);
POINT ClientOriginOnScreen(const Window& w);

// True when the window and every ancestor are visible / enabled.
bool IsShownOnScreen(const Window& w);
bool IsEnabledWithAncestors(const Window& w);

// Called by the focus, capture, timer and queue parts when a window goes away.
void ForgetWindowState(HWND hwnd);

}  // namespace layer::wm
