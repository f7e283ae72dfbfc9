// Window text, visibility, enabling, focus, activation, capture and per-window data.
#include <algorithm>
#include <cstring>

#include "messages/queue_internal.h"
#include "system/recorder_internal.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"

namespace layer::wm {
namespace {

// Holds the focus, active and capture windows in one shared record and implements the calls that
// read or change them, along with text, visibility, enabling and per-window data. Focus and
// activation are linked: SetFocus first activates the top-level window of its target, and showing
// a hidden top-level window activates it too. Messages are sent in the middle of these changes and
// their handlers may destroy windows or move the focus, so the code looks windows and state up
// again afterwards.
struct FocusState {
    HWND focus;
    HWND active;
    HWND capture;
};

FocusState& Focus() {
    static FocusState state;
    return state;
}

const ResetPart reset{[] { Focus() = FocusState{}; }};

// Climbs the parent links; a dead handle anywhere on the way gives NULL.
HWND TopLevelOf(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w != nullptr && w->parent) {
        hwnd = w->parent;
        w = Find(hwnd);
    }
    return w ? hwnd : NULL;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) { return hwnd == ancestor || IsChild(ancestor, hwnd); }

template <class T>
bool ExtraInRange(const Window& w, int index) {
    return index >= 0 && static_cast<std::size_t>(index) + sizeof(T) <= w.extra.size();
}

// Yields zero when the value would reach past the extra bytes. The copy by memcpy allows an index
// at any alignment.
template <class T>
T ReadExtra(const Window& w, int index) {
    T value{};
    if (ExtraInRange<T>(w, index)) std::memcpy(&value, w.extra.data() + index, sizeof value);
    return value;
}

// Out of range nothing is written and the returned old value is zero.
template <class T>
T WriteExtra(Window& w, int index, T value) {
    T old = ReadExtra<T>(w, index);
    if (ExtraInRange<T>(w, index)) std::memcpy(w.extra.data() + index, &value, sizeof value);
    return old;
}

}  // namespace

// Clears the references without sending WM_KILLFOCUS or WM_ACTIVATE, so a window that goes away
// leaves no stale handle in the record.
void ForgetWindowState(HWND hwnd) {
    FocusState& f = Focus();
    if (f.focus == hwnd) f.focus = NULL;
    if (f.active == hwnd) f.active = NULL;
    if (f.capture == hwnd) f.capture = NULL;
    layer::queue::ForgetWindow(hwnd);
}

}  // namespace layer::wm

using namespace layer::wm;

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!IsWindow(hwnd)) return FALSE;
    // The text goes through the window procedure, so a control can handle it in its own way. Null
    // is sent as an empty string.
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!IsWindow(hwnd) || buffer == nullptr || size <= 0) return 0;
    // If the procedure writes nothing, the caller still gets an empty string.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (!IsWindow(hwnd)) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Returns whether the window had WS_VISIBLE before the call, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = Find(hwnd);
    if (w == nullptr) return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
    if (command == SW_HIDE) {
        if (!wasVisible) return FALSE;
        // The handler runs while the window still counts as visible; the style bit goes
        // afterwards.
        SendMessage(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if ((w = Find(hwnd)) == nullptr) return TRUE;
        w->style &= ~WS_VISIBLE;
        if (w->parent) InvalidateRect(w->parent, &w->rect, TRUE);
        // A hidden window must not keep the focus, nor may a window inside it: the focus moves to
        // the parent, or to none for a top-level window.
        if (HWND focus = GetFocus(); focus && IsSelfOrDescendant(hwnd, focus))
            SetFocus(w->parent ? w->parent : NULL);
        return TRUE;
    }
    if (!wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if ((w = Find(hwnd)) == nullptr) return FALSE;
        w->style |= WS_VISIBLE;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    bool resized = false;
    switch (command) {
        case SW_MINIMIZE: case SW_SHOWMINIMIZED: case SW_SHOWMINNOACTIVE:
            // WM_SIZE follows only a real change of state: maximizing a window already maximized
            // sends nothing. SW_SHOW and similar commands leave both flags as they are.
            resized = !w->iconic;
            w->iconic = true;
            w->zoomed = false;
            break;
        case SW_MAXIMIZE:
            resized = !w->zoomed;
            w->zoomed = true;
            w->iconic = false;
            break;
        case SW_RESTORE: case SW_SHOWNORMAL:
            resized = w->iconic || w->zoomed;
            w->iconic = w->zoomed = false;
            break;
        default: break;
    }
    if (resized) {
        RECT client;
        GetClientRect(hwnd, &client);
        WPARAM kind = w->iconic ? SIZE_MINIMIZED : (w->zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED);
        SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
        if ((w = Find(hwnd)) == nullptr) return wasVisible;
    }
    bool activates = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
    // Only a top-level window that was hidden gets activated; showing one already visible leaves
    // the activation alone.
    if (!w->parent && activates && !wasVisible) SetActiveWindow(hwnd);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = Find(hwnd);
    return w != nullptr && IsShownOnScreen(*w);
}

BOOL IsIconic(HWND hwnd) {
    Window* w = Find(hwnd);
    return w != nullptr && w->iconic;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w != nullptr && w->zoomed;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (w == nullptr) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        // The style changes before WM_ENABLE goes out, so a handler that calls IsWindowEnabled
        // sees the new state.
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        // A disabled window must not go on holding the mouse: it is told to cancel its operation,
        // then the capture is released.
        if (GetCapture() == hwnd) {
            SendMessage(hwnd, WM_CANCELMODE, 0, 0);
            ReleaseCapture();
        }
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
    return wasDisabled;
}

// Tests the window's own bit only, unlike IsWindowVisible, which takes the ancestors into account.
BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w != nullptr && !(w->style & WS_DISABLED);
}

HWND SetFocus(HWND hwnd) {
    FocusState& f = Focus();
    HWND old = f.focus;
    if (hwnd && !IsWindow(hwnd)) return NULL;
    if (hwnd == old) return old;
    if (hwnd) {
        HWND top = TopLevelOf(hwnd);
        if (top && top != f.active) SetActiveWindow(top);
        // Activation sends messages whose handlers may set the focus themselves. If the target
        // already has it, nothing remains to be done; otherwise the window to be notified is read
        // afresh.
        if (Focus().focus == hwnd) return old;
        old = Focus().focus;
    }
    // During WM_KILLFOCUS GetFocus still returns the old window; during WM_SETFOCUS it returns the
    // new one.
    if (old && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, hwnd.value(), 0);
    // The handler may have destroyed the target, and a dead handle must not be recorded.
    if (hwnd && !IsWindow(hwnd)) return old;
    Focus().focus = hwnd;
    if (hwnd) SendMessage(hwnd, WM_SETFOCUS, old.value(), 0);
    return old;
}

HWND GetFocus() { return Focus().focus; }

HWND SetActiveWindow(HWND hwnd) {
    FocusState& f = Focus();
    HWND old = f.active;
    // A child stands for its top-level window. NULL or a dead handle becomes NULL, which
    // deactivates the old window and leaves none active.
    hwnd = TopLevelOf(hwnd);
    if (hwnd == old) return old;
    if (old && IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, hwnd.value());
    Focus().active = hwnd;
    if (hwnd) {
        SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, old.value());
        // Activation brings the window to the top of the top-level list.
        if (IsWindow(hwnd)) BringWindowToTop(hwnd);
    }
    return old;
}

HWND GetActiveWindow() { return Focus().active; }

HWND SetCapture(HWND hwnd) {
    HWND old = Focus().capture;
    // An invalid handle leaves the capture where it is; ReleaseCapture is the way to clear it.
    if (IsWindow(hwnd)) Focus().capture = hwnd;
    return old;
}

void ReleaseCapture() { Focus().capture = NULL; }

HWND GetCapture() { return Focus().capture; }

BOOL FlashWindow(HWND hwnd, BOOL invert) {
    if (!IsWindow(hwnd)) return FALSE;
    layer::record::Event("flash", hwnd, invert ? "on" : "off");
    return TRUE;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    switch (index) {
        case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_HINSTANCE: return w->instance.value();
        case GWL_HWNDPARENT: return (w->parent ? w->parent : w->owner).value();
        // The same index means the control id for a child and the menu handle for a top-level
        // window.
        case GWL_ID: return w->parent ? w->id : w->menu.value();
        case GWL_STYLE: return static_cast<LONG>(w->style);
        case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
        case GWL_USERDATA: return w->userData;
        default: break;
    }
    // The full pointer width is read where it fits, else a LONG. With 12 extra bytes, an 8-byte
    // LONG_PTR and a 4-byte LONG, index 4 reads 8 bytes and index 8 reads 4. SetWindowLongPtr
    // chooses the same way, so a value reads back at the width it was written.
    if (ExtraInRange<LONG_PTR>(*w, index)) return ReadExtra<LONG_PTR>(*w, index);
    return ReadExtra<LONG>(*w, index);
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
        case GWL_WNDPROC:
            // A null procedure is refused and the current one stays.
            if (value == 0) return 0;
            w->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWL_ID:
            if (w->parent) w->id = static_cast<WORD>(value);
            return old;
        // Only the stored bits change; no message is sent and nothing is repainted.
        case GWL_STYLE: w->style = static_cast<DWORD>(value); return old;
        case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); return old;
        case GWL_USERDATA: w->userData = value; return old;
        case GWL_HINSTANCE: case GWL_HWNDPARENT: return 0;
        default: break;
    }
    if (ExtraInRange<LONG_PTR>(*w, index)) return WriteExtra<LONG_PTR>(*w, index, value);
    return WriteExtra<LONG>(*w, index, static_cast<LONG>(value));
}

LONG GetWindowLong(HWND hwnd, int index) {
    if (index == GWL_WNDPROC) return 0;  // a procedure does not fit a long: GetWindowLongPtr
    if (index >= 0) {
        Window* w = Find(hwnd);
        return w != nullptr ? ReadExtra<LONG>(*w, index) : 0;
    }
    return static_cast<LONG>(GetWindowLongPtr(hwnd, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    if (index == GWL_WNDPROC) return 0;
    // Extra bytes are written here directly as a LONG. Through SetWindowLongPtr, a wider write at
    // index 0 could also overwrite a second LONG kept right behind the first.
    if (index >= 0) {
        Window* w = Find(hwnd);
        return w != nullptr ? WriteExtra<LONG>(*w, index, value) : 0;
    }
    return static_cast<LONG>(SetWindowLongPtr(hwnd, index, value));
}

WORD GetWindowWord(HWND hwnd, int index) {
    // Negative indexes name the built-in fields, of which only the low 16 bits are returned.
    if (index < 0) return static_cast<WORD>(GetWindowLongPtr(hwnd, index));
    Window* w = Find(hwnd);
    return w != nullptr ? ReadExtra<WORD>(*w, index) : 0;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    if (index < 0) return static_cast<WORD>(SetWindowLongPtr(hwnd, index, value));
    Window* w = Find(hwnd);
    return w != nullptr ? WriteExtra<WORD>(*w, index, value) : 0;
}

BOOL SetProp(HWND hwnd, LPCSTR name, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (w == nullptr || name == nullptr) return FALSE;
    // An existing property of that name is replaced. Names are case-sensitive, and only the number
    // is stored, so whatever it may refer to remains the caller's to free.
    w->props[name] = value;
    return TRUE;
}

LONG_PTR GetProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (w == nullptr || name == nullptr) return 0;
    auto it = w->props.find(name);
    // A missing property and one stored as 0 look the same to the caller.
    return it == w->props.end() ? 0 : it->second;
}

LONG_PTR RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = Find(hwnd);
    if (w == nullptr || name == nullptr) return 0;
    auto it = w->props.find(name);
    if (it == w->props.end()) return 0;
    LONG_PTR value = it->second;
    w->props.erase(it);
    return value;
}
