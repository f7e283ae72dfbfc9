/*
 * Gathers the Password dialog template and the list's bitmaps into one table during static
 * initialisation and registers it through a file-level object, whose instance handle the one
 * exported function returns.
 */
#include "groupsched/module/schedule_view/schedule_view_resources.h"

#include <vector>

#include "groupsched/module/schedule_view/list_bitmaps.h"
#include "win/windows.h"

namespace {

const layer::DialogTemplate kDialogs[] = {
    {IDD_MEMBER_PASSWORD, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Password", 0, 0, 160, 50,
     "MS Sans Serif", 8,
     {
         {0, "static", "Enter password:", SS_LEFT, 6, 8, 90, 8},
         {IDC_MEMBER_PASSWORD, "edit", "", ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 6, 20, 90, 12},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 104, 6, 50, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 104, 24, 50, 14},
     }},
};

// The order of these three definitions matters: objects in one file are initialised from top to
// bottom, so the pictures must exist before the table that refers to them.
const std::vector<layer::PictureResource> kBitmaps = ListBitmapResources();
const layer::ResourceTable kResources{.dialogs = kDialogs, .bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE ScheduleViewResources() { return resources.instance(); }
