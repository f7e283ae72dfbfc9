// The member information dialogs' templates, controls and help, filed under the instance of the
// module they are built into. The dialogs name MemberInfoResources() when they are made, which
// links the templates in wherever the dialogs are used.
#pragma once

#include "win/types.h"

constexpr WORD IDD_USER_INFO = 163;      // "View User Information"
constexpr WORD IDD_RESOURCE_INFO = 164;  // "View Resource Information"

// A user's fields; in template 164 they are the owner's.
constexpr int IDC_INFO_NAME = 1031;
constexpr int IDC_INFO_ADDRESS = 1045;
constexpr int IDC_INFO_TITLE = 1088;
constexpr int IDC_INFO_PHONE = 1091;
constexpr int IDC_INFO_LOCATION = 1090;
// Template 164 only.
constexpr int IDC_INFO_RESOURCE_NAME = 1092;
constexpr int IDC_INFO_RESOURCE_TYPE = 1089;
constexpr int IDC_INFO_SHOW_OWNER = 1094;
constexpr int IDC_INFO_OWNER_GROUP = 1095;
constexpr int IDC_INFO_HELP = 523;

constexpr unsigned long kMemberInfoHelpContext = 6140;

HINSTANCE MemberInfoResources();
