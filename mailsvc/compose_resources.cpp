// The compose dialogs' templates (104 Compose Message, 114 its meeting-reply form, 113 Sending
// Message), their strings and the Address button's bitmaps.
#include <string>
#include <vector>

#include "mailsvc/button_pictures.h"
#include "mailsvc/compose_ids.h"
#include "win/windows.h"

namespace {

using Item = layer::DialogItemTemplate;

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Template 114 disables what a meeting reply may not change.
DWORD Lockable(DWORD style, bool locked) { return locked ? style | WS_DISABLED : style; }

layer::DialogTemplate ComposeTemplate(WORD id, bool locked) {
    const DWORD button = Lockable(kButton, locked);
    return {id, kDialogStyle, "Compose Message", 0, 0, 300, 236, "MS Sans Serif", 8,
            {
                Item{0, "static", "&Name:", SS_LEFT, 6, 8, 30, 8},
                Item{IDC_COMPOSE_NAME, "edit", "", Lockable(kEdit, locked), 40, 6, 150, 12},
                Item{IDC_COMPOSE_ADDRESS, "button", kAddressCaption, Lockable(BS_OWNERDRAW | WS_TABSTOP, locked),
                     196, 4, 38, 26},
                Item{IDC_COMPOSE_TO_BUTTON, "button", "&To:", button, 6, 24, 30, 14},
                Item{IDC_COMPOSE_TO_LIST, "listbox", "", Lockable(kList, locked), 40, 24, 150, 34},
                Item{IDC_COMPOSE_CC_BUTTON, "button", "&CC:", button, 6, 62, 30, 14},
                Item{IDC_COMPOSE_CC_LIST, "listbox", "", Lockable(kList, locked), 40, 62, 150, 34},
                Item{0, "static", "S&ubject:", SS_LEFT, 6, 104, 32, 8},
                Item{IDC_COMPOSE_SUBJECT, "edit", "", Lockable(kEdit, locked), 40, 102, 150, 12},
                Item{IDC_COMPOSE_TEXT, "edit", "",
                     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 6, 120,
                     184, 110},
                Item{IDOK, "button", "&Send", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 242, 6, 52, 14},
                Item{IDCANCEL, "button", "Cancel", kButton, 242, 24, 52, 14},
                Item{IDC_COMPOSE_HELP, "button", "H&elp", kButton, 242, 42, 52, 14},
                Item{IDC_COMPOSE_BCC, "button", "&BCC", BS_PUSHBUTTON, 242, 60, 52, 14, 0, true},
                Item{0, "button", "File Attachments", BS_GROUPBOX, 196, 100, 98, 130},
                Item{IDC_COMPOSE_ATTACHMENTS, "listbox", "", Lockable(kList, locked), 202, 112, 86, 76},
                Item{IDC_COMPOSE_ATTACH, "button", "Attac&h...", button, 202, 192, 86, 14},
                Item{IDC_COMPOSE_REMOVE, "button", "&Remove", button, 202, 210, 86, 14},
            }};
}

const layer::DialogTemplate kDialogs[] = {
    ComposeTemplate(IDD_COMPOSE_MESSAGE, false),
    ComposeTemplate(IDD_MEETING_REPLY, true),
    {IDD_SENDING_MESSAGE, DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE, "Sending Message", 0, 0, 160, 44,
     "MS Sans Serif", 8,
     {
         Item{0, "static", "System is composing  and sending message.", SS_CENTER, 6, 8, 148, 10},
         Item{0, "static", "Please wait.....", SS_CENTER, 6, 24, 148, 10},
     }},
};

const layer::StringResource kStrings[] = {
    {IDS_NAME_ALREADY_LISTED, "The addressee \"%1\" is already listed in the To: or Cc: listing."},
    {IDS_NAME_NOT_RESOLVED,
     "%1 not resolved in this service's address book.  Enter a new name or use the 'Address' button to "
     "display and select from the address book."},
    {IDS_SEND_FAILED, "The message could not be sent through %1.  It was not sent to the names still listed."},
    {IDS_SERVICE_NOT_LOGGED_ON, "The message was not sent to %1: the mail service of that name is not logged on."},
};

// A small address book.
constexpr Pictogram kAddressBook{"..kkkkkkkkkkk...", "..kbbbbbbbbbbk..", ".kkbwwwwwwwwbk..", "..kbwkkkkkwwbk..",
                                 ".kkbwwwwwwwwbk..", "..kbwkkkkwwwbk..", ".kkbwwwwwwwwbk..", "..kbwkkkkkkwbk..",
                                 ".kkbwwwwwwwwbk..", "..kbbbbbbbbbbk..", "..kkkkkkkkkkkk..", "................"};

std::vector<BYTE> Draw(ButtonLook look) { return DrawButtonPicture(kAddressBook, kAddressCaption, look); }

const std::vector<BYTE> kUp = Draw(ButtonLook::Up);
const std::vector<BYTE> kDown = Draw(ButtonLook::Down);
const std::vector<BYTE> kFocused = Draw(ButtonLook::Focused);
const std::vector<BYTE> kDisabled = Draw(ButtonLook::Disabled);
const std::string kNames[] = {std::string(kAddressCaption) + "U", std::string(kAddressCaption) + "D",
                              std::string(kAddressCaption) + "F", std::string(kAddressCaption) + "X"};

const layer::PictureResource kBitmaps[] = {
    {0, kNames[0].c_str(), kButtonPictureWidth, kButtonPictureHeight, kUp.data(), kUp.size()},
    {0, kNames[1].c_str(), kButtonPictureWidth, kButtonPictureHeight, kDown.data(), kDown.size()},
    {0, kNames[2].c_str(), kButtonPictureWidth, kButtonPictureHeight, kFocused.data(), kFocused.size()},
    {0, kNames[3].c_str(), kButtonPictureWidth, kButtonPictureHeight, kDisabled.data(), kDisabled.size()},
};

const layer::ResourceTable kResourceTable{.dialogs = kDialogs, .strings = kStrings, .bitmaps = kBitmaps};
const layer::ModuleResources resources{kResourceTable};

}  // namespace
