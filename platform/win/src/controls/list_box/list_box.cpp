// The "listbox" class: creation, size, font, focus and destruction; the LB_* messages and the
// user's input are handled in their own files.
#include "controls/list_box/list_box.h"

#include <algorithm>

#include "controls/control_class.h"
#include "controls/control_common.h"
#include "controls/control_notify.h"
#include "controls/control_states.h"
#include "controls/paint_controls.h"
#include "fonts/font_metrics.h"
#include "win/layer.h"
#include "win/list_controls.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialized.
ControlStates<std::shared_ptr<ListBoxState>>& ListBoxes() {
    static ControlStates<std::shared_ptr<ListBoxState>> lists;
    return lists;
}

const ResetPart reset{[] { ListBoxes().Clear(); }};
const ControlClass registration{"listbox", ListBoxProc, CS_DBLCLKS | CS_PARENTDC};

// Trims the window so that the client area holds whole rows, at least one.
void FitIntegralHeight(const ListBoxState& s) {
    // With variable heights there is no single row height to fit to.
    if (s.style & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE)) return;
    RECT client{};
    RECT window{};
    GetClientRect(s.self, &client);
    GetWindowRect(s.self, &window);
    // With rows of 16, a client height of 100 holds 6 rows and the window loses 4; a height of 10
    // still counts as one row, so the excess is -6 and the window grows by 6.
    const int rows = std::max(1, client.bottom / s.itemHeight);
    const int excess = client.bottom - rows * s.itemHeight;
    // Also ends the recursion: the resize below brings another WM_SIZE, which calls this again and
    // finds no excess.
    if (excess == 0) return;
    SetWindowPos(s.self, NULL, 0, 0, window.right - window.left, window.bottom - window.top - excess,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SyncScrollBar(const ListBoxState& s) {
    // Reads the window's current style, since s.style stays as it was at creation.
    if (!(GetWindowLongPtr(s.self, GWL_STYLE) & WS_VSCROLL)) return;
    SetScrollRange(s.self, SB_VERT, 0, LastTop(s.items, GeometryOf(s)), FALSE);
    SetScrollPos(s.self, SB_VERT, s.top, TRUE);
}

void SetFont(ListBoxState& s, WPARAM wParam, LPARAM lParam) {
    KeepFont(s.self, s.font, wParam, lParam);
    // An owner-drawn list keeps the item height it has, whatever the font.
    if (IsOwnerDrawn(s)) return;
    s.itemHeight = text::MetricsOf(s.font).height;
    FitIntegralHeight(s);
    Refresh(s);
}

}  // namespace

// Returns null for a window with no state, as before WM_CREATE has stored it or after
// WM_NCDESTROY.
std::shared_ptr<ListBoxState> FindListBox(HWND hwnd) {
    std::shared_ptr<ListBoxState>* s = ListBoxes().Find(hwnd);
    return s ? *s : nullptr;
}

bool IsOwnerDrawn(const ListBoxState& s) { return (s.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

// A list that is not owner-drawn holds strings even without LBS_HASSTRINGS; only an owner-drawn
// one needs the style.
bool HasStrings(const ListBoxState& s) { return !IsOwnerDrawn(s) || (s.style & LBS_HASSTRINGS); }

bool IsMultiSelect(const ListBoxState& s) { return (s.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

// Measured anew on each call, so a resize needs no update of stored sizes.
ListGeometry GeometryOf(const ListBoxState& s) {
    RECT client{};
    GetClientRect(s.self, &client);
    return ListGeometry{client.right, client.bottom, s.itemHeight, (s.style & LBS_OWNERDRAWVARIABLE) != 0};
}

void SetTop(ListBoxState& s, int top) {
    const int clamped = std::clamp(top, 0, LastTop(s.items, GeometryOf(s)));
    if (clamped != s.top) InvalidateRect(s.self, nullptr, FALSE);
    s.top = clamped;
    // Done even when the top stays, because the range may have changed with the items or the size.
    SyncScrollBar(s);
}

void Refresh(ListBoxState& s) {
    // Passing the current top clamps it again: if LastTop has dropped to 5, a top of 20 becomes 5.
    // SetTop repaints only when the top moves, hence the separate InvalidateRect.
    SetTop(s, s.top);
    InvalidateRect(s.self, nullptr, FALSE);
}

void ShowItem(ListBoxState& s, int index) {
    if (s.items.Has(index)) SetTop(s, TopShowing(s.items, GeometryOf(s), s.top, index));
}

// The caller must copy the selection before changing it. The whole selection is compared, so a
// change that ends where it began sends nothing.
void NotifyIfSelectionChanged(const ListBoxState& s, const std::vector<int>& before) {
    if ((s.style & LBS_NOTIFY) && s.items.Selected() != before) NotifyParent(s.self, LBN_SELCHANGE);
}

LRESULT CreateListBox(HWND hwnd, const CREATESTRUCT& create, ListOwner owner) {
    auto s = std::make_shared<ListBoxState>();
    s->self = hwnd;
    s->owner = owner;
    s->style = static_cast<DWORD>(create.style);
    s->itemHeight = text::MetricsOf(s->font).height;
    // Stored before MeasureItem asks the owner's parent, so a message sent to the list during that
    // call finds its state.
    ListBoxes().Of(hwnd) = s;
    // The font's height set above is passed as the default. Only the fixed style is measured here,
    // once for all items.
    if (s->style & LBS_OWNERDRAWFIXED) s->itemHeight = MeasureItem(owner, 0, 0, s->itemHeight);
    if (s->style & LBS_NOREDRAW) DefWindowProc(hwnd, WM_SETREDRAW, FALSE, 0);
    return 0;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE)
        return CreateListBox(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam), ListOwner{hwnd, ODT_LISTBOX});
    // This copy keeps the state alive to the end of the call, even if a notified parent destroys
    // the window and WM_NCDESTROY drops the stored one.
    const std::shared_ptr<ListBoxState> s = FindListBox(hwnd);
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (HandleListMessage(*s, message, wParam, lParam, result)) return result;
    if (HandleListInput(*s, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_SIZE:
            // The fit comes first because Refresh clamps the top by the client height.
            FitIntegralHeight(*s);
            Refresh(*s);
            return 0;
        case WM_SETFONT: SetFont(*s, wParam, lParam); return 0;
        case WM_GETFONT: return s->font.value();
        // Asks the dialog manager to leave arrow keys and characters to the list instead of using
        // them to move between controls.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS: case WM_KILLFOCUS:
            // Ending the press can send LBN_SELCHANGE, and the parent may destroy the list in
            // response, so the window is checked before it is used again.
            if (message == WM_KILLFOCUS) EndPress(*s);
            if (!IsWindow(hwnd)) return 0;
            // A combo's list never keeps the focus: the combo tells of its own.
            InvalidateRect(hwnd, nullptr, FALSE);
            if (s->owner.control == hwnd) NotifyParent(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        case WM_DESTROY:
            if (GetCapture() == hwnd) ReleaseCapture();
            // The owner hears of each item while the items still exist; the state itself stays
            // until WM_NCDESTROY, since messages can still arrive in between.
            DeleteAllWithOwner(*s);
            return 0;
        case WM_PAINT: paint::PaintListBox(hwnd); return 0;
        case WM_NCDESTROY:
            paint::ForgetListBoxPainting(hwnd);
            ListBoxes().Forget(hwnd);
            return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace layer::controls
