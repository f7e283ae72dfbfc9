// The combo's list: the "ComboLBox" class, and the opening and closing of a drop-down's list.
#include <algorithm>

#include "controls/combo_box/combo_box.h"
#include "controls/control_class.h"
#include "controls/control_notify.h"
#include "controls/list_box/list_box.h"
#include "win/list_controls.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

const ControlClass registration{"ComboLBox", ComboListProc, CS_DBLCLKS | CS_SAVEBITS};

DWORD ListStyleFor(const ComboState& s) {
    DWORD style = WS_BORDER | WS_VSCROLL;
    if (s.style & CBS_SORT) style |= LBS_SORT;
    if (s.style & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
    if (s.style & CBS_OWNERDRAWVARIABLE) style |= LBS_OWNERDRAWVARIABLE;
    if (s.style & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
    return style | (DropsDown(s) ? WS_POPUP : WS_CHILD | WS_VISIBLE | LBS_NOTIFY);
}

POINT PointOf(LPARAM lParam) {
    const auto packed = static_cast<DWORD_PTR>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))};
}

// True when a point of the list's client coordinates lies on the list's window (its items,
// border or scroll bar).
bool OnListWindow(HWND list, LPARAM lParam) {
    POINT p = PointOf(lParam);
    ClientToScreen(list, &p);
    RECT r{};
    GetWindowRect(list, &r);
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

int ItemAt(HWND list, LPARAM lParam) {
    const auto hit = static_cast<DWORD>(SendMessage(list, LB_ITEMFROMPOINT, 0, lParam));
    return HIWORD(hit) ? -1 : LOWORD(hit);
}

// Mouse input to a dropped list, which holds the capture: a release on an item picks it, a press
// off the list cancels. The release of the click that opened the list lands off it and does
// nothing.
bool DroppedListMouse(ComboState& combo, UINT message, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
            if (!OnListWindow(combo.list, lParam)) CloseUp(combo, false);
            return true;
        case WM_LBUTTONUP:
            if (const int item = ItemAt(combo.list, lParam); item >= 0) CloseUp(combo, true, item);
            return true;
        case WM_MOUSEMOVE: case WM_RBUTTONDOWN: case WM_RBUTTONUP: return true;
        default: return false;
    }
}

LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        const auto& create = *reinterpret_cast<const CREATESTRUCT*>(lParam);
        const auto* owner = static_cast<const ListOwner*>(create.lpCreateParams);
        return CreateListBox(hwnd, create, owner ? *owner : ListOwner{hwnd, ODT_LISTBOX});
    }
    if (const std::shared_ptr<ListBoxState> list = FindListBox(hwnd)) {
        const std::shared_ptr<ComboState> combo = FindCombo(list->owner.control);
        if (combo && combo->dropped && DroppedListMouse(*combo, message, lParam)) return 0;
    }
    return ListBoxProc(hwnd, message, wParam, lParam);
}

}  // namespace

HWND CreateComboList(ComboState& s, const CREATESTRUCT& create, int height) {
    ListOwner owner{s.self, ODT_COMBOBOX};
    return CreateWindow("ComboLBox", "", ListStyleFor(s), 0, 0, create.cx, std::max(height, 0), s.self,
                        DropsDown(s) ? HMENU() : ChildId(1000), create.hInstance, &owner);
}

void Drop(ComboState& s) {
    if (s.dropped || !DropsDown(s) || !IsWindowEnabled(s.self)) return;
    const HWND self = s.self;
    NotifyParent(self, CBN_DROPDOWN);
    if (!IsWindow(self) || s.dropped) return;
    RECT field{};
    RECT list{};
    GetWindowRect(self, &field);
    GetWindowRect(s.list, &list);
    SetWindowPos(s.list, HWND_TOP, field.left, field.bottom, field.right - field.left, list.bottom - list.top,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    if (const int selected = Selection(s); selected >= 0)
        SendMessage(s.list, LB_SETCARETINDEX, static_cast<WPARAM>(selected), FALSE);
    s.dropped = true;
    SetCapture(s.list);
}

void CloseUp(ComboState& s, bool pick, int item) {
    if (!s.dropped) return;
    const HWND self = s.self;
    const int before = Selection(s);
    s.dropped = false;
    if (GetCapture() == s.list) ReleaseCapture();
    ShowWindow(s.list, SW_HIDE);
    if (pick && item >= 0) {
        SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
        ShowSelection(s);
    }
    const bool changed = pick && Selection(s) != before;
    NotifyParent(self, pick ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!IsWindow(self)) return;
    NotifyParent(self, CBN_CLOSEUP);
    if (changed && IsWindow(self)) NotifyParent(self, CBN_SELCHANGE);
}

}  // namespace layer::controls
