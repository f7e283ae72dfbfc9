/*
 * Holds the templates of the two information dialogs and registers them as a resource module when
 * the library's static objects are built. Dialog code reaches them through the instance handle.
 * The value fields start out empty and have ids by which they can be filled, while the captions
 * beside them share id 0.
 */
#include "groupsched/module/member_info/member_info_resources.h"

#include "win/windows.h"

namespace {

// DS_SETFONT makes the font name and size given in each template count.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kLabelStyle = SS_LEFT;
// Values are data, not captions: without SS_NOPREFIX an ampersand in a name would vanish and
// underline the next letter, so "R&D" would show as "RD". SS_LEFTNOWORDWRAP keeps a long value on
// its one line, cut at the edge.
constexpr DWORD kValueStyle = SS_LEFTNOWORDWRAP | SS_NOPREFIX;

// Positions and sizes are in dialog units. In the resource dialog the buttons end at 36 + 14 = 50
// and the owner group spans 58 to 128 of the height of 134, so a height between 50 and 58 hides
// the whole group. Fields for the same fact have the same id in both templates.
const layer::DialogTemplate kDialogs[] = {
    {IDD_USER_INFO, kDialogStyle, "View User Information", 0, 0, 179, 92, "MS Sans Serif", 8,
     {
         {0, "static", "Name:", kLabelStyle, 6, 8, 54, 8},
         {IDC_INFO_NAME, "static", "", kValueStyle, 62, 8, 111, 8},
         {0, "static", "EMail Address:", kLabelStyle, 6, 20, 54, 8},
         {IDC_INFO_ADDRESS, "static", "", kValueStyle, 62, 20, 111, 8},
         {0, "static", "Title:", kLabelStyle, 6, 32, 54, 8},
         {IDC_INFO_TITLE, "static", "", kValueStyle, 62, 32, 111, 8},
         {0, "static", "Phone:", kLabelStyle, 6, 44, 54, 8},
         {IDC_INFO_PHONE, "static", "", kValueStyle, 62, 44, 111, 8},
         {0, "static", "Location:", kLabelStyle, 6, 56, 54, 8},
         {IDC_INFO_LOCATION, "static", "", kValueStyle, 62, 56, 111, 8},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 34, 72, 50, 14},
         {IDC_INFO_HELP, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP, 95, 72, 50, 14},
     }},
    // The owner group lies below the buttons; the dialog shows it only on request.
    {IDD_RESOURCE_INFO, kDialogStyle, "View Resource Information", 0, 0, 187, 134, "MS Sans Serif", 8,
     {
         {0, "static", "Resource Name:", kLabelStyle, 6, 8, 58, 8},
         {IDC_INFO_RESOURCE_NAME, "static", "", kValueStyle, 66, 8, 115, 8},
         {0, "static", "Resource Type:", kLabelStyle, 6, 20, 58, 8},
         {IDC_INFO_RESOURCE_TYPE, "static", "", kValueStyle, 66, 20, 115, 8},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 6, 36, 50, 14},
         {IDC_INFO_HELP, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP, 62, 36, 50, 14},
         {IDC_INFO_SHOW_OWNER, "button", "&Show Owner >>>", BS_PUSHBUTTON | WS_TABSTOP, 118, 36, 63, 14},
         {IDC_INFO_OWNER_GROUP, "button", "Owner Information", BS_GROUPBOX, 6, 58, 175, 70},
         {0, "static", "Name:", kLabelStyle, 12, 70, 52, 8},
         {IDC_INFO_NAME, "static", "", kValueStyle, 66, 70, 109, 8},
         {0, "static", "Title:", kLabelStyle, 12, 82, 52, 8},
         {IDC_INFO_TITLE, "static", "", kValueStyle, 66, 82, 109, 8},
         {0, "static", "EMail Address:", kLabelStyle, 12, 94, 52, 8},
         {IDC_INFO_ADDRESS, "static", "", kValueStyle, 66, 94, 109, 8},
         {0, "static", "Location:", kLabelStyle, 12, 106, 52, 8},
         {IDC_INFO_LOCATION, "static", "", kValueStyle, 66, 106, 109, 8},
         {0, "static", "Phone:", kLabelStyle, 12, 118, 52, 8},
         {IDC_INFO_PHONE, "static", "", kValueStyle, 66, 118, 109, 8},
     }},
};

const layer::ResourceTable kResources{.dialogs = kDialogs};
// Declared after the table it is made from, since objects in one source file are built in order of
// declaration.
const layer::ModuleResources resources{kResources};

}  // namespace

// The handle under which the templates above are found; valid once this file's static objects are
// built.
HINSTANCE MemberInfoResources() { return resources.instance(); }
