// The dialog manager's state of each dialog window (internal).
#pragma once

#include <functional>
#include <string>

#include "win/dialogs.h"
#include "win/scripted_user.h"

namespace layer::dialogs {

struct DialogState {
    bool modal = false;
    bool ended = false;
    int result = 0;
    WORD defaultId = IDOK;
    HWND savedFocus;
    int baseX = 6;  // dialog base units of the dialog's font
    int baseY = 13;
    HFONT font;     // the template's font, made for this dialog and deleted with it; NULL: none
};

// The state of a dialog window, or null for any other window.
DialogState* Find(HWND dialog);

// Creates the dialog window and its controls from a template and sends WM_INITDIALOG.
HWND Create(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner, DLGPROC proc, LPARAM initParam,
            bool modal);

// Runs a modal loop for a created dialog until EndDialog; returns its result. The owner is
// disabled meanwhile. filterCode is the message-filter code of the loop; cancel is what the
// scripted user does when it has nothing (more) for this dialog.
int RunModal(HWND dialog, HWND owner, script::ModalInfo info, int filterCode, const std::function<void()>& cancel);

}  // namespace layer::dialogs
