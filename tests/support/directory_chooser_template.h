// A directory chooser's template for the common file dialog, as the system's callers declare one:
// the directory list and the drives box shown, the rest of the common dialog present but hidden,
// and a status line (1103).
#pragma once

#include "win/windows.h"

namespace testsupport {

constexpr WORD kDirectoryChooserTemplate = 1536;
constexpr int kDirectoryChooserStatus = 1103;

inline const layer::DialogTemplate kDirectoryChooser = {
    kDirectoryChooserTemplate, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Choose Directory",
    20, 20, 200, 130, "MS Sans Serif", 8,
    {
        {edt1, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 6, 90, 12, 0, true},
        {lst1, "listbox", "", LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER, 6, 20, 90, 40, 0, true},
        {stc1, "static", "", SS_LEFT | SS_NOPREFIX, 6, 6, 130, 9},
        {lst2, "listbox", "", LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 18, 130, 60},
        {cmb1, "combobox", "", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL, 6, 80, 90, 40, 0, true},
        {cmb2, "combobox", "", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 6, 84, 130, 40},
        {chx1, "button", "&Read Only", BS_AUTOCHECKBOX, 6, 100, 50, 10, 0, true},
        {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 144, 6, 50, 14},
        {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 144, 24, 50, 14},
        {pshHelp, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP, 144, 42, 50, 14},
        {kDirectoryChooserStatus, "static", "", SS_LEFT, 6, 116, 180, 9},
    }};

}  // namespace testsupport
