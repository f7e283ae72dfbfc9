// Buttons in the plain grey style: push buttons as raised grey faces in a black outline (two
// pixels for the default button, the bevel inverted while pushed), check boxes as a 12 x 12 box
// with an X, radio buttons as a circle with a dot, group boxes as a frame whose top line the text
// breaks. The focus shows as a dotted rectangle around the text; a disabled button's text is grey.
#include <string>

#include "controls/paint_controls.h"
#include "paint/paint_common.h"
#include "paint/paint_owner_draw.h"
#include "win/controls.h"
#include "win/three_d_look.h"

namespace layer::paint {
namespace {

constexpr int kMarkSize = 12;  // check box and radio button marks
constexpr int kMarkGap = 4;    // between the mark and the text
constexpr int kGroupIndent = 8;

struct Painting {
    HWND hwnd;
    HDC dc;
    RECT client;
    std::string text;
    bool enabled;
};

void FocusAround(const Painting& p, const RECT& textRect, UINT format) {
    if (p.text.empty()) return;
    RECT r = TextBounds(p.dc, p.text, textRect, format);
    r = RECT{r.left - 2, r.top - 1, r.right + 2, r.bottom + 1};
    DrawFocusRect(p.dc, &r);
}

void PushButton(const Painting& p, const ButtonLook& look) {
    const bool isDefault = look.kind == BS_DEFPUSHBUTTON;
    RECT r = p.client;
    Outline(p.dc, r, COLOR_WINDOWFRAME);
    // The corners are left in the parent's colour, which rounds the outline.
    COLORREF around = GetBkColor(p.dc);
    SetPixel(p.dc, r.left, r.top, around);
    SetPixel(p.dc, r.right - 1, r.top, around);
    SetPixel(p.dc, r.left, r.bottom - 1, around);
    SetPixel(p.dc, r.right - 1, r.bottom - 1, around);
    RECT face = Inset(r, 1);
    if (isDefault) {
        Outline(p.dc, face, COLOR_WINDOWFRAME);
        face = Inset(face, 1);
    }
    Fill(p.dc, face, COLOR_BTNFACE);
    RECT textRect = face;
    if (look.pushed) {
        Line(p.dc, face.left, face.top, face.right, face.top, GetSysColor(COLOR_BTNSHADOW));
        Line(p.dc, face.left, face.top, face.left, face.bottom, GetSysColor(COLOR_BTNSHADOW));
        textRect = RECT{textRect.left + 1, textRect.top + 1, textRect.right + 1, textRect.bottom + 1};
    } else {
        Bevel(p.dc, face, 2, false);
    }
    SetTextColor(p.dc, GetSysColor(COLOR_BTNTEXT));
    const UINT format = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    Text(p.dc, p.text, textRect, format, p.enabled);
    if (look.focused) FocusAround(p, textRect, format);
}

RECT MarkRect(const Painting& p, bool textLeft) {
    int top = p.client.top + (Height(p.client) - kMarkSize) / 2;
    int left = textLeft ? p.client.right - kMarkSize : p.client.left;
    return RECT{left, top, left + kMarkSize, top + kMarkSize};
}

void CheckMark(const Painting& p, const RECT& box, const ButtonLook& look) {
    Fill(p.dc, box, look.check == BST_INDETERMINATE ? COLOR_BTNFACE : COLOR_WINDOW);
    Outline(p.dc, box, COLOR_WINDOWFRAME);
    if (look.pushed) Outline(p.dc, Inset(box, 1), COLOR_WINDOWFRAME);
    if (look.check == BST_UNCHECKED) return;
    COLORREF ink = GetSysColor(look.check == BST_INDETERMINATE ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
    Line(p.dc, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, ink);
    Line(p.dc, box.left + 1, box.bottom - 2, box.right - 1, box.top, ink);
}

void RadioMark(const Painting& p, const RECT& box, const ButtonLook& look) {
    HGDIOBJ oldPen = SelectObject(p.dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(p.dc, GetSysColorBrush(COLOR_WINDOW));
    Ellipse(p.dc, box.left, box.top, box.right, box.bottom);
    if (look.pushed) Ellipse(p.dc, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
    if (look.check) {
        SelectObject(p.dc, GetStockObject(BLACK_BRUSH));
        Ellipse(p.dc, box.left + 3, box.top + 3, box.right - 3, box.bottom - 3);
    }
    SelectObject(p.dc, oldBrush);
    SelectObject(p.dc, oldPen);
}

void MarkButton(const Painting& p, const ButtonLook& look, bool radio) {
    const bool textLeft = (GetWindowLong(p.hwnd, GWL_STYLE) & BS_LEFTTEXT) != 0;
    RECT box = MarkRect(p, textLeft);
    if (radio) RadioMark(p, box, look);
    else CheckMark(p, box, look);
    RECT textRect = p.client;
    if (textLeft) textRect.right = box.left - kMarkGap;
    else textRect.left = box.right + kMarkGap;
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    Text(p.dc, p.text, textRect, format, p.enabled);
    if (look.focused) FocusAround(p, textRect, format);
}

void GroupBox(const Painting& p, HBRUSH background) {
    RECT textRect{p.client.left + kGroupIndent, p.client.top, p.client.right - kGroupIndent, p.client.bottom};
    RECT bounds = TextBounds(p.dc, p.text, textRect, DT_SINGLELINE | DT_LEFT);
    RECT frame = p.client;
    frame.top += Height(bounds) / 2;
    if (HasThreeDLook(p.hwnd)) {
        // Etched: a shadow line with a highlight line beside it.
        Outline(p.dc, RECT{frame.left + 1, frame.top + 1, frame.right, frame.bottom}, COLOR_BTNHIGHLIGHT);
        Outline(p.dc, RECT{frame.left, frame.top, frame.right - 1, frame.bottom - 1}, COLOR_BTNSHADOW);
    } else {
        Outline(p.dc, frame, COLOR_WINDOWFRAME);
    }
    if (p.text.empty()) return;
    RECT gap{bounds.left - 2, bounds.top, bounds.right + 2, bounds.bottom};
    FillRect(p.dc, &gap, background);
    Text(p.dc, p.text, textRect, DT_SINGLELINE | DT_LEFT, p.enabled);
}

UINT OwnerDrawState(HWND hwnd, const ButtonLook& look) {
    return (look.pushed ? ODS_SELECTED : 0) | (look.focused ? ODS_FOCUS : 0) |
           (IsDrawnEnabled(hwnd) ? 0 : ODS_DISABLED);
}

void DrawOwnerButton(HWND hwnd, HDC dc, const ButtonLook& look, UINT action) {
    RECT client{};
    GetClientRect(hwnd, &client);
    SendDrawItem(hwnd, ODT_BUTTON, hwnd, dc, 0, action, OwnerDrawState(hwnd, look), client, 0);
}

}  // namespace

void PaintButton(HWND hwnd, const ButtonLook& look) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (look.kind == BS_OWNERDRAW) {
        DrawOwnerButton(hwnd, dc, look, ODA_DRAWENTIRE);
        EndPaint(hwnd, &ps);
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd));
    HBRUSH background = ControlBrush(hwnd, dc, CTLCOLOR_BTN);
    Painting p{hwnd, dc, RECT{}, WindowText(hwnd), IsDrawnEnabled(hwnd)};
    GetClientRect(hwnd, &p.client);
    FillRect(dc, &p.client, background);
    switch (look.kind) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: MarkButton(p, look, false); break;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: MarkButton(p, look, true); break;
        case BS_GROUPBOX: GroupBox(p, background); break;
        default: PushButton(p, look); break;
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

void RedrawOwnerButton(HWND hwnd, const ButtonLook& look, UINT action) {
    HDC dc = GetDC(hwnd);
    DrawOwnerButton(hwnd, dc, look, action);
    ReleaseDC(hwnd, dc);
}

}  // namespace layer::paint
