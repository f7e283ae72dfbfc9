// The "edit" control's state and the parts its window procedure is made of (internal).
#pragma once

#include <string>

#include "controls/edit/edit_text.h"
#include "win/controls.h"

namespace layer::controls::edit {

struct EditState {
    EditText text;
    UINT limit = kEditDefaultLimit;
    bool modified = false;
    char passwordChar = 0;  // what a password edit shows for each character; 0 shows the text
    HFONT font;
    bool tracking = false;  // the left button is down in the control
    // Up and down keep to the column where a run of them began, while the caret is where the last
    // one put it.
    int goalColumn = 0;
    int goalCaret = -1;
};

EditState& StateOf(HWND hwnd);
DWORD StyleOf(HWND hwnd);

// Who puts text in: the person typing (refused whole, with a beep, when it does not fit the
// limit) or a program (cut to fit).
enum class Source { Typing, Program };
// Replaces the selection with text, folded to the control's case and kept within its limit; sends
// EN_MAXTEXT when it does not fit and EN_UPDATE/EN_CHANGE when the text changed.
void Insert(HWND hwnd, std::string text, Source source);
// Replaces the selection as a program or a paste does: cut to the limit, and at the first line
// break in a single-line control.
void InsertText(HWND hwnd, const std::string& text);
// After the text changed by an edit: marks it modified, asks for a repaint, notifies the parent.
void Edited(HWND hwnd);

// WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR (edit_clipboard.cpp).
LRESULT OnClipboard(HWND hwnd, UINT message);
// The clipboard request or undo (WM_UNDO) a typed control character stands for (Ctrl+X, Ctrl+C,
// Ctrl+V, Ctrl+Z), or 0.
UINT RequestForControlCharacter(char c);

// Keyboard and mouse.
LRESULT OnKeyDown(HWND hwnd, UINT virtualKey);
LRESULT OnChar(HWND hwnd, char c);
LRESULT OnMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace layer::controls::edit
