// Edits: the text in the window colours from the top left (a single line centred in its height),
// the selection in the highlight colours while the control has the focus (always with
// ES_NOHIDESEL), the caret as a one-pixel line at its place while focused; a password edit shows
// its password character for every character; a disabled one greys its text.
#include <algorithm>
#include <string>

#include "controls/edit/edit.h"
#include "controls/paint_controls.h"
#include "fonts/font_metrics.h"
#include "paint/paint_common.h"

namespace layer::paint {
namespace {

constexpr int kMargin = 1;  // left of the text

struct EditPainting {
    HDC dc;
    HFONT font;
    int lineHeight;
    bool enabled;
    bool showSelection;
};

std::string Shown(const controls::edit::EditState& s, const std::string& line) {
    return s.passwordChar ? std::string(line.size(), s.passwordChar) : line;
}

int WidthOf(const EditPainting& p, const std::string& text) { return text::TextWidth(p.font, text); }

// One line at y: the part before the selection, the selected part on the highlight, the rest.
void PaintLine(const EditPainting& p, const std::string& shown, int y, int selFrom, int selTo) {
    const int count = static_cast<int>(shown.size());
    selFrom = std::clamp(selFrom, 0, count);
    selTo = std::clamp(selTo, selFrom, count);
    if (!p.enabled) SetTextColor(p.dc, GetSysColor(COLOR_GRAYTEXT));
    TextOut(p.dc, kMargin, y, shown.c_str(), count);
    if (!p.showSelection || selFrom == selTo) return;
    int x = kMargin + WidthOf(p, shown.substr(0, static_cast<std::size_t>(selFrom)));
    std::string selected = shown.substr(static_cast<std::size_t>(selFrom), static_cast<std::size_t>(selTo - selFrom));
    COLORREF text = SetTextColor(p.dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    COLORREF back = SetBkColor(p.dc, GetSysColor(COLOR_HIGHLIGHT));
    int mode = SetBkMode(p.dc, OPAQUE);
    TextOut(p.dc, x, y, selected.c_str(), static_cast<int>(selected.size()));
    SetBkMode(p.dc, mode);
    SetBkColor(p.dc, back);
    SetTextColor(p.dc, text);
}

}  // namespace

void PaintEdit(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const controls::edit::EditState& s = controls::edit::StateOf(hwnd);
    const controls::EditText& t = s.text;
    RECT client{};
    GetClientRect(hwnd, &client);
    HBRUSH background = ControlBrush(hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &client, background);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd));
    const bool focused = GetFocus() == hwnd;
    const bool noHide = (GetWindowLong(hwnd, GWL_STYLE) & ES_NOHIDESEL) != 0;
    EditPainting p{dc, s.font, text::MetricsOf(s.font).height, IsDrawnEnabled(hwnd), focused || noHide};
    SetBkMode(dc, TRANSPARENT);
    const int firstY = t.multiLine() ? 0 : std::max(0, (client.bottom - p.lineHeight) / 2);
    for (int line = 0; line < t.LineCount(); ++line) {
        int y = firstY + line * p.lineHeight;
        if (y >= client.bottom) break;
        int start = t.LineStart(line);
        PaintLine(p, Shown(s, t.Line(line)), y, t.selectionStart() - start, t.selectionEnd() - start);
    }
    if (focused) {
        int line = t.LineOf(t.caret());
        int column = t.caret() - t.LineStart(line);
        int x = kMargin + WidthOf(p, Shown(s, t.Line(line).substr(0, static_cast<std::size_t>(column))));
        int y = firstY + line * p.lineHeight;
        Line(dc, x, y, x, y + p.lineHeight, GetSysColor(COLOR_WINDOWTEXT));
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

}  // namespace layer::paint
