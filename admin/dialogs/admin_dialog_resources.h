// The templates of CREWDESK's administration dialogs, their control ids and help contexts. The
// dialogs name AdminDialogResources when they are made, which links the templates in wherever the
// dialogs are used.
#pragma once

#include "win/windows.h"

constexpr WORD IDD_ENTER_ADMIN_PASSWORD = 106;
constexpr WORD IDD_EDIT_USER = 107;
constexpr WORD IDD_EDIT_RESOURCE = 108;
constexpr WORD IDD_CHANGE_ADMIN_PASSWORD = 119;
constexpr WORD IDD_PURGE_DATE = 120;
constexpr WORD IDD_EDIT_WORKGROUP = 121;

// Edit Workgroup and Edit User.
constexpr int IDC_MEMBER_NAME = 1000;
// Edit User, and the Administrator Password field.
constexpr int IDC_PASSWORD = 1006;
constexpr int IDC_CONFIRM = 1007;
constexpr int IDC_TITLE = 1010;
constexpr int IDC_MAIL_ADDRESS = 1011;
constexpr int IDC_LOCATION = 1012;
constexpr int IDC_PHONE = 1013;
// Edit Resource.
constexpr int IDC_RESOURCE_TYPE = 1015;
constexpr int IDC_RESOURCE_NAME = 1016;
constexpr int IDC_OWNER_NAME = 1017;
// Change Administrator Password.
constexpr int IDC_OLD_PASSWORD = 1018;
constexpr int IDC_NEW_PASSWORD = 1019;
constexpr int IDC_CONFIRM_NEW_PASSWORD = 1020;
// Purge Appointments: the host's date control.
constexpr int IDC_PURGE_DATE = 1025;

// The "&Help..." button of every dialog; F1 sends the same command.
constexpr int IDC_ADMIN_HELP = 523;

inline constexpr char kAdminHelpFile[] = "CORVAN50.HLP";
constexpr DWORD kEditWorkgroupHelpContext = 7020;
constexpr DWORD kEditUserHelpContext = 7030;
constexpr DWORD kEditResourceHelpContext = 7040;
constexpr DWORD kEnterAdminPasswordHelpContext = 7070;
constexpr DWORD kChangeAdminPasswordHelpContext = 7090;
constexpr DWORD kPurgeDateHelpContext = 7100;

HINSTANCE AdminDialogResources();
