// The templates of the site connection dialogs, filed under the instance of the module they are
// built into: the directory chooser (1536), Create Administrator Password (122) and Login To
// Workgroups (165). The dialogs name ConnectionResources when they are made, which links the
// templates in wherever the dialogs are used.
#pragma once

#include "groupsched/data/teamcal_ids.h"
#include "win/windows.h"

constexpr DWORD kAdminPasswordHelpContext = 7070;
constexpr DWORD kLoginHelpContext = 6020;

HINSTANCE ConnectionResources();
