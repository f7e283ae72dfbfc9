// The "edit" control's clipboard: cut and copy put the selection on the clipboard (never a
// password's), paste replaces the selection with the clipboard's text, clear deletes the
// selection. A read-only control only copies.
#include <string>

#include "controls/edit/edit.h"
#include "system/clipboard_text.h"
#include "win/messages.h"

namespace layer::controls::edit {
namespace {

bool IsReadOnly(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }

std::string SelectedText(const EditText& t) {
    return t.text().substr(static_cast<std::size_t>(t.selectionStart()),
                           static_cast<std::size_t>(t.selectionEnd() - t.selectionStart()));
}

// False when there is nothing the control may give away.
bool Copy(HWND hwnd) {
    const EditState& s = StateOf(hwnd);
    if (s.passwordChar != 0 || !s.text.hasSelection()) return false;
    clipboard::SetText(SelectedText(s.text));
    return true;
}

void Clear(HWND hwnd) {
    if (IsReadOnly(hwnd)) return;
    if (StateOf(hwnd).text.ReplaceSelection("")) Edited(hwnd);
}

}  // namespace

LRESULT OnClipboard(HWND hwnd, UINT message) {
    switch (message) {
        case WM_CUT:
            if (Copy(hwnd)) Clear(hwnd);
            break;
        case WM_COPY: Copy(hwnd); break;
        case WM_PASTE:
            if (!IsReadOnly(hwnd) && !clipboard::Text().empty()) InsertText(hwnd, clipboard::Text());
            break;
        case WM_CLEAR: Clear(hwnd); break;
        default: break;
    }
    return 0;
}

UINT RequestForControlCharacter(char c) {
    switch (c) {
        case 'X' - '@': return WM_CUT;
        case 'C' - '@': return WM_COPY;
        case 'V' - '@': return WM_PASTE;
        case 'Z' - '@': return WM_UNDO;
        default: return 0;
    }
}

}  // namespace layer::controls::edit
