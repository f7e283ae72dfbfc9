// The templates of Group Scheduling Preferences (129) and Change User Password (166), their
// controls and help, filed under the instance of the module they are built into. The dialogs name
// PreferencesResources() when they are made, which links the templates in wherever they are used.
#pragma once

#include "win/types.h"

constexpr WORD IDD_PREFERENCES = 129;       // "Group Scheduling Preferences"
constexpr WORD IDD_CHANGE_PASSWORD = 166;   // "Change User Password   "

// Template 129.
constexpr int IDC_PREF_VIEW_ONLY = 1038;
constexpr int IDC_PREF_READ_ONLY = 1036;
constexpr int IDC_PREF_FULL_ACCESS = 1037;
constexpr int IDC_PREF_NOTIFY_CHANGES = 1039;
constexpr int IDC_PREF_INTERVAL = 1087;
constexpr int IDC_PREF_NOTIFY_REQUESTS = 1076;
constexpr int IDC_PREF_PURGE_OUTBOX = 1077;
constexpr int IDC_PREF_PURGE_DAYS_LABEL = 1086;
constexpr int IDC_PREF_PURGE_DAYS = 1088;
constexpr int IDC_PREF_MAKER_ATTENDS = 1102;
// Template 166.
constexpr int IDC_OLD_PASSWORD = 1100;
constexpr int IDC_NEW_PASSWORD = 1101;
constexpr int IDC_CONFIRM_PASSWORD = 1102;
// Both.
constexpr int IDC_PREF_HELP = 523;

constexpr unsigned long kPreferencesHelpContext = 6180;
constexpr unsigned long kChangePasswordHelpContext = 6160;

constexpr UINT IDS_OLD_PASSWORD_WRONG = 39;
constexpr UINT IDS_NEW_PASSWORDS_DIFFER = 40;

HINSTANCE PreferencesResources();
// The text of one of the strings above.
const char* PreferencesString(UINT id);
