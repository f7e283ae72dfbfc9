// The templates of CREWDESK's administration dialogs and their help contexts. The
// dialogs name AdminDialogResources when they are made, which links the templates in wherever the
// dialogs are used.
#pragma once

#include "admin/crewdesk_ids.h"
#include "win/windows.h"

inline constexpr char kAdminHelpFile[] = "CORVAN50.HLP";
constexpr DWORD kEditWorkgroupHelpContext = 7020;
constexpr DWORD kEditUserHelpContext = 7030;
constexpr DWORD kEditResourceHelpContext = 7040;
constexpr DWORD kEnterAdminPasswordHelpContext = 7070;
constexpr DWORD kChangeAdminPasswordHelpContext = 7090;
constexpr DWORD kPurgeDateHelpContext = 7100;

HINSTANCE AdminDialogResources();
