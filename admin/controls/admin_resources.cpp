#include "admin/controls/admin_resources.h"

#include <vector>

#include "admin/controls/admin_pictures.h"
#include "admin/crewdesk_ids.h"

namespace {

constexpr DWORD kMemberListStyle =
    LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP;

const layer::DialogTemplate kDialogs[] = {
    {IDD_WORKGROUP_FORM, WS_CHILD | DS_SETFONT, "", 0, 0, 313, 188, "MS Sans Serif", 8,
     {
         {0, "static", "W&orkgroup: ", SS_LEFT, 6, 5, 39, 8},
         {IDC_FORM_WORKGROUP_LIST, "combobox", "",
          CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 6, 15, 136, 70},
         {0, "static", "A&ssigned Members:", SS_LEFT, 6, 34, 68, 8},
         {IDC_ASSIGNED_MEMBERS, "listbox", "", kMemberListStyle, 6, 44, 136, 146},
         {0, "static", "&Unassigned Members:", SS_LEFT, 171, 34, 72, 8},
         {IDC_UNASSIGNED_MEMBERS, "listbox", "", kMemberListStyle, 171, 44, 134, 146},
         {IDC_UNASSIGN_BUTTON, "button", ">", BS_OWNERDRAW, 149, 111, 16, 14},
         {IDC_ASSIGN_BUTTON, "button", "<", BS_OWNERDRAW, 149, 92, 16, 14},
     }},
};

const layer::MenuItemTemplate kSeparator{"", 0, MF_SEPARATOR};

const layer::MenuTemplate kMenus[] = {
    {static_cast<WORD>(IDR_ADMIN_FRAME),
     {
         {"&File", 0, 0,
          {{"&New...", ID_ADMIN_FILE_NEW},
           {"&Open...", ID_ADMIN_FILE_OPEN},
           kSeparator,
           {"&Change Password...", ID_ADMIN_CHANGE_PASSWORD},
           {"&Rebuild Files", ID_ADMIN_REBUILD},
           {"&Purge Appointments...", ID_ADMIN_PURGE},
           kSeparator,
           {"E&xit\tAlt+F4", ID_ADMIN_EXIT}}},
         {"&Workgroup", 0, 0,
          {{"&Add...\tCtrl+W", ID_ADMIN_ADD_WORKGROUP},
           {"&Edit...", ID_ADMIN_EDIT_WORKGROUP},
           {"&Delete", ID_ADMIN_DELETE_WORKGROUP},
           kSeparator,
           {"A&ssign\tShift+<", ID_ADMIN_ASSIGN},
           {"&Unassign\tShift+>", ID_ADMIN_UNASSIGN}}},
         {"&Member", 0, 0,
          {{"&Add", 0, 0,
            {{"&User...\tCtrl+U", ID_ADMIN_ADD_USER}, {"&Resource...\tCtrl+R", ID_ADMIN_ADD_RESOURCE}}},
           {"&Edit...\tEnter", ID_ADMIN_EDIT_MEMBER},
           {"&Delete\tDel", ID_ADMIN_DELETE_MEMBER}}},
         {"&Help", 0, 0,
          {{"&Contents...\tF1", ID_ADMIN_HELP_CONTENTS},
           kSeparator,
           {"&About Workgroup Administration...", ID_ADMIN_ABOUT}}},
     }},
};

constexpr BYTE kVirtual = FVIRTKEY | FNOINVERT;
const layer::AcceleratorTemplate kAccelerators[] = {
    {static_cast<WORD>(IDR_ADMIN_FRAME),
     {
         {kVirtual | FCONTROL, 'W', static_cast<WORD>(ID_ADMIN_ADD_WORKGROUP)},
         {FNOINVERT, '<', static_cast<WORD>(ID_ADMIN_ASSIGN)},
         {FNOINVERT, '>', static_cast<WORD>(ID_ADMIN_UNASSIGN)},
         {kVirtual | FCONTROL, 'U', static_cast<WORD>(ID_ADMIN_ADD_USER)},
         {kVirtual | FCONTROL, 'R', static_cast<WORD>(ID_ADMIN_ADD_RESOURCE)},
         {kVirtual, VK_RETURN, static_cast<WORD>(ID_ADMIN_EDIT_MEMBER)},
         {kVirtual, VK_DELETE, static_cast<WORD>(ID_ADMIN_DELETE_MEMBER)},
     }},
};

const layer::StringResource kStrings[] = {{IDR_ADMIN_FRAME, kAdminTitle}};

// The version block, in US English with the Windows code page and without one.
const std::vector<layer::VersionString> kVersionStrings = {
    {"CompanyName", "The Corvan workgroup project"},
    {"FileDescription", "Workgroup Administration"},
    {"FileVersion", "5.0.1"},
    {"InternalName", "CREWDESK"},
    {"LegalCopyright", "Copyright (C) The Corvan project"},
    {"LegalTrademarks", ""},
    {"ProductName", "Workgroup Administration"},
    {"ProductVersion", "5.0"},
};
const layer::VersionStringTable kVersion[] = {{"040904E4", kVersionStrings}, {"04090000", kVersionStrings}};

const std::vector<layer::PictureResource> kBitmaps = AdminBitmapResources();
const std::vector<layer::PictureResource> kIcons = AdminIconResources();

const layer::ResourceTable kResources{.dialogs = kDialogs,
                                      .strings = kStrings,
                                      .menus = kMenus,
                                      .accelerators = kAccelerators,
                                      .icons = kIcons,
                                      .bitmaps = kBitmaps,
                                      .version = kVersion};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE AdminResources() { return resources.instance(); }
