// The file dialogs' dialog procedure: the hook's turn first, then filling the controls and the
// answers to the person's clicks in the lists and combos.
#include <map>

#include "commdlg/commdlg_dialog.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/list_controls.h"
#include "win/paths.h"
#include "win/window.h"

namespace layer::commdlg {
namespace {

struct Registry {
    std::map<HWND, FileDialog*> dialogs;
    FileDialog* pending = nullptr;  // claimed by the first message of a dialog nobody knows yet
};

Registry& Dialogs() {
    static Registry registry;
    return registry;
}

const ResetPart reset{[] { Dialogs() = Registry{}; }};

FileDialog* Claim(HWND dialog) {
    Registry& r = Dialogs();
    auto it = r.dialogs.find(dialog);
    if (it != r.dialogs.end()) return it->second;
    if (r.pending == nullptr) return nullptr;
    FileDialog* state = r.pending;
    r.pending = nullptr;
    r.dialogs[dialog] = state;
    return state;
}

void Hide(HWND dialog, int id) {
    if (HWND control = GetDlgItem(dialog, id)) ShowWindow(control, SW_HIDE);
}

void FillTypes(HWND dialog, const FileDialog& state) {
    SendDlgItemMessage(dialog, cmb1, CB_RESETCONTENT, 0, 0);
    for (const FileType& type : state.types)
        SendDlgItemMessage(dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(type.description.c_str()));
    DWORD index = state.ofn->nFilterIndex == 0 ? 1 : state.ofn->nFilterIndex;
    if (index > state.types.size()) index = 1;
    SendDlgItemMessage(dialog, cmb1, CB_SETCURSEL, index - 1, 0);
}

void Initialise(HWND dialog, FileDialog& state) {
    const OPENFILENAME& ofn = *state.ofn;
    if (ofn.lpstrTitle != nullptr) SetWindowText(dialog, ofn.lpstrTitle);
    else if (!state.customTemplate) SetWindowText(dialog, state.save ? "Save As" : "Open");
    if (ofn.lpstrInitialDir != nullptr && ofn.lpstrInitialDir[0] != '\0') SetCurrentDirectory(ofn.lpstrInitialDir);

    state.types = ParseFilter(ofn.lpstrFilter);
    FillTypes(dialog, state);
    SendDlgItemMessage(dialog, cmb2, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(dialog, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("/"));
    SendDlgItemMessage(dialog, cmb2, CB_SETCURSEL, 0, 0);

    std::string initial = ofn.lpstrFile;
    if (HasWildcard(initial)) state.typedPattern = initial;
    SetDlgItemText(dialog, edt1, initial.empty() ? CurrentPattern(dialog, state).c_str() : initial.c_str());

    CheckDlgButton(dialog, chx1, (ofn.Flags & OFN_READONLY) ? 1 : 0);
    // The flags only hide: a control that a custom template hides stays hidden.
    if (ofn.Flags & OFN_HIDEREADONLY) Hide(dialog, chx1);
    if (!(ofn.Flags & OFN_SHOWHELP)) Hide(dialog, pshHelp);
    ShowCurrentDirectory(dialog, state);
}

void NotifySelection(HWND dialog, const FileDialog& state, int listId) {
    LRESULT index = SendDlgItemMessage(dialog, listId, LB_GETCURSEL, 0, 0);
    WORD code = index < 0 ? CD_LBSELNOITEMS : CD_LBSELCHANGE;
    CallHook(dialog, state, LBSELCHMSG, static_cast<WPARAM>(listId), MAKELPARAM(static_cast<WORD>(index), code));
}

// The selected file's name goes into the name field.
void TakeSelectedFile(HWND dialog) {
    LRESULT index = SendDlgItemMessage(dialog, lst1, LB_GETCURSEL, 0, 0);
    if (index < 0) return;
    std::string name(static_cast<std::size_t>(SendDlgItemMessage(dialog, lst1, LB_GETTEXTLEN, index, 0)) + 1, '\0');
    SendDlgItemMessage(dialog, lst1, LB_GETTEXT, index, reinterpret_cast<LPARAM>(name.data()));
    SetDlgItemText(dialog, edt1, name.c_str());
}

// A new file type: the list goes by its pattern, and so does the name field unless it holds a name.
void ChangeType(HWND dialog, FileDialog& state) {
    state.typedPattern.clear();
    char typed[260] = {};
    GetDlgItemText(dialog, edt1, typed, sizeof typed);
    if (typed[0] == '\0' || HasWildcard(typed)) SetDlgItemText(dialog, edt1, CurrentPattern(dialog, state).c_str());
    ShowCurrentDirectory(dialog, state);
}

BOOL Command(HWND dialog, FileDialog& state, int id, WORD code) {
    switch (id) {
        case IDOK: HandleOk(dialog, state); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case lst2:
            if (code == LBN_DBLCLK) OpenSelectedDirectory(dialog, state);
            else if (code == LBN_SELCHANGE) NotifySelection(dialog, state, lst2);
            return TRUE;
        case lst1:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) TakeSelectedFile(dialog);
            if (code == LBN_SELCHANGE) NotifySelection(dialog, state, lst1);
            if (code == LBN_DBLCLK)
                SendMessage(dialog, WM_COMMAND, IDOK, MAKELPARAM(HandleWord(GetDlgItem(dialog, IDOK)), BN_CLICKED));
            return TRUE;
        case cmb1:
            if (code == CBN_SELCHANGE) ChangeType(dialog, state);
            return TRUE;
        case cmb2:
            // One drive: choosing it keeps the current directory, read again.
            if (code == CBN_SELCHANGE || code == CBN_CLOSEUP) ShowCurrentDirectory(dialog, state);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

void ExpectDialog(FileDialog& state) { Dialogs().pending = &state; }

void Forget(HWND dialog) {
    Dialogs().dialogs.erase(dialog);
    Dialogs().pending = nullptr;
}

bool CallHook(HWND dialog, const FileDialog& state, UINT message, WPARAM wParam, LPARAM lParam) {
    const OPENFILENAME& ofn = *state.ofn;
    if (!(ofn.Flags & OFN_ENABLEHOOK) || ofn.lpfnHook == nullptr) return false;
    return ofn.lpfnHook(dialog, message, wParam, lParam) != 0;
}

BOOL CALLBACK FileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    FileDialog* state = Claim(dialog);
    if (state == nullptr) return FALSE;
    if (message == WM_INITDIALOG) {
        // Filled once, before the hook hears of it; a second WM_INITDIALOG is the hook handing
        // the first one on.
        if (state->initialised) return FALSE;
        state->initialised = true;
        Initialise(dialog, *state);
        if (!(state->ofn->Flags & OFN_ENABLEHOOK)) return TRUE;
        auto ofn = reinterpret_cast<LPARAM>(state->ofn);
        return static_cast<BOOL>(state->ofn->lpfnHook(dialog, WM_INITDIALOG, wParam, ofn));
    }
    if (CallHook(dialog, *state, message, wParam, lParam)) return TRUE;
    if (message == WM_COMMAND) return Command(dialog, *state, LOWORD(wParam), HIWORD(lParam));
    return FALSE;
}

}  // namespace layer::commdlg
