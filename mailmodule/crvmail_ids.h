// CRVMAIL's ids: its menu bar, icons, cursor, bitmaps, dialogs and their controls, its commands
// and its strings.
#pragma once

#include "win/types.h"

// ---- Menus, icons, cursor, bitmaps -------------------------------------------------------------

constexpr WORD IDR_MAIL_MENU = 136;
// The module's icons, by name: the plain look, the look with the window open, and both with new
// mail waiting.
inline constexpr const char* kIconPlain = "MSMAIL1";
inline constexpr const char* kIconOpen = "MSMAIL2";
inline constexpr const char* kIconNewMail = "MSMAIL3";
inline constexpr const char* kIconOpenNewMail = "MSMAIL4";
constexpr WORD IDC_NEW_MAIL_CURSOR = 104;
constexpr WORD IDB_MAIL_TOOLBAR = 104;
constexpr WORD IDB_MAPI_UNREAD = 102;
constexpr WORD IDB_MAPI_READ = 103;
constexpr WORD IDB_VIM_UNREAD = 110;
constexpr WORD IDB_VIM_READ = 111;

// ---- Dialog templates and their controls -------------------------------------------------------

constexpr WORD IDD_NEW_MAIL = 105;
constexpr int IDC_NEW_MAIL_OPEN = 101;

constexpr WORD IDD_MAIL_OPTIONS = 132;
constexpr int IDC_CHECK_RATE = 102;
constexpr int IDC_SOUND_ALARM = 103;
constexpr int IDC_FLASH_ICON = 104;
constexpr int IDC_WARNING_BOX = 105;
constexpr int IDC_SERVICES = 108;
constexpr int IDC_OPTIONS_HELP = 523;

// ---- Commands of menu 136 ----------------------------------------------------------------------

constexpr UINT ID_MAIL_PRINT = 104;
constexpr UINT ID_MAIL_EXIT = 510;
constexpr UINT ID_MAIL_CURRENT_TOPIC = 523;
constexpr UINT ID_MAIL_MS_ADDRESS_BOOK = 1234;
constexpr UINT ID_MAIL_CC_ADDRESS_BOOK = 1235;
constexpr UINT ID_MAIL_OPEN = 1250;
constexpr UINT ID_MAIL_DELETE = 1253;
constexpr UINT ID_MAIL_OPTIONS = 1400;
constexpr UINT ID_MAIL_COMPOSE = 1500;
constexpr UINT ID_MAIL_REPLY = 1501;
constexpr UINT ID_MAIL_FORWARD = 1502;
constexpr UINT ID_MAIL_DELETE_MESSAGE = 32768;
constexpr UINT ID_MAIL_LAUNCH_MS = 32769;
constexpr UINT ID_MAIL_LAUNCH_CC = 32770;
constexpr UINT ID_MAIL_READ = 32771;
constexpr UINT ID_MAIL_CHECK_NEW = 32772;
constexpr UINT ID_SORT_FROM_DOWN = 32778;
constexpr UINT ID_SORT_SUBJECT_UP = 32779;
constexpr UINT ID_SORT_SUBJECT_DOWN = 32780;
constexpr UINT ID_SORT_DATE_UP = 32781;
constexpr UINT ID_SORT_DATE_DOWN = 32782;
constexpr UINT ID_SORT_FROM_UP = 32783;
// The host's request for the prompt of the module's own entry.
constexpr UINT ID_MODULE_ENTRY = 65535;

// ---- Strings -----------------------------------------------------------------------------------

constexpr UINT IDS_FROM = 4;
constexpr UINT IDS_DELETE_FAILED = 7;
constexpr UINT IDS_NEW_MESSAGES = 8;
constexpr UINT IDS_MAIL_MENU_TITLE = 24;
constexpr UINT IDS_HELP_MENU_TITLE = 25;
constexpr UINT IDS_KEY_CHECK_RATE = 27;
constexpr UINT IDS_KEY_SOUND_ALARM = 28;
constexpr UINT IDS_KEY_FLASH_ICON = 29;
constexpr UINT IDS_KEY_LAST_MESSAGE = 30;
constexpr UINT IDS_KEY_SORT_FIELD = 31;
constexpr UINT IDS_KEY_SORT_ORDER = 32;
constexpr UINT IDS_KEY_WARNING_BOX = 33;
constexpr UINT IDS_APPOINTMENT_FORMAT = 2430;
constexpr UINT IDS_TASK_FORMAT = 2431;
constexpr UINT IDS_MASTER_TASK_FORMAT = 2433;
constexpr UINT IDS_RECEIVED = 57638;
constexpr UINT IDS_SUBJECT = 57645;

// ---- Names, help -------------------------------------------------------------------------------

inline constexpr const char* kMailTitle = "Corvan Mail";
inline constexpr const char* kMailSection = "Corvan Mail";
inline constexpr const char* kHelpFile = "CORVAN50.HLP";
constexpr ULONG_PTR kOptionsHelpContext = 2150;
constexpr ULONG_PTR kWindowHelpContext = 2010;
