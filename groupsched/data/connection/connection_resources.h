// The templates of the site connection dialogs, filed under the instance of the module they are
// built into: the directory chooser (1536), Create Administrator Password (122) and Login To
// Workgroups (165). The dialogs name ConnectionResources when they are made, which links the
// templates in wherever the dialogs are used.
#pragma once

#include "win/windows.h"

constexpr WORD IDD_WORKGROUP_DIRECTORY = 1536;
constexpr int IDC_DIRECTORY_STATUS = 1103;

constexpr WORD IDD_ADMIN_PASSWORD = 122;
constexpr int IDC_ADMIN_PASSWORD = 1033;
constexpr int IDC_ADMIN_CONFIRM = 1104;

constexpr WORD IDD_LOGIN = 165;
constexpr int IDC_LOGIN_NAME = 1031;
constexpr int IDC_LOGIN_PASSWORD = 1033;
constexpr int IDC_LOGIN_SAVE_PASSWORD = 1097;
constexpr WORD IDI_LOGIN = 140;

// The Help button of the password and log-in dialogs.
constexpr int IDC_CONNECTION_HELP = 523;

constexpr DWORD kAdminPasswordHelpContext = 7070;
constexpr DWORD kLoginHelpContext = 6020;

HINSTANCE ConnectionResources();
