// The "combobox" class: creation and layout, the field's text, focus, the clicks that open the
// list and the notifications of its edit and list; the CB_* messages have their own file.
#include "controls/combo_box/combo_box.h"

#include <algorithm>
#include <string>

#include "controls/control_class.h"
#include "controls/control_common.h"
#include "controls/control_notify.h"
#include "controls/control_states.h"
#include "controls/list_box/list_box.h"
#include "controls/paint_controls.h"
#include "fonts/font_metrics.h"
#include "win/controls.h"
#include "win/layer.h"
#include "win/list_controls.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

// The selection field is its item and 3 pixels above and below (CB_SETITEMHEIGHT(-1, h) makes it
// h + 6 high); a text item is the font's height and a pixel above and below.
constexpr int kFieldBorder = 6;
constexpr int kTextItemMargin = 2;

LRESULT CALLBACK ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

ControlStates<std::shared_ptr<ComboState>>& Combos() {
    static ControlStates<std::shared_ptr<ComboState>> combos;
    return combos;
}

const ResetPart reset{[] { Combos().Clear(); }};
const ControlClass registration{"combobox", ComboProc, CS_DBLCLKS | CS_PARENTDC};

DWORD Kind(const ComboState& s) { return s.style & CBS_DROPDOWNLIST; }
bool IsOwnerDrawn(const ComboState& s) { return (s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
bool ItemsHaveText(const ComboState& s) { return !IsOwnerDrawn(s) || (s.style & CBS_HASSTRINGS); }
int FieldHeight(const ComboState& s) { return s.fieldItemHeight + kFieldBorder; }
int TextItemHeight(const ComboState& s) { return text::MetricsOf(s.font).height + kTextItemMargin; }

std::string ItemText(const ComboState& s, int index) {
    if (index < 0 || !ItemsHaveText(s)) return "";
    std::string text(static_cast<std::size_t>(std::max<LRESULT>(SendMessage(s.list, LB_GETTEXTLEN, index, 0), 0)), '\0');
    SendMessage(s.list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

void SetEditText(ComboState& s, const char* text) {
    s.settingEditText = true;
    SendMessage(s.edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    s.settingEditText = false;
}

HWND CreateEdit(const ComboState& s, const CREATESTRUCT& create) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ((s.style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
    HWND edit = CreateWindow("edit", create.lpszName, style, 0, 0, 0, 0, s.self, ChildId(kComboEditId), create.hInstance, nullptr);
    if (edit) SetWindowLongPtr(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(ComboEditProc));
    return edit;
}

LRESULT Create(HWND hwnd, const CREATESTRUCT& create) {
    auto s = std::make_shared<ComboState>();
    Combos().Of(hwnd) = s;
    s->self = hwnd;
    s->style = static_cast<DWORD>(create.style);
    // Scroll bars asked for belong to the list; the field has none.
    SetWindowLongPtr(hwnd, GWL_STYLE, GetWindowLongPtr(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_VSCROLL | WS_HSCROLL));
    s->fieldItemHeight = TextItemHeight(*s);
    if (IsOwnerDrawn(*s)) s->fieldItemHeight = MeasureItem(ListOwner{hwnd, ODT_COMBOBOX}, -1, 0, s->fieldItemHeight);
    FitFieldHeight(*s);
    s->list = CreateComboList(*s, create, create.cy - FieldHeight(*s));
    if (!s->list) return -1;
    if (HasEdit(*s)) {
        s->edit = CreateEdit(*s, create);
        if (!s->edit) return -1;
    }
    // The field of a drop-down list shows the selection, and there is none yet.
    if (!s->edit) DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    Layout(*s);
    return 0;
}

// WM_SETTEXT of a drop-down list selects the item with that text (without regard to case).
LRESULT SetText(ComboState& s, LPARAM text) {
    if (s.edit) {
        SetEditText(s, text ? reinterpret_cast<const char*>(text) : "");
        return TRUE;
    }
    const LRESULT found = SendMessage(s.list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text ? text : reinterpret_cast<LPARAM>(""));
    if (found < 0) return CB_ERR;
    SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    ShowSelection(s);
    return TRUE;
}

void SetFont(ComboState& s, WPARAM wParam, LPARAM lParam) {
    KeepFont(s.self, s.font, wParam, lParam);
    if (s.edit) SendMessage(s.edit, WM_SETFONT, wParam, lParam);
    SendMessage(s.list, WM_SETFONT, wParam, lParam);
    if (!IsOwnerDrawn(s)) s.fieldItemHeight = TextItemHeight(s);
    FitFieldHeight(s);
    Layout(s);
}

// A press on the field: a drop-down opens (or closes) its list; with an edit only its button does.
void ButtonDown(ComboState& s, LPARAM lParam) {
    const HWND focus = GetFocus();
    if (focus != s.self && !IsChild(s.self, focus)) SetFocus(s.self);
    if (!DropsDown(s) || !IsWindow(s.self)) return;
    RECT client{};
    GetClientRect(s.self, &client);
    const int x = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
    if (s.edit && x < client.right - GetSystemMetrics(SM_CXVSCROLL)) return;
    if (s.dropped)
        CloseUp(s, false);
    else
        Drop(s);
}

// Notifications of the edit (id 1001) and of a simple combo's list, told on as the combo's own.
void ChildCommand(ComboState& s, LPARAM lParam) {
    const HWND child = HandleFromWord<HWND>(LOWORD(static_cast<DWORD_PTR>(lParam)));
    const WORD code = HIWORD(static_cast<DWORD_PTR>(lParam));
    if (child == s.edit) {
        switch (code) {
            case EN_UPDATE: if (!s.settingEditText) NotifyParent(s.self, CBN_EDITUPDATE); break;
            case EN_CHANGE: if (!s.settingEditText) NotifyParent(s.self, CBN_EDITCHANGE); break;
            case EN_SETFOCUS: NotifyParent(s.self, CBN_SETFOCUS); break;
            case EN_KILLFOCUS:
                if (s.dropped) CloseUp(s, false);
                // The field shows no selection while the combo is not the focus.
                SendMessage(s.edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
                if (IsWindow(s.self)) NotifyParent(s.self, CBN_KILLFOCUS);
                break;
            default: break;
        }
    } else if (child == s.list) {
        if (code == LBN_SELCHANGE) {
            TellSelectionChange(s, s.keyMoving);
        } else if (code == LBN_DBLCLK) {
            NotifyParent(s.self, CBN_DBLCLK);
        }
    }
}

void FocusChange(ComboState& s, UINT message) {
    InvalidateRect(s.self, nullptr, TRUE);
    if (s.edit) {
        // The combo hands its focus to the edit, which tells the combo of its own changes.
        if (message == WM_SETFOCUS) {
            SetFocus(s.edit);
            SendMessage(s.edit, EM_SETSEL, 0, -1);
        }
        return;
    }
    if (message == WM_KILLFOCUS && s.dropped) CloseUp(s, false);
    if (IsWindow(s.self)) NotifyParent(s.self, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

LRESULT CALLBACK ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return Create(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    std::shared_ptr<ComboState>* found = Combos().Find(hwnd);
    if (found == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
    const std::shared_ptr<ComboState> s = *found;
    LRESULT result = 0;
    if (HandleComboMessage(*s, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_SIZE: Layout(*s); return 0;
        case WM_PAINT: paint::PaintComboBox(hwnd); return 0;
        case WM_SETTEXT: return SetText(*s, lParam);
        case WM_GETTEXT: case WM_GETTEXTLENGTH:
            return s->edit ? SendMessage(s->edit, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
        case WM_SETFONT: SetFont(*s, wParam, lParam); return 0;
        case WM_GETFONT: return s->font.value();
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
        case WM_SETFOCUS: case WM_KILLFOCUS: FocusChange(*s, message); return 0;
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: ButtonDown(*s, lParam); return 0;
        case WM_KEYDOWN: case WM_SYSKEYDOWN:
            if (ComboKey(*s, static_cast<UINT>(wParam), message == WM_SYSKEYDOWN)) return 0;
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_CHAR:
            // Characters sent to an edit combo are typed into its edit.
            if (s->edit) return SendMessage(s->edit, message, wParam, lParam);
            ChangeSelectionThroughList(*s, message, wParam);
            return 0;
        case WM_COMMAND: ChildCommand(*s, lParam); return 0;
        case WM_ENABLE:
            if (!wParam && s->dropped) CloseUp(*s, false);
            if (s->edit) EnableWindow(s->edit, static_cast<BOOL>(wParam));
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_CANCELMODE:
            if (s->dropped) CloseUp(*s, false);
            return 0;
        case WM_DESTROY:
            if (GetCapture() == s->list) ReleaseCapture();
            DestroyWindow(s->list);
            return 0;
        case WM_NCDESTROY: Combos().Forget(hwnd); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void Layout(const ComboState& s) {
    RECT client{};
    GetClientRect(s.self, &client);
    const int field = FieldHeight(s);
    const int button = DropsDown(s) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    if (s.edit) MoveWindow(s.edit, 0, 0, std::max<int>(client.right - button, 0), field, TRUE);
    if (!DropsDown(s) && s.list) MoveWindow(s.list, 0, field, client.right, std::max<int>(client.bottom - field, 0), TRUE);
}

void FitFieldHeight(const ComboState& s) {
    if (!DropsDown(s)) return;
    RECT window{};
    GetWindowRect(s.self, &window);
    SetWindowPos(s.self, NULL, 0, 0, window.right - window.left, FieldHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::shared_ptr<ComboState> FindCombo(HWND combo) {
    std::shared_ptr<ComboState>* s = Combos().Find(combo);
    return s ? *s : nullptr;
}

bool HasEdit(const ComboState& s) { return Kind(s) != CBS_DROPDOWNLIST; }

bool DropsDown(const ComboState& s) { return Kind(s) == CBS_DROPDOWN || Kind(s) == CBS_DROPDOWNLIST; }

int Selection(const ComboState& s) { return static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0)); }

void TellSelectionChange(ComboState& s, bool byKey) {
    const HWND self = s.self;
    const bool editShowsOldText = s.edit && byKey;
    if (!editShowsOldText) ShowSelection(s);
    NotifyParent(self, CBN_SELCHANGE);
    if (editShowsOldText && IsWindow(self)) ShowSelection(s);
}

void ShowSelection(ComboState& s) {
    const std::string text = ItemText(s, Selection(s));
    if (s.edit) {
        SetEditText(s, text.c_str());
        SendMessage(s.edit, EM_SETSEL, 0, -1);
    } else {
        DefWindowProc(s.self, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        InvalidateRect(s.self, nullptr, TRUE);
    }
}

}  // namespace layer::controls
