// EMAIL's ids: the dialogs and their controls, the strings, and the help.
#pragma once

#include "win/types.h"

// ---- Dialog templates and their controls ------------------------------------------------------

constexpr WORD IDD_SELECT_SERVICE = 105;
constexpr int IDC_SERVICE_LIST = 1022;
constexpr int IDC_SELECT_SERVICE_HELP = 1052;

// Mail Services.
constexpr WORD IDD_MAIL_SERVICES = 129;
constexpr int IDC_MAIL_SERVICE = 1029;
constexpr int IDC_LOGIN_NAME = 1026;
constexpr int IDC_LOGIN_PASSWORD = 1032;
constexpr int IDC_LOGIN_AT_STARTUP = 1030;
constexpr int IDC_LOG_IN = 1054;
constexpr int IDC_DIALOG_HELP = 1052;

// The cc:Mail dialogs: Log In (with IDC_LOGIN_NAME and IDC_LOGIN_PASSWORD), Select Recipient and
// the directory in its three forms (browse only, a To list, To and CC lists).
constexpr WORD IDD_VIM_LOG_IN = 101;
constexpr int IDC_VIM_PATH = 1007;
constexpr WORD IDD_SELECT_RECIPIENT = 106;
constexpr int IDC_RECIPIENT_LIST = 1018;
constexpr WORD IDD_VIM_DIRECTORY = 107;
constexpr WORD IDD_VIM_DIRECTORY_TO = 130;
constexpr WORD IDD_VIM_DIRECTORY_TO_CC = 131;
constexpr int IDC_DIRECTORY_LISTING = 1028;
constexpr int IDC_VIEW_DIRECTORY = 1037;
constexpr int IDC_VIEW_PUBLIC_LISTS = 1038;
constexpr int IDC_VIEW_PRIVATE_LISTS = 1039;
constexpr int IDC_ADD_TO = 1023;
constexpr int IDC_REMOVE_TO = 1026;
constexpr int IDC_TO_LIST = 1024;
constexpr int IDC_ADD_CC = 1027;
constexpr int IDC_REMOVE_CC = 1029;
constexpr int IDC_CC_LIST = 1025;

// ---- Commands ---------------------------------------------------------------------------------

// Every dialog also answers this one with its help context.
constexpr UINT ID_CONTEXT_HELP = 523;

// ---- Strings ----------------------------------------------------------------------------------

constexpr UINT IDS_MAPI_SERVICE_NAME = 1;
constexpr UINT IDS_VIM_SERVICE_NAME = 2;
constexpr UINT IDS_LOGIN_SUCCEEDED = 3;
constexpr UINT IDS_LOGIN_REFUSED = 4;
constexpr UINT IDS_VIM_SEND_FAILED = 9;
constexpr UINT IDS_LOGIN_FAILED = 11;
constexpr UINT IDS_EMAIL_FILE_NAME = 13;
constexpr UINT IDS_LOGIN_NAME_LINE_BREAK = 40;
constexpr UINT IDS_LOGIN_NOT_SAVED = 41;

// ---- Help -------------------------------------------------------------------------------------

constexpr const char* kHelpFile = "CORVAN50.HLP";
constexpr ULONG_PTR kSelectServiceHelpContext = 2050;
constexpr ULONG_PTR kVimDirectoryHelpContext = 2050;
constexpr ULONG_PTR kSelectRecipientHelpContext = 2010;
constexpr ULONG_PTR kLogInHelpContext = 2020;  // Mail Services and cc:Mail's Log In
