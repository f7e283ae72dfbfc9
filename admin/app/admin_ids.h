// The administration program's resource, command and control ids, its help file and its help
// contexts.
#pragma once

#include "win/windows.h"

// Resource 1: the main window's menu, accelerators, icon and title.
constexpr UINT IDR_ADMIN_FRAME = 1;
// The form of the main window's view.
constexpr WORD IDD_WORKGROUP_FORM = 104;

// Commands of the main window.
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

// The controls of the form.
constexpr int IDC_ASSIGNED_MEMBERS = 1002;
constexpr int IDC_UNASSIGNED_MEMBERS = 1003;
constexpr int IDC_UNASSIGN_BUTTON = 1004;
constexpr int IDC_ASSIGN_BUTTON = 1005;
constexpr int IDC_WORKGROUP_LIST = 1022;

// Pictures: the arrow buttons (normal, focused, pressed, disabled) and the small list pictures.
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
