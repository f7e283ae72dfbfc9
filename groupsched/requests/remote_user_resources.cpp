// Template 159: the name to resolve with the address book beside it, the statement appended to
// the mailed request, the users added, and the buttons down the right side.
#include "groupsched/requests/remote_user_resources.h"

#include "groupsched/data/teamcal_ids.h"
#include "win/windows.h"

namespace {

using Item = layer::DialogItemTemplate;

// DS_SETFONT makes the template's font name and size count.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr short kButtonX = 186;
constexpr short kButtonWidth = 52;

// Builds one button of the right-hand column. With x 186 and width 52 it ends at 238, which leaves
// 6 units to the dialog's edge at 244.
Item Button(WORD id, const char* text, short y, DWORD style = kButton) {
    return {id, "button", text, style, kButtonX, y, kButtonWidth, 14};
}

// The order of the items is the tab order, and a label's mnemonic goes to the control after it, so
// each label must stay directly before its field. LBS_NOTIFY is needed for the selection messages,
// and LBS_SORT decides the line at which the dialog files each entry. Add and Remove start
// disabled to suit an empty name and no selection.
const layer::DialogTemplate kDialogs[] = {
    {IDD_REMOTE_USER, kDialogStyle, "Remote User", 0, 0, 244, 170, "MS Sans Serif", 8,
     {
         {0, "static", "Remote User's &Name:", SS_LEFT, 6, 8, 80, 8},
         {IDC_REMOTE_NAME, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 6, 18, 120, 12},
         {IDC_REMOTE_ADDRESS_BOOK, "button", "A&ddress...", kButton, 130, 17, 48, 14},
         {IDC_REMOTE_STATEMENT_LABEL, "static", "Appended &Personalized Statement (Max. 255 chars.)", SS_LEFT, 6, 36,
          172, 8},
         {IDC_REMOTE_STATEMENT, "edit", "",
          ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 46, 172, 40},
         {0, "static", "&Users Added:", SS_LEFT, 6, 92, 80, 8},
         {IDC_REMOTE_ADDED, "listbox", "", LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 102, 172,
          62},
         Button(IDC_REMOTE_ADD, "&Add User", 6, kButton | WS_DISABLED),
         Button(IDC_REMOTE_REMOVE, "&Remove User", 23, kButton | WS_DISABLED),
         Button(IDCANCEL, "&Close", 48, BS_DEFPUSHBUTTON | WS_TABSTOP),
         Button(IDC_HELP_BUTTON, "&Help...", 65),
     }},
};
// The %1 is replaced with the name the user typed before the message is shown.
const layer::StringResource kStrings[] = {
    {IDS_DEFAULT_STATEMENT, "Please let me know of your attendance at the earliest convenience."},
    {IDS_NAME_NOT_FOUND,
     "'%1' could not be found.  Enter a different name or use the 'Address...' button to browse and select names "
     "from the address book."},
};
const layer::ResourceTable kResources{.dialogs = kDialogs, .strings = kStrings};
// Must stay below the tables: objects of one source file are initialised in the order of their
// definition, and this one takes them over.
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE RemoteUserResources() { return resources.instance(); }

// FindString gives null for an unknown id; that becomes an empty string, so callers need no check.
CString RemoteUserString(UINT id) {
    const char* text = layer::FindString(resources.instance(), id);
    return CString(text ? text : "");
}
