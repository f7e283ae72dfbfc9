// The "edit" control: its state, its messages and its notifications. The text lives here, not in
// the window's own text, so that a password is kept in one place only.
#include "controls/edit/edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "controls/control_class.h"
#include "controls/control_common.h"
#include "controls/control_notify.h"
#include "controls/control_states.h"
#include "controls/paint_controls.h"
#include "system/recorder_internal.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::controls::edit {
namespace {

ControlStates<EditState>& States() {
    static ControlStates<EditState> states;
    return states;
}

const ResetPart reset{[] { States().Clear(); }};

bool Has(HWND hwnd, DWORD style) { return (StyleOf(hwnd) & style) != 0; }

std::string Folded(HWND hwnd, std::string text) {
    if (Has(hwnd, ES_UPPERCASE | ES_LOWERCASE)) {
        bool upper = Has(hwnd, ES_UPPERCASE);
        for (char& c : text) {
            auto u = static_cast<unsigned char>(c);
            c = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
        }
    }
    return text;
}

// Text put into a single-line control's selection ends at its first line break, as a paste does.
std::string OneLine(std::string text) {
    text.erase(std::min(text.find_first_of("\r\n"), text.size()));
    return text;
}

void Changed(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}

LRESULT CopyOut(const std::string& text, std::size_t room, char* out, bool terminate) {
    if (out == nullptr || room == 0) return 0;
    std::size_t n = std::min(text.size(), terminate ? room - 1 : room);
    std::memcpy(out, text.data(), n);
    if (terminate) out[n] = '\0';
    return static_cast<LRESULT>(n);
}

void Create(HWND hwnd, const CREATESTRUCT& cs) {
    EditState& s = StateOf(hwnd);
    s.text = EditText(Has(hwnd, ES_MULTILINE));
    if (Has(hwnd, ES_PASSWORD) && !s.text.multiLine()) s.passwordChar = '*';
    s.text.SetText(Folded(hwnd, cs.lpszName ? cs.lpszName : ""));
    // The window's own text stays empty: the control answers for its text.
    DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

// A multi-line control tells its parent nothing of a program setting its text, so that a dialog
// loading a notes field does not count itself changed; a single-line one notifies as for an edit.
LRESULT SetText(HWND hwnd, const char* text) {
    EditState& s = StateOf(hwnd);
    s.text.SetText(Folded(hwnd, text ? text : ""));
    s.modified = false;
    if (s.text.multiLine())
        InvalidateRect(hwnd, nullptr, TRUE);
    else
        Changed(hwnd);
    return TRUE;
}

LRESULT GetSelection(HWND hwnd, LPARAM endOut) {
    const EditText& t = StateOf(hwnd).text;
    if (endOut) *reinterpret_cast<DWORD*>(endOut) = static_cast<DWORD>(t.selectionEnd());
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(t.selectionStart()), static_cast<WORD>(t.selectionEnd())));
}

// EM_SETSEL: start -1 removes the selection (the caret stays), an end below 0 means the end of the
// text; the caret goes to the end given.
LRESULT SetSelection(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    EditText& t = StateOf(hwnd).text;
    int start = static_cast<int>(wParam);
    int end = lParam < 0 || lParam > t.length() ? t.length() : static_cast<int>(lParam);
    if (start < 0) t.Select(t.caret(), t.caret());
    else t.Select(start, end);
    InvalidateRect(hwnd, nullptr, FALSE);
    return TRUE;
}

// A position argument of -1 names the caret's line (EM_LINEINDEX) or the selection's first line.
int LineArgument(WPARAM wParam, int whenMinusOne) {
    return static_cast<int>(wParam) < 0 ? whenMinusOne : static_cast<int>(wParam);
}

// EM_LINELENGTH(-1): the characters of the selection's lines that are not selected.
LRESULT UnselectedOnSelectedLines(const EditText& t) {
    int first = t.LineStartOf(t.selectionStart());
    int last = t.LineEndOf(t.selectionEnd());
    return (t.selectionStart() - first) + (last - t.selectionEnd());
}

LRESULT GetLine(const EditText& t, WPARAM line, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr) return 0;
    WORD room;
    std::memcpy(&room, out, sizeof room);
    return CopyOut(t.Line(t.multiLine() ? static_cast<int>(line) : 0), room, out, false);
}

LRESULT SetPasswordChar(HWND hwnd, WPARAM c) {
    EditState& s = StateOf(hwnd);
    if (s.text.multiLine()) return 0;
    s.passwordChar = static_cast<char>(c);
    DWORD style = StyleOf(hwnd);
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(c ? style | ES_PASSWORD : style & ~ES_PASSWORD));
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT SetReadOnly(HWND hwnd, WPARAM readOnly) {
    DWORD style = StyleOf(hwnd);
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

// Tab, Esc and, without ES_WANTRETURN, Enter belong to the dialog even in a multi-line control:
// IsDialogMessage asks with the message in lParam.
LRESULT DialogCode(HWND hwnd, LPARAM lParam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!StateOf(hwnd).text.multiLine()) return code;
    if (const auto* msg = reinterpret_cast<const MSG*>(lParam);
        msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) {
        bool dialogKey = msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE ||
                         (msg->wParam == VK_RETURN && !Has(hwnd, ES_WANTRETURN));
        if (dialogKey) return code;
    }
    return code | DLGC_WANTALLKEYS;
}

LRESULT Undo(HWND hwnd) {
    if (!StateOf(hwnd).text.Undo()) return FALSE;
    Edited(hwnd);
    return TRUE;
}

LRESULT EditMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState& s = StateOf(hwnd);
    EditText& t = s.text;
    switch (message) {
        case EM_GETSEL: return GetSelection(hwnd, lParam);
        case EM_SETSEL: return SetSelection(hwnd, wParam, lParam);
        case EM_REPLACESEL: InsertText(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : ""); return 0;
        case EM_GETMODIFY: return s.modified;
        case EM_SETMODIFY: s.modified = wParam != 0; return 0;
        case EM_GETLINECOUNT: return t.LineCount();
        case EM_LINEINDEX: return t.LineStart(LineArgument(wParam, t.LineOf(t.caret())));
        case EM_LINEFROMCHAR: return t.LineOf(LineArgument(wParam, t.selectionStart()));
        case EM_LINELENGTH:
            if (static_cast<int>(wParam) < 0) return UnselectedOnSelectedLines(t);
            return t.LineLength(t.LineOf(static_cast<int>(wParam)));
        case EM_GETLINE: return GetLine(t, wParam, lParam);
        case EM_LIMITTEXT: s.limit = wParam ? wParam : kEditLargestLimit; return 0;
        case EM_GETLIMITTEXT: return s.limit;
        case EM_CANUNDO: return t.canUndo();
        case EM_UNDO: case WM_UNDO: return Undo(hwnd);
        case WM_CUT: case WM_COPY: case WM_PASTE: case WM_CLEAR: return OnClipboard(hwnd, message);
        case EM_EMPTYUNDOBUFFER: t.EmptyUndo(); return 0;
        case EM_SETPASSWORDCHAR: return SetPasswordChar(hwnd, wParam);
        case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(s.passwordChar);
        case EM_SETREADONLY: return SetReadOnly(hwnd, wParam);
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: Create(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
        case WM_NCDESTROY:
            States().Forget(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_SETTEXT: return SetText(hwnd, reinterpret_cast<const char*>(lParam));
        case WM_GETTEXT:
            return CopyOut(StateOf(hwnd).text.text(), wParam, reinterpret_cast<char*>(lParam), true);
        case WM_GETTEXTLENGTH: return StateOf(hwnd).text.length();
        case WM_SETFONT: return KeepFont(hwnd, StateOf(hwnd).font, wParam, lParam);
        case WM_GETFONT: return StateOf(hwnd).font.value();
        case WM_GETDLGCODE: return DialogCode(hwnd, lParam);
        case WM_SETFOCUS:
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            OnMouse(hwnd, WM_CANCELMODE, 0, 0);
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        case WM_PAINT: paint::PaintEdit(hwnd); return 0;
        case WM_KEYDOWN: return OnKeyDown(hwnd, wParam);
        case WM_CHAR: return OnChar(hwnd, static_cast<char>(wParam));
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE: case WM_LBUTTONUP: case WM_CANCELMODE:
            return OnMouse(hwnd, message, wParam, lParam);
        default: return EditMessage(hwnd, message, wParam, lParam);
    }
}

const ControlClass registration{"edit", EditProc, CS_DBLCLKS};

}  // namespace

EditState& StateOf(HWND hwnd) { return States().Of(hwnd); }

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

void Insert(HWND hwnd, std::string text, Source source) {
    EditState& s = StateOf(hwnd);
    text = Folded(hwnd, std::move(text));
    std::size_t kept = static_cast<std::size_t>(s.text.length() - (s.text.selectionEnd() - s.text.selectionStart()));
    std::size_t room = s.limit > kept ? s.limit - kept : 0;
    bool fits = text.size() <= room;
    if (!fits && source == Source::Typing) {
        layer::record::Event("beep", hwnd, "", 0);
        NotifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    if (!fits) {
        text.resize(room);
        if (!text.empty() && text.back() == '\r') text.pop_back();  // never half a line break
    }
    bool changed = s.text.ReplaceSelection(text, source == Source::Typing);
    if (!fits) NotifyParent(hwnd, EN_MAXTEXT);
    if (changed) Edited(hwnd);
}

void InsertText(HWND hwnd, const std::string& text) {
    Insert(hwnd, StateOf(hwnd).text.multiLine() ? text : OneLine(text), Source::Program);
}

void Edited(HWND hwnd) {
    if (EditState* s = States().Find(hwnd)) s->modified = true;
    Changed(hwnd);
}

}  // namespace layer::controls::edit
