// The templates of Group Scheduling Preferences (129) and Change User Password (166), their
// controls and help, filed under the instance of the module they are built into. The dialogs name
// PreferencesResources() when they are made, which links the templates in wherever they are used.
#pragma once

#include "groupsched/data/teamcal_ids.h"
#include "win/types.h"

constexpr unsigned long kPreferencesHelpContext = 6180;
constexpr unsigned long kChangePasswordHelpContext = 6160;

HINSTANCE PreferencesResources();
// The text of one of the dialogs' strings (IDS_OLD_PASSWORD_WRONG, IDS_NEW_PASSWORDS_DIFFER).
const char* PreferencesString(UINT id);
