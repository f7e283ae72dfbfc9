// The resources of the VIM service's dialogs: cc:Mail's Log In, Select Recipient and the three
// forms of its Directory, with their strings. The directory's "Name Exists" text is the compose
// dialog's (string 7).
#include "mailsvc/email_ids.h"
#include "win/windows.h"

namespace {

using layer::DialogItemTemplate;

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

DialogItemTemplate Label(const char* text, short x, short y, short cx) {
    return {.text = text, .x = x, .y = y, .cx = cx, .cy = 10};
}
DialogItemTemplate Button(WORD id, const char* text, short x, short y, DWORD style = kButton) {
    return {.id = id, .className = "button", .text = text, .style = style, .x = x, .y = y, .cx = 46, .cy = 14};
}
DialogItemTemplate ListBox(WORD id, DWORD style, short x, short y, short cx, short cy) {
    return {.id = id, .className = "listbox", .style = style | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
            .x = x, .y = y, .cx = cx, .cy = cy};
}

// The directory: the listing and its views in every form; a To list in 130 and 131, a CC list
// in 131.
std::vector<DialogItemTemplate> DirectoryItems(bool to, bool cc) {
    std::vector<DialogItemTemplate> items{
        Label("&Listing:", 8, 6, 100),
        ListBox(IDC_DIRECTORY_LISTING, LBS_NOTIFY | LBS_EXTENDEDSEL, 8, 18, 140, 90),
        {.className = "button", .text = "View", .style = BS_GROUPBOX, .x = 156, .y = 14, .cx = 70, .cy = 52},
        {.id = IDC_VIEW_DIRECTORY, .className = "button", .text = "&Directory",
         .style = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, .x = 162, .y = 24, .cx = 60, .cy = 10},
        {.id = IDC_VIEW_PUBLIC_LISTS, .className = "button", .text = "&Pub. Lists", .style = BS_AUTORADIOBUTTON,
         .x = 162, .y = 36, .cx = 60, .cy = 10},
        {.id = IDC_VIEW_PRIVATE_LISTS, .className = "button", .text = "Pri&v. Lists", .style = BS_AUTORADIOBUTTON,
         .x = 162, .y = 48, .cx = 60, .cy = 10},
        Button(IDOK, "OK", 234, 18, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        Button(IDCANCEL, "Cancel", 234, 36),
        Button(IDC_DIALOG_HELP, "&Help", 234, 54),
    };
    if (to) {
        items.push_back({.style = SS_BLACKRECT, .x = 8, .y = 114, .cx = 272, .cy = 1});
        items.push_back(Button(IDC_ADD_TO, "&To:", 8, 122));
        items.push_back(Button(IDC_REMOVE_TO, "&Remove", 8, 140));
        items.push_back(ListBox(IDC_TO_LIST, LBS_NOTIFY, 60, 122, 220, 34));
    }
    if (cc) {
        items.push_back(Button(IDC_ADD_CC, "&CC:", 8, 162));
        items.push_back(Button(IDC_REMOVE_CC, "&Remove", 8, 180));
        items.push_back(ListBox(IDC_CC_LIST, LBS_NOTIFY, 60, 162, 220, 34));
    }
    return items;
}

layer::DialogTemplate Directory(WORD id, bool to, bool cc, short height) {
    return {.id = id, .style = kDialogStyle, .caption = "cc:Mail Directory", .cx = 288, .cy = height,
            .fontFace = "MS Sans Serif", .pointSize = 8, .items = DirectoryItems(to, cc)};
}

const layer::StringResource kStrings[] = {
    {IDS_VIM_SERVICE_NAME, "Lotus cc:Mail\xAE"},
    {IDS_VIM_SEND_FAILED, "The message could not be sent because of a VIM error."},
};

const layer::DialogTemplate kDialogs[] = {
    {.id = IDD_VIM_LOG_IN,
     .style = kDialogStyle,
     .caption = "Log In",
     .cx = 230,
     .cy = 70,
     .fontFace = "MS Sans Serif",
     .pointSize = 8,
     .items =
         {
             Label("&Path:", 8, 8, 40),
             {.id = IDC_VIM_PATH, .className = "edit", .style = kEdit, .x = 52, .y = 6, .cx = 116, .cy = 12},
             Label("&Name:", 8, 26, 40),
             {.id = IDC_LOGIN_NAME, .className = "edit", .style = kEdit, .x = 52, .y = 24, .cx = 116, .cy = 12},
             Label("P&assword:", 8, 44, 40),
             {.id = IDC_LOGIN_PASSWORD, .className = "edit", .style = kEdit | ES_PASSWORD, .x = 52, .y = 42,
              .cx = 116, .cy = 12},
             Button(IDOK, "OK", 176, 6, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
             Button(IDCANCEL, "Cancel", 176, 24),
             Button(IDC_DIALOG_HELP, "&Help", 176, 42),
         }},
    {.id = IDD_SELECT_RECIPIENT,
     .style = kDialogStyle,
     .caption = "Select Recipient",
     .cx = 190,
     .cy = 96,
     .fontFace = "MS Sans Serif",
     .pointSize = 8,
     .items =
         {
             Label("Select a &recipient", 8, 6, 120),
             ListBox(IDC_RECIPIENT_LIST, LBS_NOTIFY, 8, 18, 120, 70),
             Button(IDOK, "&Select", 136, 18, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED),
             Button(IDCANCEL, "Cancel", 136, 36),
             Button(IDC_DIALOG_HELP, "&Help", 136, 54),
         }},
    Directory(IDD_VIM_DIRECTORY, false, false, 114),
    Directory(IDD_VIM_DIRECTORY_TO, true, false, 162),
    Directory(IDD_VIM_DIRECTORY_TO_CC, true, true, 202),
};

const layer::ResourceTable kResourceTable{.dialogs = kDialogs, .strings = kStrings};

const layer::ModuleResources resources{kResourceTable};

}  // namespace
