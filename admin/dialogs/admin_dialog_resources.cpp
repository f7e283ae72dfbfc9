// The administration dialogs' templates.
#include "admin/dialogs/admin_dialog_resources.h"

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDefaultButton = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kPasswordEdit = kEdit | ES_PASSWORD;
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kGroupBox = BS_GROUPBOX;

using Item = layer::DialogItemTemplate;

constexpr Item Label(const char* text, short x, short y, short cx, short cy = 8) {
    return {0, "static", text, kLabel, x, y, cx, cy};
}
constexpr Item Edit(int id, short x, short y, short cx, short cy = 12, DWORD style = kEdit) {
    return {static_cast<WORD>(id), "edit", "", style, x, y, cx, cy};
}
// OK, Cancel and Help, each 50 x 14.
constexpr Item Ok(short x, short y) { return {IDOK, "button", "OK", kDefaultButton, x, y, 50, 14}; }
constexpr Item Cancel(short x, short y) { return {IDCANCEL, "button", "Cancel", kButton, x, y, 50, 14}; }
constexpr Item Help(short x, short y) { return {IDC_ADMIN_HELP, "button", "&Help...", kButton, x, y, 50, 14}; }

const layer::DialogTemplate kDialogs[] = {
    {IDD_EDIT_WORKGROUP, kDialogStyle, "Edit Workgroup", 0, 0, 170, 43, "MS Sans Serif", 8,
     {
         Label("&Name:", 26, 8, 22, 10),
         Edit(IDC_MEMBER_NAME, 52, 7, 87),
         Ok(5, 25),
         Cancel(58, 25),
         Help(116, 25),
     }},
    {IDD_EDIT_USER, kDialogStyle, "Edit User", 0, 0, 233, 178, "MS Sans Serif", 8,
     {
         {0, "button", "Profile", kGroupBox, 4, 0, 164, 68},
         Label("&Name:", 10, 18, 52),
         Edit(IDC_MEMBER_NAME, 64, 16, 96),
         Label("&Title:", 10, 34, 52),
         Edit(IDC_TITLE, 64, 32, 96),
         Label("&EMail Address:", 10, 50, 52),
         Edit(IDC_MAIL_ADDRESS, 64, 48, 96),
         {0, "button", "Office", kGroupBox, 4, 72, 164, 48},
         Label("&Location:", 10, 86, 52),
         Edit(IDC_LOCATION, 64, 84, 96),
         Label("&Phone Number:", 10, 102, 52),
         Edit(IDC_PHONE, 64, 100, 96),
         {0, "button", "Password", kGroupBox, 4, 124, 164, 48},
         Label("Pass&word:", 10, 138, 52),
         Edit(IDC_PASSWORD, 64, 136, 96, 12, kPasswordEdit),
         Label("Con&firm:", 10, 154, 52),
         Edit(IDC_CONFIRM, 64, 152, 96, 12, kPasswordEdit),
         Ok(177, 12),
         Cancel(177, 29),
         Help(177, 51),
     }},
    {IDD_EDIT_RESOURCE, kDialogStyle, "Edit Resource", 0, 0, 257, 63, "MS Sans Serif", 8,
     {
         Label("&Resource Name:", 4, 10, 56),
         Edit(IDC_RESOURCE_NAME, 61, 8, 125),
         Label("Resource &Type:", 4, 27, 56),
         {IDC_RESOURCE_TYPE, "combobox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
          61, 25, 125, 44},
         Label("Owner &Name:", 4, 45, 56),
         {IDC_OWNER_NAME, "combobox", "",
          CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 61, 43, 126, 68},
         Ok(193, 6),
         Cancel(193, 23),
         Help(193, 43),
     }},
    {IDD_CHANGE_ADMIN_PASSWORD, kDialogStyle, "Change Administrator Password", 0, 0, 185, 89, "MS Sans Serif", 8,
     {
         Label("Ol&d Password:", 8, 6, 112),
         Edit(IDC_OLD_ADMIN_PASSWORD, 8, 16, 112, 12, kPasswordEdit),
         Label("&New Password:", 8, 32, 112),
         Edit(IDC_NEW_ADMIN_PASSWORD, 8, 42, 112, 12, kPasswordEdit),
         Label("Confir&m New Password:", 8, 59, 112),
         Edit(IDC_CONFIRM_NEW_PASSWORD, 8, 69, 112, 12, kPasswordEdit),
         Ok(129, 6),
         Cancel(129, 23),
         Help(129, 45),
     }},
    {IDD_ENTER_ADMIN_PASSWORD, kDialogStyle, "Administrator Password", 0, 0, 173, 43, "MS Sans Serif", 8,
     {
         Label("&Password:", 9, 9, 35),
         Edit(IDC_PASSWORD, 46, 7, 119, 13, kPasswordEdit | ES_UPPERCASE),
         Ok(5, 26),
         Cancel(58, 26),
         Help(117, 26),
     }},
    {IDD_PURGE_DATE, kDialogStyle, "Purge Appointments", 0, 0, 177, 72, "MS Sans Serif", 8,
     {
         Label("&Purge Date:", 6, 7, 40, 9),
         {IDC_PURGE_DATE, "nqdatectl", "", WS_BORDER | WS_TABSTOP, 51, 6, 57, 11},
         Ok(121, 5),
         Cancel(121, 21),
         Help(121, 41),
         {0, "static", "", SS_BLACKFRAME, 6, 24, 108, 43},
         Label("This operation will purge network appointments from the beginning up to the date specified above.", 10,
               28, 100, 33),
     }},
    {IDD_ABOUT, kDialogStyle, "About Workgroup Administration", 0, 0, 237, 48, "MS Sans Serif", 8,
     {
         {IDOK, "button", "OK", kDefaultButton, 185, 5, 45, 15},
         {IDC_ABOUT_ICON, "static", "#1", SS_ICON, 5, 5, 18, 20},
         {IDC_ABOUT_PROGRAM_NAME, "static", "Program Name", kLabel, 35, 10, 130, 8},
         {IDC_ABOUT_VERSION, "static", "Version", kLabel, 35, 20, 130, 8},
         {IDC_ABOUT_COPYRIGHT, "static", "Copyright", kLabel, 35, 30, 130, 8},
     }},
    // The status dialog has no buttons: only the work's own end closes it.
    {IDD_STATUS, kDialogStyle, "Status", 0, 0, 185, 62, "MS Sans Serif", 8,
     {
         {IDC_STATUS_MESSAGE, "static", "", SS_CENTER, 12, 12, 160, 16},
         {IDC_STATUS_METER, "static", "", SS_BLACKFRAME, 8, 36, 168, 12},
     }},
};

const layer::StringResource kStrings[] = {
    {IDS_REINDEX_MEMBERS, "Reindexing:  Members"},
    {IDS_HEADER_MEMBERS, "Rebuilding Header:  Members"},
    {IDS_HEADER_APPOINTMENTS, "Rebuilding Header:  Appointments"},
    {IDS_HEADER_REQUESTS, "Rebuilding Header:  Requests"},
    {IDS_REINDEX_APPOINTMENTS, "Reindexing:  Appointments"},
    {IDS_REINDEX_REQUESTS, "Reindexing:  Requests"},
    {IDS_HEADER_RECURRING, "Rebuilding Header:  Recurring Appointments"},
    {IDS_REINDEX_RECURRING, "Reindexing:  Recurring Appointments"},
    {IDS_FILES_NOT_REBUILT,
     "These files could not be rebuilt:\r\n\r\n%s\r\nAnother user may be working with them. Run Rebuild Files "
     "again when the workgroup is not in use."},
    {IDS_FILES_NOT_PURGED,
     "These files could not be purged and are as they were:\r\n\r\n%s\r\nAnother user may be working with "
     "them, or the disk may be full or read-only."},
};

const layer::ResourceTable kResources{.dialogs = kDialogs, .strings = kStrings};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE AdminDialogResources() { return resources.instance(); }
