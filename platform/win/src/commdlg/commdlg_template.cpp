// The layer's own template of the file dialogs: name field and file list on the left, directory
// text and list on the right, type and drive combos below, buttons at the side.
#include "commdlg/commdlg_dialog.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/list_controls.h"

namespace layer::commdlg {

const DialogTemplate& StandardTemplate() {
    constexpr DWORD kList = LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    constexpr WORD kNoId = 0xFFFF;
    static const DialogTemplate standard{
        0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Open", 36, 24, 268, 134,
        "MS Sans Serif", 8,
        {
            {stc3, "static", "File &Name:", SS_LEFT, 6, 6, 76, 9},
            {edt1, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 16, 90, 12},
            {lst1, "listbox", "", kList, 6, 32, 90, 68},
            {kNoId, "static", "&Directories:", SS_LEFT, 110, 6, 92, 9},
            {stc1, "static", "", SS_LEFT | SS_NOPREFIX, 110, 18, 92, 9},
            {lst2, "listbox", "", kList, 110, 32, 92, 68},
            {stc2, "static", "List Files of &Type:", SS_LEFT, 6, 104, 90, 9},
            {cmb1, "combobox", "", kCombo, 6, 114, 90, 36},
            {stc4, "static", "Dri&ves:", SS_LEFT, 110, 104, 92, 9},
            {cmb2, "combobox", "", kCombo, 110, 114, 92, 68},
            {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 208, 6, 50, 14},
            {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 208, 24, 50, 14},
            {pshHelp, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 208, 46, 50, 14},
            {chx1, "button", "&Read Only", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 208, 68, 50, 12},
        }};
    return standard;
}

}  // namespace layer::commdlg
