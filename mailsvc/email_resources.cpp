// EMAIL's resource tables.

#include "afx/app.h"
#include "mailsvc/email_ids.h"
#include "win/windows.h"

namespace {

using layer::DialogItemTemplate;

const layer::StringResource kStrings[] = {
    {IDS_MAPI_SERVICE_NAME, "Microsoft\xAE Mail"},
    {IDS_LOGIN_FAILED, "Could not log in to %1.  Check service log in name and password."},
    {IDS_EMAIL_FILE_NAME, "EMAIL.DLL"},
    // The default caption of the library's boxes.
    {AFX_IDS_APP_TITLE, "EMAIL"},
};

const layer::DialogTemplate kDialogs[] = {
    {.id = IDD_SELECT_SERVICE,
     .style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .caption = "Select Service",
     .cx = 180,
     .cy = 92,
     .fontFace = "MS Sans Serif",
     .pointSize = 8,
     .items =
         {
             DialogItemTemplate{.text = "&Available Services:", .x = 8, .y = 6, .cx = 110, .cy = 10},
             DialogItemTemplate{.id = IDC_SERVICE_LIST,
                                .className = "listbox",
                                .style = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                                .x = 8,
                                .y = 18,
                                .cx = 110,
                                .cy = 66},
             DialogItemTemplate{.id = IDOK,
                                .className = "button",
                                .text = "&Select",
                                .style = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED,
                                .x = 126,
                                .y = 18,
                                .cx = 46,
                                .cy = 14},
             DialogItemTemplate{.id = IDCANCEL,
                                .className = "button",
                                .text = "Cancel",
                                .style = BS_PUSHBUTTON | WS_TABSTOP,
                                .x = 126,
                                .y = 36,
                                .cx = 46,
                                .cy = 14},
             DialogItemTemplate{.id = IDC_SELECT_SERVICE_HELP,
                                .className = "button",
                                .text = "&Help",
                                .style = BS_PUSHBUTTON | WS_TABSTOP,
                                .x = 126,
                                .y = 54,
                                .cx = 46,
                                .cy = 14},
         }},
};

const layer::ResourceTable kResourceTable{.dialogs = kDialogs, .strings = kStrings};

const layer::ModuleResources resources{kResourceTable};

}  // namespace
