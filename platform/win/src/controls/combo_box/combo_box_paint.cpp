// Combo boxes: a drop-down's button with its down arrow at the right; a drop-down list's field
// with the selected item (drawn by the owner when owner-drawn), highlighted with the focus
// rectangle while the combo has the focus. An edit or a simple combo's list paint themselves.
#include <string>

#include "controls/combo_box/combo_box.h"
#include "controls/paint_controls.h"
#include "paint/paint_common.h"
#include "paint/paint_owner_draw.h"
#include "win/list_controls.h"
#include "win/three_d_look.h"
#include "win/message_queue.h"

namespace layer::paint {
namespace {

void PaintDropButton(HDC dc, const RECT& r, bool enabled) {
    Fill(dc, r, COLOR_BTNFACE);
    Outline(dc, r, COLOR_WINDOWFRAME);
    Bevel(dc, Inset(r, 1), 1, false);
    DrawArrow(dc, r, Arrow::Down, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

void PaintField(HDC dc, const controls::ComboState& s, const RECT& field, bool focused, bool enabled) {
    if (HasThreeDLook(s.self)) {
        Bevel(dc, field, 1, true);
    } else {
        Outline(dc, field, COLOR_WINDOWFRAME);
    }
    RECT inside = Inset(field, 1);
    Fill(dc, inside, COLOR_WINDOW);
    const int selection = controls::Selection(s);
    if (s.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        if (selection < 0) return;
        auto data = static_cast<ULONG_PTR>(SendMessage(s.list, LB_GETITEMDATA, static_cast<WPARAM>(selection), 0));
        UINT state = (focused ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        SendDrawItem(s.self, ODT_COMBOBOX, s.self, dc, static_cast<UINT>(selection), ODA_DRAWENTIRE, state, inside,
                     data);
        return;
    }
    RECT text = Inset(inside, 1);
    if (focused) Fill(dc, text, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT inset{text.left + 2, text.top, text.right, text.bottom};
    Text(dc, WindowText(s.self), inset, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX, enabled);
    if (focused) DrawFocusRect(dc, &text);
}

}  // namespace

void PaintComboBox(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const std::shared_ptr<controls::ComboState> s = controls::FindCombo(hwnd);
    if (s && controls::DropsDown(*s)) {
        RECT client{};
        GetClientRect(hwnd, &client);
        HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd));
        HBRUSH background = ControlBrush(hwnd, dc, CTLCOLOR_LISTBOX);
        FillRect(dc, &client, background);
        const bool enabled = IsDrawnEnabled(hwnd);
        const int button = GetSystemMetrics(SM_CXVSCROLL);
        PaintDropButton(dc, RECT{client.right - button, client.top, client.right, client.bottom}, enabled);
        if (!s->edit)
            PaintField(dc, *s, RECT{client.left, client.top, client.right - button + 1, client.bottom},
                       GetFocus() == hwnd, enabled);
        SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

}  // namespace layer::paint
