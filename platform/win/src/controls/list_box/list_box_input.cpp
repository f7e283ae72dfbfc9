// The user's input to a list box: clicks and drags, double clicks, keys, typed letters and the
// list's own scroll bar. Selection rules by style:
// - single selection: a click, drag or key selects one item;
// - LBS_MULTIPLESEL: a click or the space bar toggles one item; keys move only the caret;
// - LBS_EXTENDEDSEL: a click or key selects one item and moves the anchor there; with shift the
//   range from the anchor to the item, with control a click toggles one item and keys move only
//   the caret; shift and control together add the range to the selection.
#include <algorithm>

#include "controls/control_notify.h"
#include "controls/list_box/list_box.h"
#include "win/list_controls.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

POINT PointOf(LPARAM lParam) {
    const auto packed = static_cast<DWORD_PTR>(lParam);
    return POINT{static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))};
}

// The item a press or drag at a point acts on: the one under it or, in the client area below the
// last item, the last one (the nearest, as LB_ITEMFROMPOINT gives it); -1 outside the client area
// or in an empty list.
int ItemUnder(const ListBoxState& s, POINT p) {
    const ListGeometry geometry = GeometryOf(s);
    if (p.x < 0 || p.x >= geometry.clientWidth || p.y < 0 || p.y >= geometry.clientHeight) return -1;
    const int hit = ItemAtY(s.items, geometry, s.top, p.y);
    return hit >= 0 ? hit : s.items.Count() - 1;
}

bool IsExtended(const ListBoxState& s) { return (s.style & LBS_EXTENDEDSEL) != 0; }
bool IsMultiple(const ListBoxState& s) { return (s.style & LBS_MULTIPLESEL) != 0 && !IsExtended(s); }

void Toggle(ListItems& items, int index) { items.SetSelected(index, index, !items[index].selected); }

// Selects the range from the anchor to the item, alone or added to what is selected.
void SelectFromAnchor(ListItems& items, int index, bool add) {
    if (!add) items.SelectOnly(-1);
    items.SetSelected(std::max(items.anchor(), 0), index, true);
    items.SetCaret(index);
}

void SelectAlone(ListItems& items, int index) {
    items.SelectOnly(index);
    items.SetCaret(index);
    items.SetAnchor(index);
}

// A press of the left button on an item, with the shift and control state of the click.
void PressItem(ListBoxState& s, int index, bool shift, bool control) {
    ListItems& items = s.items;
    if (IsMultiple(s) || (IsExtended(s) && control && !shift)) {
        Toggle(items, index);
        items.SetCaret(index);
        items.SetAnchor(index);
    } else if (IsExtended(s) && shift) {
        SelectFromAnchor(items, index, control);
    } else {
        SelectAlone(items, index);
    }
    ShowItem(s, index);
    Refresh(s);
}

// The mouse moved to an item while the button is held.
void DragTo(ListBoxState& s, int index) {
    if (IsMultiple(s) || index == s.items.caret()) return;
    if (IsExtended(s))
        SelectFromAnchor(s.items, index, false);
    else
        SelectAlone(s.items, index);
    ShowItem(s, index);
    Refresh(s);
}

void ButtonDown(ListBoxState& s, UINT message, WPARAM keys, LPARAM lParam) {
    const HWND self = s.self;
    const HWND focus = GetFocus();
    if (focus != s.owner.control && !IsChild(s.owner.control, focus)) SetFocus(s.owner.control);
    if (!IsWindow(self)) return;
    const std::vector<int> before = s.items.Selected();
    const int index = ItemUnder(s, PointOf(lParam));
    if (index >= 0) PressItem(s, index, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0);
    if (message == WM_LBUTTONDBLCLK) {
        NotifyIfSelectionChanged(s, before);
        if (index >= 0 && (s.style & LBS_NOTIFY) && IsWindow(self)) NotifyParent(self, LBN_DBLCLK);
        return;
    }
    s.tracking = true;
    s.selectionAtPress = before;
    SetCapture(self);
}

void EndTracking(ListBoxState& s) {
    s.tracking = false;
    if (GetCapture() == s.self) ReleaseCapture();
}

// Moves the caret to `target` as a key does: extending from the anchor with shift (extended
// lists), moving the caret alone with control (extended) or always (multiple), else selecting it.
void MoveCaret(ListBoxState& s, int target, bool shift, bool control) {
    if (!s.items.Has(target)) return;
    const std::vector<int> before = s.items.Selected();
    if (IsMultiple(s) || (IsExtended(s) && control && !shift))
        s.items.SetCaret(target);
    else if (IsExtended(s) && shift)
        SelectFromAnchor(s.items, target, control);
    else
        SelectAlone(s.items, target);
    ShowItem(s, target);
    Refresh(s);
    NotifyIfSelectionChanged(s, before);
}

// Where a movement key takes the caret, or -1 for other keys. A single-selection list without a
// selection starts at its first item (End: its last).
int KeyTarget(const ListBoxState& s, UINT key) {
    const int count = s.items.Count();
    const int from = IsMultiSelect(s) ? s.items.caret() : s.items.FirstSelected();
    const int page = std::max(PageRows(s.items, GeometryOf(s), s.top) - 1, 1);
    int target;
    switch (key) {
        case VK_UP: case VK_LEFT: target = from - 1; break;
        case VK_DOWN: case VK_RIGHT: target = from + 1; break;
        case VK_PRIOR: target = from - page; break;
        case VK_NEXT: target = from + page; break;
        case VK_HOME: target = 0; break;
        case VK_END: target = count - 1; break;
        default: return -1;
    }
    if (from < 0) target = key == VK_END ? count - 1 : 0;
    return count == 0 ? -1 : std::clamp(target, 0, count - 1);
}

void SpaceBar(ListBoxState& s, bool control) {
    const int caret = s.items.caret();
    if (!IsMultiSelect(s) || !s.items.Has(caret)) return;
    const std::vector<int> before = s.items.Selected();
    if (IsMultiple(s) || control)
        Toggle(s.items, caret);
    else
        SelectAlone(s.items, caret);
    Refresh(s);
    NotifyIfSelectionChanged(s, before);
}

void KeyDown(ListBoxState& s, UINT key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (s.style & LBS_WANTKEYBOARDINPUT) {
        const int answer = VirtualKeyToItem(s.owner, s.self, key, s.items.caret());
        if (answer == -2 || !IsWindow(s.self)) return;
        if (answer >= 0) {
            MoveCaret(s, answer, shift, control);
            return;
        }
    }
    if (key == VK_SPACE) {
        SpaceBar(s, control);
        return;
    }
    MoveCaret(s, KeyTarget(s, key), shift, control);
}

// Type-ahead: a letter moves to the next item that starts with it.
void Character(ListBoxState& s, char c) {
    if (!HasStrings(s) || static_cast<unsigned char>(c) < 0x20) return;
    const int from = IsMultiSelect(s) ? s.items.caret() : s.items.FirstSelected();
    MoveCaret(s, s.items.FindPrefix(from, std::string(1, c)), false, false);
}

void Scroll(ListBoxState& s, WPARAM code, LPARAM lParam) {
    const int page = PageRows(s.items, GeometryOf(s), s.top);
    switch (code) {
        case SB_LINEUP: SetTop(s, s.top - 1); break;
        case SB_LINEDOWN: SetTop(s, s.top + 1); break;
        case SB_PAGEUP: SetTop(s, s.top - page); break;
        case SB_PAGEDOWN: SetTop(s, s.top + page); break;
        case SB_THUMBPOSITION: case SB_THUMBTRACK: SetTop(s, static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)))); break;
        case SB_TOP: SetTop(s, 0); break;
        case SB_BOTTOM: SetTop(s, s.items.Count()); break;
        default: break;
    }
}

}  // namespace

void EndPress(ListBoxState& s) {
    if (!s.tracking) return;
    EndTracking(s);
    NotifyIfSelectionChanged(s, s.selectionAtPress);
}

bool HandleListInput(ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: ButtonDown(s, message, wParam, lParam); return true;
        case WM_MOUSEMOVE:
            if (s.tracking && (wParam & MK_LBUTTON)) {
                const int index = ItemUnder(s, PointOf(lParam));
                if (index >= 0) DragTo(s, index);
            }
            return true;
        case WM_LBUTTONUP: EndPress(s); return true;
        case WM_CANCELMODE: EndTracking(s); return true;
        case WM_KEYDOWN: KeyDown(s, static_cast<UINT>(wParam)); return true;
        case WM_CHAR: Character(s, static_cast<char>(wParam)); return true;
        case WM_VSCROLL: Scroll(s, wParam, lParam); return true;
        default: return false;
    }
}

}  // namespace layer::controls
