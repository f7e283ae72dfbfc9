// The connection dialogs' templates. The directory chooser carries every control of the common
// Open dialog; those it does not use are there but hidden.
#include "groupsched/data/connection/connection_resources.h"

namespace {

// DS_SETFONT goes with the font name and size in each template; the dialog's units, and so all its
// positions, are scaled by that font.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// WS_GROUP starts a new group at OK, so the arrow keys move among the buttons from there on and
// not back into the fields.
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
// ES_AUTOHSCROLL lets the text run past the visible width, so the length has to be limited by the
// dialog itself.
constexpr DWORD kPasswordEdit = ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The order of the rows is the tab order, and a label's & key moves the focus to the next control
// that can take it, so each label has to stay ahead of its field. A closing true hides a control;
// hidden ones may share a place with visible ones, as "File &Name:" and "&Directories:" do at 6,
// 6. The height of a combo box includes its dropped list, which is why cmb2 may reach 94 + 40 =
// 134 in a dialog 130 high.
const layer::DialogTemplate kDialogs[] = {
    {IDD_WORKGROUP_DIRECTORY, kDialogStyle, "", 20, 20, 200, 130, "MS Sans Serif", 8,
     {
         {stc3, "static", "File &Name:", SS_LEFT, 6, 6, 76, 9, 0, true},
         {edt1, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 16, 90, 12, 0, true},
         {lst1, "listbox", "", LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER, 6, 30, 90, 40, 0, true},
         {0, "static", "&Directories:", SS_LEFT, 6, 6, 92, 9},
         {stc1, "static", "", SS_LEFT | SS_NOPREFIX, 6, 16, 130, 9},
         {lst2, "listbox", "", LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 28, 130, 52},
         {stc2, "static", "List Files of &Type:", SS_LEFT, 6, 72, 90, 9, 0, true},
         {cmb1, "combobox", "", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL, 6, 82, 90, 40, 0, true},
         {stc4, "static", "Dri&ves:", SS_LEFT, 6, 84, 92, 9},
         {cmb2, "combobox", "", CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 6, 94, 130, 40},
         {chx1, "button", "&Read Only", BS_AUTOCHECKBOX | WS_TABSTOP, 6, 100, 50, 10, 0, true},
         {IDOK, "button", "OK", kDefaultButton, 144, 6, 50, 14},
         {IDCANCEL, "button", "Cancel", kButton, 144, 24, 50, 14},
         {pshHelp, "button", "&Help", kButton, 144, 42, 50, 14},
         {IDC_DIRECTORY_STATUS, "static", "", SS_LEFT | SS_NOPREFIX, 6, 114, 188, 9},
     }},
    {IDD_ADMIN_PASSWORD, kDialogStyle, "Create Administrator Password", 0, 0, 186, 62, "MS Sans Serif", 8,
     {
         {0, "static", "&Password:", SS_LEFT, 6, 10, 40, 8},
         {IDC_ADMIN_PASSWORD, "edit", "", kPasswordEdit, 48, 8, 74, 12},
         {0, "static", "&Confirm:", SS_LEFT, 6, 28, 40, 8},
         {IDC_ADMIN_CONFIRM, "edit", "", kPasswordEdit, 48, 26, 74, 12},
         {IDOK, "button", "OK", kDefaultButton, 130, 6, 50, 14},
         {IDCANCEL, "button", "Cancel", kButton, 130, 23, 50, 14},
         {IDC_CONNECTION_HELP, "button", "&Help", kButton, 130, 40, 50, 14},
     }},
    {IDD_LOGIN, kDialogStyle, "Login To Workgroups", 0, 0, 200, 74, "MS Sans Serif", 8,
     {
         {0, "static", "#140", SS_ICON, 6, 8, 20, 20},
         {0, "static", "&Name:", SS_LEFT, 32, 10, 36, 8},
         {IDC_LOGIN_NAME, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 8, 68, 12},
         {0, "static", "&Password:", SS_LEFT, 32, 28, 36, 8},
         {IDC_LOGIN_PASSWORD, "edit", "", kPasswordEdit | ES_UPPERCASE, 70, 26, 68, 12},
         {IDC_LOGIN_SAVE_PASSWORD, "button", "&Save Password", BS_AUTOCHECKBOX | WS_TABSTOP, 70, 44, 68, 10},
         {IDOK, "button", "OK", kDefaultButton, 144, 6, 50, 14},
         {IDCANCEL, "button", "Cancel", kButton, 144, 23, 50, 14},
         {IDC_CONNECTION_HELP, "button", "&Help", kButton, 144, 40, 50, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
// Objects in one source file are set up from top to bottom, so the templates and the table have to
// stay above this one, which takes them.
const layer::ModuleResources resources{kResources};

}  // namespace

// A dialog that uses one of these templates calls this before it is shown, as CAdminPasswordDlg
// does in its constructor.
HINSTANCE ConnectionResources() { return resources.instance(); }
