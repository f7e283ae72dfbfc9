#include "mapi_resources.h"

#include "mail/mapi_dialogs.h"
#include "win/windows.h"

namespace mapi {
namespace {

namespace d = mail::dialogs;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kList = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

const layer::DialogTemplate kDialogs[] = {
    {d::kLogonDialog, kDialogStyle, "Mail Sign In", 20, 20, 190, 62, "MS Sans Serif", 8,
     {
         {0, "static", "&Name:", SS_LEFT, 6, 8, 40, 8},
         {d::kLogonName, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 6, 90, 12},
         {0, "static", "&Password:", SS_LEFT, 6, 26, 40, 8},
         {d::kLogonPassword, "edit", "", ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 24, 90, 12},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 146, 6, 40, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 146, 24, 40, 14},
     }},
    {d::kPickListDialog, kDialogStyle, "Choose a Name", 20, 20, 200, 100, "MS Sans Serif", 8,
     {
         {0, "static", "More than one name matches. &Choose one:", SS_LEFT, 6, 6, 150, 8},
         {d::kPickList, "listbox", "", kList, 6, 18, 140, 76},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 154, 18, 40, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 154, 36, 40, 14},
     }},
    {d::kAddressBookDialog, kDialogStyle, "Address Book", 20, 20, 300, 150, "MS Sans Serif", 8,
     {
         {0, "static", "&Directory:", SS_LEFT, 6, 6, 100, 8},
         {d::kAddressList, "listbox", "", kList, 6, 18, 130, 104},
         {d::kAddTo, "button", "&To ->", BS_PUSHBUTTON | WS_TABSTOP, 142, 30, 40, 14},
         {d::kAddCc, "button", "&Cc ->", BS_PUSHBUTTON | WS_TABSTOP, 142, 84, 40, 14},
         {d::kToList, "listbox", "", kList, 188, 18, 106, 48},
         {d::kCcList, "listbox", "", kList, 188, 74, 106, 48},
         {d::kRemove, "button", "&Remove", BS_PUSHBUTTON | WS_TABSTOP, 142, 108, 40, 14},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 188, 130, 50, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 244, 130, 50, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE LibraryInstance() { return resources.instance(); }

HWND OwnerFromUiParam(ULONG_PTR uiParam) {
    HWND owner = HWND::FromValue(static_cast<WORD>(uiParam));
    return uiParam != 0 && uiParam <= 0xFFFF && IsWindow(owner) ? owner : HWND{};
}

}  // namespace mapi
