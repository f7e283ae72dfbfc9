// CREWDESK's ids: the main window's resource and form, the dialog templates, the controls by
// dialog, the commands and the pictures; then the help file and the help topics of the commands.
// CREWDESK builds TEAMCAL's data layer in, so no name here is one of teamcal_ids.h.
#pragma once

#include "win/windows.h"

// ---- Resources of the main window -------------------------------------------------------------

// Resource 1: the main window's menu, accelerators, icon and title.
constexpr UINT IDR_ADMIN_FRAME = 1;

// ---- Dialog templates -------------------------------------------------------------------------

// The form of the main window's view.
constexpr WORD IDD_WORKGROUP_FORM = 104;
constexpr WORD IDD_STATUS = 105;
constexpr WORD IDD_ENTER_ADMIN_PASSWORD = 106;
constexpr WORD IDD_EDIT_USER = 107;
constexpr WORD IDD_EDIT_RESOURCE = 108;
constexpr WORD IDD_ABOUT = 109;
constexpr WORD IDD_CHANGE_ADMIN_PASSWORD = 119;
constexpr WORD IDD_PURGE_DATE = 120;
constexpr WORD IDD_EDIT_WORKGROUP = 121;

// ---- Controls, by dialog ----------------------------------------------------------------------

// The form.
constexpr int IDC_ASSIGNED_MEMBERS = 1002;
constexpr int IDC_UNASSIGNED_MEMBERS = 1003;
constexpr int IDC_UNASSIGN_BUTTON = 1004;
constexpr int IDC_ASSIGN_BUTTON = 1005;
constexpr int IDC_FORM_WORKGROUP_LIST = 1022;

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
constexpr int IDC_OLD_ADMIN_PASSWORD = 1018;
constexpr int IDC_NEW_ADMIN_PASSWORD = 1019;
constexpr int IDC_CONFIRM_NEW_PASSWORD = 1020;
// Purge Appointments: the host's date control.
constexpr int IDC_PURGE_DATE = 1025;
// The status dialog of Rebuild Files and Purge Appointments: its message line and its meter.
constexpr int IDC_STATUS_MESSAGE = 1004;
constexpr int IDC_STATUS_METER = 1005;

// The About box: the program's icon, name, version and copyright line.
constexpr int IDC_ABOUT_PROGRAM_NAME = 1029;
constexpr int IDC_ABOUT_VERSION = 1030;
constexpr int IDC_ABOUT_COPYRIGHT = 1031;
constexpr int IDC_ABOUT_ICON = 1032;

// The "&Help..." button of every dialog; F1 sends the same command.
constexpr int IDC_ADMIN_HELP = 523;

// ---- Commands ---------------------------------------------------------------------------------

// The main window's.
constexpr UINT ID_ADMIN_FILE_NEW = 57600;
constexpr UINT ID_ADMIN_FILE_OPEN = 57601;
constexpr UINT ID_ADMIN_EXIT = 40007;
constexpr UINT ID_ADMIN_ADD_USER = 40018;
constexpr UINT ID_ADMIN_ADD_RESOURCE = 40019;
constexpr UINT ID_ADMIN_EDIT_MEMBER = 40020;
constexpr UINT ID_ADMIN_HELP_CONTENTS = 40022;
constexpr UINT ID_ADMIN_ABOUT = 40024;
constexpr UINT ID_ADMIN_PURGE = 40026;
constexpr UINT ID_ADMIN_ASSIGN = 40027;
constexpr UINT ID_ADMIN_UNASSIGN = 40028;
constexpr UINT ID_ADMIN_CHANGE_PASSWORD = 40029;
constexpr UINT ID_ADMIN_REBUILD = 40030;
constexpr UINT ID_ADMIN_ADD_WORKGROUP = 40031;
constexpr UINT ID_ADMIN_EDIT_WORKGROUP = 40032;
constexpr UINT ID_ADMIN_DELETE_WORKGROUP = 40033;
constexpr UINT ID_ADMIN_DELETE_MEMBER = 40034;

// The "&Help..." button of every dialog of the program; F1 in a dialog or box posts it too.
constexpr UINT ID_ADMIN_DIALOG_HELP = 523;

// ---- Strings ----------------------------------------------------------------------------------

// The steps of Rebuild Files, as its status dialog shows them.
constexpr UINT IDS_REINDEX_MEMBERS = 10;
constexpr UINT IDS_HEADER_MEMBERS = 11;
constexpr UINT IDS_HEADER_APPOINTMENTS = 12;
constexpr UINT IDS_HEADER_REQUESTS = 13;
constexpr UINT IDS_REINDEX_APPOINTMENTS = 14;
constexpr UINT IDS_REINDEX_REQUESTS = 15;
constexpr UINT IDS_HEADER_RECURRING = 22;
constexpr UINT IDS_REINDEX_RECURRING = 23;
// The box after a rebuild that could not rebuild every file; %s is the list of their names.
constexpr UINT IDS_FILES_NOT_REBUILT = 24;
// The same after Purge Appointments.
constexpr UINT IDS_FILES_NOT_PURGED = 25;

// ---- Bitmaps ----------------------------------------------------------------------------------

// The arrow buttons (normal, focused, pressed, disabled) and the small list pictures.
constexpr WORD IDB_UNASSIGN_NORMAL = 204;
constexpr WORD IDB_UNASSIGN_FOCUS = 211;
constexpr WORD IDB_UNASSIGN_PRESSED = 205;
constexpr WORD IDB_UNASSIGN_DISABLED = 122;
constexpr WORD IDB_ASSIGN_NORMAL = 202;
constexpr WORD IDB_ASSIGN_FOCUS = 210;
constexpr WORD IDB_ASSIGN_PRESSED = 203;
constexpr WORD IDB_ASSIGN_DISABLED = 123;
constexpr WORD IDB_USER = 124;
constexpr WORD IDB_RESOURCE = 148;
constexpr WORD IDB_WORKGROUP = 212;
// The About box's hidden picture.
constexpr WORD IDB_ABOUT_PICTURE = 125;

// ---- The title, and help of the commands ------------------------------------------------------

inline constexpr char kCommandHelpFile[] = "CORVAN50.HLP";
inline constexpr char kAdminTitle[] = "Workgroup Administration";

constexpr DWORD kHelpContents = 7010;
constexpr DWORD kHelpWorkgroups = 7020;
constexpr DWORD kHelpUsers = 7030;
constexpr DWORD kHelpResources = 7040;
constexpr DWORD kHelpRebuild = 7050;
constexpr DWORD kHelpNewOpen = 7070;
constexpr DWORD kHelpAssign = 7080;
constexpr DWORD kHelpPassword = 7090;
constexpr DWORD kHelpPurge = 7100;
