/*
 * Holds the two dialog templates and the refusal texts as tables and files them under one module
 * instance. The tables are gathered into a resource table, from which the static module object is
 * made. PreferencesResources gives that object's instance, and PreferencesString looks texts up
 * under it.
 */
#include "groupsched/module/preferences/preferences_resources.h"

#include "host/host_controls.h"
#include "win/windows.h"

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// ES_UPPERCASE turns letters into capitals as they are typed, so "abc" reaches the dialogs as
// "ABC".
constexpr DWORD kPasswordStyle = ES_PASSWORD | ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// An auto check box changes its own state before it sends BN_CLICKED, so a click handler reads the
// new state.
constexpr DWORD kCheckStyle = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kDurationStyle = WS_BORDER | WS_TABSTOP;

// Positions and sizes are in dialog units, which follow the font. The order of the controls is the
// tab order, and the letter after & in a label moves the focus to the next control that can take
// it, so a label must stay just before its field. The purge days label has an id of its own,
// unlike the other labels, because the preferences dialog enables and disables it together with
// its field.
const layer::DialogTemplate kDialogs[] = {
    {IDD_PREFERENCES, kDialogStyle, "Group Scheduling Preferences", 0, 0, 250, 206, "MS Sans Serif", 8,
     {
         {0, "button", "Passwords", BS_GROUPBOX, 6, 4, 180, 74},
         {0, "static", "&View-Only Password:", SS_LEFT, 12, 18, 80, 8},
         {IDC_PREF_VIEW_ONLY, "edit", "", kPasswordStyle, 96, 16, 82, 12},
         {0, "static", "&Read-Only Password:", SS_LEFT, 12, 34, 80, 8},
         {IDC_PREF_READ_ONLY, "edit", "", kPasswordStyle, 96, 32, 82, 12},
         {0, "static", "&Full-Access Password:", SS_LEFT, 12, 50, 80, 8},
         {IDC_PREF_FULL_ACCESS, "edit", "", kPasswordStyle, 96, 48, 82, 12},
         {IDC_PREF_NOTIFY_CHANGES, "button", "Notify of C&hanges", kCheckStyle, 12, 64, 120, 10},
         {0, "button", "Resource Scheduling Options", BS_GROUPBOX, 6, 82, 180, 44},
         {0, "static", "Network Update &Interval:", SS_LEFT, 12, 96, 84, 8},
         {IDC_PREF_INTERVAL, kDurationControlClass, "", kDurationStyle, 98, 94, 32, 12},
         {0, "static", "minutes", SS_LEFT, 134, 96, 40, 8},
         {IDC_PREF_NOTIFY_REQUESTS, "button", "&Notify of Resource Requests", kCheckStyle, 12, 112, 150, 10},
         {0, "button", "Outbox Options", BS_GROUPBOX, 6, 130, 180, 42},
         {IDC_PREF_PURGE_OUTBOX, "button", "&Delete past due requests", kCheckStyle, 12, 142, 150, 10},
         {IDC_PREF_PURGE_DAYS_LABEL, "static", "Days &past due to delete:", SS_LEFT, 12, 158, 84, 8},
         {IDC_PREF_PURGE_DAYS, kDurationControlClass, "", kDurationStyle, 98, 156, 32, 12},
         {0, "button", "Appointment Create Options", BS_GROUPBOX, 6, 176, 180, 24},
         {IDC_PREF_MAKER_ATTENDS, "button", "&Maker attends appointment by default", kCheckStyle, 12, 186, 170, 10},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 194, 8, 50, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 194, 26, 50, 14},
         {IDC_PREF_HELP, "button", "&Help...", BS_PUSHBUTTON | WS_TABSTOP, 194, 44, 50, 14},
     }},
    {IDD_CHANGE_PASSWORD, kDialogStyle, "Change User Password   ", 0, 0, 190, 66, "MS Sans Serif", 8,
     {
         {0, "static", "Ol&d Password:", SS_LEFT, 6, 10, 62, 8},
         {IDC_OLD_PASSWORD, "edit", "", kPasswordStyle, 70, 8, 60, 12},
         {0, "static", "&New Password:", SS_LEFT, 6, 28, 62, 8},
         {IDC_NEW_PASSWORD, "edit", "", kPasswordStyle, 70, 26, 60, 12},
         {0, "static", "Con&firm Password:", SS_LEFT, 6, 46, 62, 8},
         {IDC_CONFIRM_PASSWORD, "edit", "", kPasswordStyle, 70, 44, 60, 12},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 136, 6, 48, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 136, 24, 48, 14},
         {IDC_PREF_HELP, "button", "&Help...", BS_PUSHBUTTON | WS_TABSTOP, 136, 42, 48, 14},
     }},
};
const layer::StringResource kStrings[] = {
    {IDS_OLD_PASSWORD_WRONG,
     "The old password does not match the entered old password.  Please reenter the password and try again."},
    {IDS_NEW_PASSWORDS_DIFFER, "The new passwords do not match.  Please reenter them and try again."},
};
const layer::ResourceTable kResources{.dialogs = kDialogs, .strings = kStrings};
// Stands after the tables it is built from, as the statics of a file are initialised in the order
// they are declared.
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE PreferencesResources() { return resources.instance(); }

const char* PreferencesString(UINT id) {
    // An id that is not found gives "", so callers can pass the result on without a null check.
    const char* text = layer::FindString(resources.instance(), id);
    return text ? text : "";
}
