// The "edit" control's keyboard and mouse: caret movement and selection with the shift key,
// deleting, typing, and placing the caret with the mouse.
#include <algorithm>
#include <optional>

#include "controls/edit/edit.h"
#include "fonts/font_metrics.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::controls::edit {
namespace {

bool IsReadOnly(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }
bool IsDown(UINT virtualKey) { return GetKeyState(static_cast<int>(virtualKey)) < 0; }

int LinesPerPage(HWND hwnd, const EditState& s) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return std::max(1, client.bottom / text::MetricsOf(s.font).height);
}

bool IsVerticalMove(UINT virtualKey) {
    return virtualKey == VK_UP || virtualKey == VK_DOWN || virtualKey == VK_PRIOR || virtualKey == VK_NEXT;
}

// The caret's new place for a movement key, or nothing when the key does not move it.
std::optional<int> Movement(HWND hwnd, const EditState& s, UINT virtualKey, bool shift, bool control) {
    const EditText& t = s.text;
    int caret = t.caret();
    int line = t.LineOf(caret);
    int column = s.goalCaret == caret ? s.goalColumn : caret - t.LineStartOf(caret);
    // A single-line control takes up and down as left and right.
    if (!t.multiLine() && virtualKey == VK_UP) virtualKey = VK_LEFT;
    if (!t.multiLine() && virtualKey == VK_DOWN) virtualKey = VK_RIGHT;
    // Without shift, an arrow across a selection lands at its near edge.
    bool collapses = !shift && !control && t.hasSelection();
    switch (virtualKey) {
        case VK_LEFT:
            if (collapses) return t.selectionStart();
            return control ? t.PreviousWordStart(caret) : t.PreviousPosition(caret);
        case VK_RIGHT:
            if (collapses) return t.selectionEnd();
            return control ? t.NextWordStart(caret) : t.NextPosition(caret);
        case VK_HOME: return control ? 0 : t.LineStartOf(caret);
        case VK_END: return control ? t.length() : t.LineEndOf(caret);
        case VK_UP: return t.PositionAt(line - 1, column);
        case VK_DOWN: return t.PositionAt(line + 1, column);
        case VK_PRIOR: return t.PositionAt(line - LinesPerPage(hwnd, s), column);
        case VK_NEXT: return t.PositionAt(line + LinesPerPage(hwnd, s), column);
        default: return std::nullopt;
    }
}

// What the control shows of a line: a password edit shows its password character instead.
std::string Shown(const EditState& s, const std::string& line) {
    return s.passwordChar ? std::string(line.size(), s.passwordChar) : line;
}

// The character boundary nearest to a point of the client area (text laid out from the top left).
int PositionAtPoint(const EditState& s, LPARAM lParam) {
    const EditText& t = s.text;
    int x = static_cast<SHORT>(LOWORD(lParam));
    int y = static_cast<SHORT>(HIWORD(lParam));
    int line = t.multiLine() ? std::clamp(y / text::MetricsOf(s.font).height, 0, t.LineCount() - 1) : 0;
    std::string shown = Shown(s, t.Line(line));
    int column = 0;
    for (int c = 1; c <= static_cast<int>(shown.size()); ++c) {
        int before = text::TextWidth(s.font, shown.substr(0, static_cast<std::size_t>(c - 1)));
        int after = text::TextWidth(s.font, shown.substr(0, static_cast<std::size_t>(c)));
        if (x < (before + after + 1) / 2) break;
        column = c;
    }
    return t.PositionAt(line, column);
}

void StopTracking(HWND hwnd, EditState& s) {
    s.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace

LRESULT OnKeyDown(HWND hwnd, UINT virtualKey) {
    EditState& s = StateOf(hwnd);
    if (virtualKey == VK_DELETE) {
        if (!IsReadOnly(hwnd) && s.text.DeleteForward()) Edited(hwnd);
        return 0;
    }
    bool shift = IsDown(VK_SHIFT);
    std::optional<int> to = Movement(hwnd, s, virtualKey, shift, IsDown(VK_CONTROL));
    if (!to) return 0;
    if (IsVerticalMove(virtualKey) && s.text.multiLine()) {
        if (s.goalCaret != s.text.caret()) s.goalColumn = s.text.caret() - s.text.LineStartOf(s.text.caret());
        s.goalCaret = *to;
    }
    s.text.MoveCaret(*to, shift);
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}

LRESULT OnChar(HWND hwnd, char c) {
    // Sent to the window itself, so that a procedure put on the control sees the request too.
    if (UINT request = RequestForControlCharacter(c)) {
        SendMessage(hwnd, request, 0, 0);
        return 0;
    }
    if (IsReadOnly(hwnd)) return 0;
    EditState& s = StateOf(hwnd);
    bool multiLine = s.text.multiLine();
    switch (c) {
        case '\b':
            if (s.text.DeleteBackward()) Edited(hwnd);
            return 0;
        // Enter reaches the control only when the dialog manager left it alone (see WM_GETDLGCODE).
        case '\r':
            if (multiLine) Insert(hwnd, "\r\n", Source::Typing);
            return 0;
        case '\t':
            if (multiLine) Insert(hwnd, "\t", Source::Typing);
            return 0;
        default:
            if (static_cast<unsigned char>(c) >= 0x20) Insert(hwnd, std::string(1, c), Source::Typing);
            return 0;
    }
}

LRESULT OnMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN: {
            if (GetFocus() != hwnd) SetFocus(hwnd);
            if (!IsWindow(hwnd)) return 0;
            EditState& s = StateOf(hwnd);
            s.text.MoveCaret(PositionAtPoint(s, lParam), (wParam & MK_SHIFT) != 0);
            s.tracking = true;
            SetCapture(hwnd);
            break;
        }
        case WM_LBUTTONDBLCLK: {
            EditState& s = StateOf(hwnd);
            auto [start, end] = s.text.WordAt(PositionAtPoint(s, lParam));
            s.text.Select(start, end);
            break;
        }
        case WM_MOUSEMOVE: {
            EditState& s = StateOf(hwnd);
            if (!s.tracking) return 0;
            s.text.MoveCaret(PositionAtPoint(s, lParam), true);
            break;
        }
        default: StopTracking(hwnd, StateOf(hwnd)); return 0;  // button up, cancel mode
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
}

}  // namespace layer::controls::edit
