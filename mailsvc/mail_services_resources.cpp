// The resources of the Mail Services dialog and its strings.
#include "mailsvc/email_ids.h"
#include "win/windows.h"

namespace {

using layer::DialogItemTemplate;

DialogItemTemplate Label(const char* text, short x, short y) {
    return {.text = text, .x = x, .y = y, .cx = 40, .cy = 10};
}
DialogItemTemplate Button(WORD id, const char* text, short y, DWORD style = BS_PUSHBUTTON | WS_TABSTOP) {
    return {.id = id, .className = "button", .text = text, .style = style, .x = 196, .y = y, .cx = 50, .cy = 14};
}

const layer::StringResource kStrings[] = {
    {IDS_LOGIN_SUCCEEDED, "Successful Log In!"},
    {IDS_LOGIN_REFUSED, "Log In Failed!"},
    {IDS_LOGIN_NAME_LINE_BREAK, "A log-in name cannot hold a line break."},
    {IDS_LOGIN_NOT_SAVED, "The log-in values could not be saved in email.ini."},
};

const layer::DialogTemplate kDialogs[] = {
    {.id = IDD_MAIL_SERVICES,
     .style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .caption = "Mail Services",
     .cx = 254,
     .cy = 112,
     .fontFace = "MS Sans Serif",
     .pointSize = 8,
     .items =
         {
             Label("&Service:", 8, 8),
             {.id = IDC_MAIL_SERVICE, .className = "combobox", .style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
              .x = 52, .y = 6, .cx = 134, .cy = 60},
             {.className = "button", .text = "Service Information", .style = BS_GROUPBOX, .x = 8, .y = 26, .cx = 180,
              .cy = 78},
             Label("&Name:", 16, 42),
             {.id = IDC_LOGIN_NAME, .className = "edit", .style = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, .x = 60,
              .y = 40, .cx = 120, .cy = 12},
             Label("&Password:", 16, 60),
             {.id = IDC_LOGIN_PASSWORD, .className = "edit",
              .style = ES_AUTOHSCROLL | ES_PASSWORD | WS_BORDER | WS_TABSTOP, .x = 60, .y = 58, .cx = 120, .cy = 12},
             {.id = IDC_LOGIN_AT_STARTUP, .className = "button", .text = "&Log in on startup",
              .style = BS_AUTOCHECKBOX | WS_TABSTOP, .x = 16, .y = 80, .cx = 120, .cy = 10},
             Button(IDC_LOG_IN, "L&og In", 6, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
             Button(IDOK, "OK", 24),
             Button(IDCANCEL, "Cancel", 42),
             Button(IDC_DIALOG_HELP, "&Help", 60),
         }},
};

const layer::ResourceTable kResourceTable{.dialogs = kDialogs, .strings = kStrings};

const layer::ModuleResources resources{kResourceTable};

}  // namespace
